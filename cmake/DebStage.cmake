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
