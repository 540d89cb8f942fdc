// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// Controls are kept in slabs of their own, one after another in the order
// they are made. Qt reads each child's object at every walk of its parent's
// children, and each step of a drag walks them all; cut from the heap among
// everything else a placement allocates, the objects lie kilobytes apart,
// often on pages of their own, and a step among thousands of controls costs
// a fifth more. A class larger than a block comes from the heap.
class TSlabAllocated {
public:
    static constexpr std::size_t BlockSize = 256;
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
};
