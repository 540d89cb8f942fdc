// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/SlabAllocated.h"

#include "platform/logic/SlabPool.h"

#include <new>

namespace {

// Never destroyed: a control may outlive every static, and the slabs are
// the program's until it ends.
SlabPool& Blocks()
{
    static auto* pool = new SlabPool(TSlabAllocated::BlockSize, 256);
    return *pool;
}

} // namespace

void* TSlabAllocated::operator new(std::size_t size)
{
    return size <= BlockSize ? Blocks().Allocate() : ::operator new(size);
}

void TSlabAllocated::operator delete(void* block, std::size_t size) noexcept
{
    if (size <= BlockSize)
        Blocks().Free(block);
    else
        ::operator delete(block, size);
}
