# SPDX-FileCopyrightText: 2026 formsketch contributors
# SPDX-License-Identifier: MIT
#
# The program allocates through Debian's mimalloc, linked in, not glibc's
# malloc: among thousands of controls Qt walks every child's private object
# at each step of a drag, and mimalloc keeps objects of one size together
# on pages of their own, and the controls' objects in a heap of their own
# (platform/controls/ControlHeap.h), so those walks cost what they do in a
# program that makes all its widgets in one go (docs/performance.md has the
# figures).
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
find_path(FORMSKETCH_MIMALLOC_INCLUDE_DIR mimalloc.h)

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

# Stops the configuring where mimalloc is missing.
function(formsketch_require_mimalloc)
    if(NOT FORMSKETCH_MIMALLOC_LIBRARY OR NOT FORMSKETCH_MIMALLOC_INCLUDE_DIR)
        message(FATAL_ERROR "mimalloc is missing, which the program allocates with: "
            "install libmimalloc-dev (scripts/deps build)")
    endif()
endfunction()

# Gives a library the heap of the controls' Qt objects
# (platform/controls/ControlHeap.h). It calls mimalloc by name, so what
# links the library links mimalloc too, and allocates with it.
function(formsketch_use_control_heap target)
    formsketch_sanitizer_owns_heap(sanitized)
    if(sanitized)
        return()
    endif()
    formsketch_require_mimalloc()
    include(CheckSymbolExists)
    set(CMAKE_REQUIRED_INCLUDES ${FORMSKETCH_MIMALLOC_INCLUDE_DIR})
    set(CMAKE_REQUIRED_LIBRARIES ${FORMSKETCH_MIMALLOC_LIBRARY})
    check_symbol_exists(mi_theap_set_default mimalloc.h FORMSKETCH_MIMALLOC_THREAD_HEAPS)
    target_include_directories(${target} PRIVATE ${FORMSKETCH_MIMALLOC_INCLUDE_DIR})
    target_compile_definitions(${target} PRIVATE FORMSKETCH_CONTROL_HEAP=1
        FORMSKETCH_MIMALLOC_THREAD_HEAPS=$<BOOL:${FORMSKETCH_MIMALLOC_THREAD_HEAPS}>)
    target_link_libraries(${target} PUBLIC ${FORMSKETCH_MIMALLOC_LIBRARY})
endfunction()

# Links the allocator into an executable, even where the linker drops
# libraries nothing calls by name: one that makes no control still
# allocates with it.
function(formsketch_link_allocator target)
    formsketch_sanitizer_owns_heap(sanitized)
    if(sanitized)
        return()
    endif()
    formsketch_require_mimalloc()
    target_link_libraries(${target} PRIVATE -Wl,--push-state,--no-as-needed ${FORMSKETCH_MIMALLOC_LIBRARY} -Wl,--pop-state)
endfunction()
