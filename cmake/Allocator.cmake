# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The program allocates through Debian's mimalloc, linked in, not glibc's
# malloc: among thousands of controls Qt walks every child's private object
# at each step of a drag, and mimalloc keeps objects of one size together
# on pages of their own, so those walks cost what they do in a program that
# makes all its widgets in one go (docs/performance.md has the figures).
# It replaces malloc, free and operator new and delete for the whole
# process, Qt's allocations included, by being loaded before the C library.
#
# A build with a sanitizer that owns the heap (address, leak, memory,
# thread) keeps the sanitizer's allocator instead: it must see every
# allocation and free to check them, and two allocators in one process
# would let a block cross from one to the other. That holds for the
# project's asan preset and for a build given -fsanitize= in its own
# flags alike; both check the program's code on the sanitizer's heap.

find_library(FORMSKETCH_MIMALLOC_LIBRARY NAMES mimalloc)

# Whether this configuration builds with a sanitizer that brings its own heap.
function(formsketch_sanitizer_owns_heap result)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    set(flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${config}}")
    if(FORMSKETCH_SANITIZE OR flags MATCHES "-fsanitize=[^ ]*(address|leak|memory|thread)")
        set(${result} ON PARENT_SCOPE)
    else()
        set(${result} OFF PARENT_SCOPE)
    endif()
endfunction()

# Links the allocator into an executable. Nothing of the program calls it
# by name, so it is linked even where the linker drops unused libraries.
function(formsketch_link_allocator target)
    formsketch_sanitizer_owns_heap(sanitized)
    if(sanitized)
        return()
    endif()
    if(NOT FORMSKETCH_MIMALLOC_LIBRARY)
        message(FATAL_ERROR "mimalloc is missing, which the program allocates with: "
            "install libmimalloc-dev (scripts/deps build)")
    endif()
    target_link_libraries(${target} PRIVATE -Wl,--push-state,--no-as-needed ${FORMSKETCH_MIMALLOC_LIBRARY} -Wl,--pop-state)
endfunction()
