# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Run by cpack on the staged tree before it is packed: what Debian's own
# tools would do to a .deb's contents that `cmake --install` does not.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

# Debian's format for a contact; the project has none, so the packager's.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+[.][^<>@ ]+>$")
    message(FATAL_ERROR
        "The .deb needs a maintainer as \"Name <address>\", not \"${CPACK_DEBIAN_PACKAGE_MAINTAINER}\": "
        "configure with -DFORMSKETCH_PACKAGE_MAINTAINER=\"Name <address>\" or run "
        "cpack -D CPACK_DEBIAN_PACKAGE_MAINTAINER=\"Name <address>\"")
endif()

# A package made from a build configured before dpkg-buildflags was there,
# or a Debug one, would lack every hardening flag; only a build that was
# asked for none on purpose may be packaged so.
if(NOT CPACK_FORMSKETCH_HARDENED)
    string(TOUPPER "${CPACK_FORMSKETCH_HARDENING}" hardening)
    if(hardening STREQUAL "AUTO")
        message(FATAL_ERROR
            "This build has no hardening flags: dpkg-buildflags (Debian's dpkg-dev) was not installed "
            "when it was configured, or it is a Debug or sanitizer build. Install dpkg-dev and configure "
            "it again, or configure with -DFORMSKETCH_HARDENING=OFF to package it without them.")
    endif()
    message(WARNING "Packaging a program built without hardening flags, as FORMSKETCH_HARDENING=OFF asks")
endif()

set(staged ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

# As dh_strip does: the symbols, and the compilers' notes nothing reads.
execute_process(
    COMMAND ${CPACK_FORMSKETCH_STRIP} --remove-section=.comment --remove-section=.note
            ${staged}/bin/formsketch
    COMMAND_ERROR_IS_FATAL ANY)

# A package made by its own upstream keeps its changelog as changelog.gz.
set(MAINTAINER "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
set(VERSION "${CPACK_PACKAGE_VERSION}")
set(DATE "${CPACK_FORMSKETCH_RELEASE_DATE_RFC2822}")
set(doc ${staged}/share/doc/${CPACK_PACKAGE_NAME})
include(${CMAKE_CURRENT_LIST_DIR}/ConfigureTemplate.cmake)
formsketch_configure_template(${CPACK_FORMSKETCH_CHANGELOG} ${doc}/changelog)
execute_process(COMMAND gzip -9 -n -f ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)

# As dh_fixperms does: what was staged carries the builder's umask (0775
# and 0664 under Debian's usual 0002); the archive wants 0755 for folders
# and programs and 0644 for everything else.
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(entry ${CPACK_TEMPORARY_DIRECTORY} ${entries})
    get_filename_component(folder ${entry} DIRECTORY)
    if(IS_DIRECTORY ${entry} OR folder STREQUAL "${staged}/bin")
        file(CHMOD ${entry} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
            WORLD_READ WORLD_EXECUTE)
    else()
        file(CHMOD ${entry} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
endforeach()
