// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The program's global operator new and delete: the controls' own heap
// while one is made (platform/controls/ControlObjectHeap.h), else the C
// heap, as the standard library's would. Only the plain forms are ours;
// the library's nothrow and aligned forms keep theirs, and its nothrow
// ones call these. Not built under the sanitizers, whose own these would
// replace.
#include "platform/controls/ControlObjectHeap.h"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size)
{
    if (void* block = ControlObjectHeap::Allocate(size))
        return block;
    for (;;) {
        if (void* block = std::malloc(size ? size : 1))
            return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void* operator new[](std::size_t size)
{
    return ::operator new(size);
}

void operator delete(void* block) noexcept
{
    if (!ControlObjectHeap::Free(block))
        std::free(block);
}

void operator delete[](void* block) noexcept
{
    ::operator delete(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    ::operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    ::operator delete(block);
}
