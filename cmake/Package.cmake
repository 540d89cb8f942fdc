# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# What `cmake --install` puts in place, and the .deb that `cpack -G DEB` makes
# of it. The PNG icons are committed (scripts/icons renders them from the
# SVG) so that building needs no SVG renderer.

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/ConfigureTemplate.cmake)

# The day this version was released; it moves with the version in project().
set(FORMSKETCH_RELEASE_DATE 2026-12-18)

# The project has no homepage and no address of its own; whoever publishes or
# packages it sets these.
set(FORMSKETCH_HOMEPAGE "" CACHE STRING "Homepage for the AppStream metainfo and the .deb")
set(FORMSKETCH_PACKAGE_MAINTAINER "" CACHE STRING "The .deb's maintainer, as \"Name <address>\"")

# Naming a maintainer asks for a package. What cpack runs then, after the
# whole build, is looked for now, on the PATH as the packager's shell has
# it, so that a missing one stops the configure instead: dpkg-buildflags
# (the hardening flags cpack insists on) and dpkg-shlibdeps from dpkg-dev,
# and file(1), with which CPack tells programs from other files.
if(FORMSKETCH_PACKAGE_MAINTAINER)
    set(missing_tools "")
    set(missing_packages "")
    foreach(need dpkg-buildflags:dpkg-dev dpkg-shlibdeps:dpkg-dev file:file)
        string(REPLACE ":" ";" need "${need}")
        list(GET need 0 tool)
        list(GET need 1 package)
        unset(tool_path)
        find_program(tool_path ${tool} NO_CACHE NO_DEFAULT_PATH PATHS ENV PATH)
        if(NOT tool_path)
            list(APPEND missing_tools ${tool})
            list(APPEND missing_packages ${package})
        endif()
    endforeach()
    if(missing_tools)
        list(REMOVE_DUPLICATES missing_packages)
        list(JOIN missing_tools ", " missing_tools)
        list(JOIN missing_packages " " missing_packages)
        message(FATAL_ERROR "Packaging needs ${missing_tools}, which are not installed: "
            "install Debian's ${missing_packages} with `scripts/deps package` (or apt-get install ${missing_packages}) "
            "and configure again.")
    endif()
endif()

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

# The licence in the machine-readable form Debian reads: its text indented
# by one space, an empty line as " .".
file(READ LICENSE license_text)
string(STRIP "${license_text}" license_text)
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REGEX REPLACE "\n" "\n " FORMSKETCH_LICENSE_TEXT " ${license_text}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS data/copyright LICENSE)
formsketch_configure_template(${CMAKE_CURRENT_SOURCE_DIR}/data/copyright ${CMAKE_CURRENT_BINARY_DIR}/copyright)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "formsketch contributors")
set(CPACK_PACKAGE_DESCRIPTION "Pick a kind of control (a push button, a list view, a memo or a group box)
on the strip at the top of the window, drag a rectangle below it, and a
control of that kind appears with exactly the bounds you dragged.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FORMSKETCH_PACKAGE_MAINTAINER}")
if(FORMSKETCH_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FORMSKETCH_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps cannot see that the Korean captions need a font that draws
# Hangul (without one they are boxes): any of the archive's Korean fonts
# does, Noto CJK first, as the one the program is drawn and tested with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-nanum | fonts-unfonts-core | fonts-baekmuk")
# Qt's Wayland plugin: without it a Wayland desktop runs the program
# through XWayland. Qt's translations show Qt's own texts in the user's
# language, and Qt's library itself only recommends them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Stripping and the changelog are done on the staged tree by DebStage.cmake,
# at packaging time, so that a maintainer given to cpack itself
# (-D CPACK_DEBIAN_PACKAGE_MAINTAINER=...) signs the changelog too.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/DebStage.cmake)
set(CPACK_FORMSKETCH_STRIP ${CMAKE_STRIP})
set(CPACK_FORMSKETCH_HARDENED ${FORMSKETCH_HARDENED})
set(CPACK_FORMSKETCH_HARDENING ${FORMSKETCH_HARDENING})
set(CPACK_FORMSKETCH_CHANGELOG ${CMAKE_CURRENT_SOURCE_DIR}/data/changelog)
execute_process(COMMAND date -u -R -d ${FORMSKETCH_RELEASE_DATE}
    OUTPUT_VARIABLE CPACK_FORMSKETCH_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
include(CPack)
