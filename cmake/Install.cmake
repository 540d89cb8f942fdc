# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# What `cmake --install` puts in place; debian/ packages the same. The PNG
# icons are committed (scripts/icons renders them from the SVG) so that
# building needs no SVG renderer.

include(GNUInstallDirs)

# The release's date and notes: NEWS's entry for the version in project(),
# which every release adds, as "formsketch VERSION (YYYY-MM-DD)", a blank
# line and paragraphs of plain text up to the next entry.
file(READ NEWS news)
string(REGEX MATCH "(^|\n)formsketch ${PROJECT_VERSION} \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)\n\n" heading "${news}")
if(NOT heading)
    message(FATAL_ERROR "NEWS has no entry \"formsketch ${PROJECT_VERSION} (YYYY-MM-DD)\" for the version in project()")
endif()
set(FORMSKETCH_RELEASE_DATE ${CMAKE_MATCH_2})
string(FIND "${news}" "${heading}" at)
string(LENGTH "${heading}" heading_length)
math(EXPR at "${at} + ${heading_length}")
string(SUBSTRING "${news}" ${at} -1 notes)
string(REGEX REPLACE "\nformsketch [0-9][^\n]*\n.*" "" notes "${notes}")
string(STRIP "${notes}" notes)
string(REPLACE "&" "&amp;" notes "${notes}")
string(REPLACE "<" "&lt;" notes "${notes}")
string(REPLACE ">" "&gt;" notes "${notes}")
string(REGEX REPLACE "\n\n+" "</p>\n        <p>" notes "${notes}")
string(REPLACE "\n" " " notes "${notes}")
string(REPLACE "</p> " "</p>\n" notes "${notes}")
set(FORMSKETCH_RELEASE_NOTES "\n        <p>${notes}</p>")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS NEWS)

# The project has no homepage; whoever publishes it sets one.
set(FORMSKETCH_HOMEPAGE "" CACHE STRING "Homepage for the AppStream metainfo")
# The screenshots of docs/, by default where GitHub would serve them at the
# release's tag from the repository the metainfo's id names; the project is
# not published there yet, so whoever publishes it elsewhere names their
# copy of docs/.
set(FORMSKETCH_SCREENSHOT_BASE "https://raw.githubusercontent.com/formsketch/formsketch/v${PROJECT_VERSION}/docs"
    CACHE STRING "Where the metainfo's screenshots (docs/*.png) are served")

install(TARGETS formsketch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# qt_standard_project_setup() gives installed programs an $ORIGIN run path;
# ours links only system libraries, and Debian frowns on custom search paths.
set_target_properties(formsketch PROPERTIES INSTALL_RPATH "")

configure_file(data/formsketch.1 formsketch.1 @ONLY)
# Debian wants man pages gzipped, without a timestamp so builds are
# reproducible; made with the program, so building only that target is
# enough to install.
add_custom_command(OUTPUT formsketch.1.gz
    COMMAND gzip -9 -n -k -f formsketch.1
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/formsketch.1
    VERBATIM)
add_custom_target(formsketch_manpage DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/formsketch.1.gz)
add_dependencies(formsketch formsketch_manpage)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/formsketch.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(FORMSKETCH_HOMEPAGE)
    string(REPLACE "&" "&amp;" homepage_xml "${FORMSKETCH_HOMEPAGE}")
    set(FORMSKETCH_METAINFO_URL "\n  <url type=\"homepage\">${homepage_xml}</url>")
endif()
configure_file(data/io.github.formsketch.metainfo.xml io.github.formsketch.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/io.github.formsketch.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# One id for the desktop file, the metainfo and the Wayland app_id that
# app/main.cpp gives Qt.
install(FILES data/io.github.formsketch.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/formsketch.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
    install(FILES data/icons/${size}x${size}/formsketch.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The licence in the machine-readable form Debian reads, the package's own.
install(FILES debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
