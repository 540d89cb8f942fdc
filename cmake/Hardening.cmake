# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# Builds with the flags Debian's archive builds with, every hardening feature
# on, as dpkg-buildflags gives them for this release of Debian.

# AUTO is decided afresh at every configure, from what is installed then,
# so a tree configured before dpkg-dev was installed does not stay
# unhardened; only an ON or OFF given on purpose is kept. find_program
# looks again each time for as long as it has found nothing.
# A tree configured before AUTO came holds the old option's default, OFF
# wherever dpkg-dev came after it: that was never a choice. An OFF given
# with -D has other help text.
get_property(hardening_help CACHE FORMSKETCH_HARDENING PROPERTY HELPSTRING)
if(hardening_help STREQUAL "Build with dpkg-buildflags' flags, hardening=+all")
    unset(FORMSKETCH_HARDENING CACHE)
endif()
set(FORMSKETCH_HARDENING AUTO CACHE STRING
    "Build with dpkg-buildflags' flags, hardening=+all: ON, OFF or AUTO (wherever dpkg-buildflags is installed when configuring, but for a sanitizer or Debug build)")
set_property(CACHE FORMSKETCH_HARDENING PROPERTY STRINGS AUTO ON OFF)
find_program(FORMSKETCH_DPKG_BUILDFLAGS dpkg-buildflags)
string(TOUPPER "${FORMSKETCH_HARDENING}" hardening)
if(hardening STREQUAL "AUTO")
    # The sanitizers want the unfortified libc calls, and _FORTIFY_SOURCE
    # warns without optimisation, so a sanitizer or Debug build stays as it is.
    if(FORMSKETCH_DPKG_BUILDFLAGS AND NOT FORMSKETCH_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(FORMSKETCH_HARDENED ON)
    else()
        set(FORMSKETCH_HARDENED OFF)
    endif()
elseif(FORMSKETCH_HARDENING)
    set(FORMSKETCH_HARDENED ON)
else()
    set(FORMSKETCH_HARDENED OFF)
endif()

if(FORMSKETCH_HARDENED)
    if(NOT FORMSKETCH_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "FORMSKETCH_HARDENING needs dpkg-buildflags (Debian's dpkg-dev)")
    endif()
    function(formsketch_dpkg_flags kind out)
        # From the source folder, so -ffile-prefix-map maps it to "." and the
        # binary does not depend on where it was built.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${FORMSKETCH_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        set(${out} "${flags}" PARENT_SCOPE)
    endfunction()
    formsketch_dpkg_flags(CPPFLAGS cppflags)
    formsketch_dpkg_flags(CXXFLAGS cxxflags)
    formsketch_dpkg_flags(LDFLAGS ldflags)

    # dpkg-buildflags asks for fortify level 2, which protects none of our
    # copies: their sizes are known only at run time. Level 3 checks those
    # too wherever the compiler can follow the size (GCC 12 on).
    include(CheckCXXSourceCompiles)
    check_cxx_source_compiles("int main() { char b[4]; return __builtin_dynamic_object_size(b, 0) != 4; }"
        FORMSKETCH_HAS_DYNAMIC_OBJECT_SIZE)
    if(FORMSKETCH_HAS_DYNAMIC_OBJECT_SIZE)
        string(REPLACE "-D_FORTIFY_SOURCE=2" "-D_FORTIFY_SOURCE=3" cppflags "${cppflags}")
    endif()

    # Ahead of the build type's own flags, as Debian's CMake builds place
    # them, so a Release build's -O3 still wins over dpkg's -O2.
    string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldflags}")
    string(APPEND CMAKE_MODULE_LINKER_FLAGS " ${ldflags}")
endif()
