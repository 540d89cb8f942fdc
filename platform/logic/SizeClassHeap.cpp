// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/SizeClassHeap.h"

#include <cstdint>
#include <new>

namespace {

// Hands out small blocks from slabs carved off one fixed range, keeping a free list and a run of
// untouched blocks for each size class. Slabs are cut in address order and stay with their class.
// A header at each slab's start records that class, which lets a block be given back without its
// size.
std::byte* AlignedUp(std::byte* address, std::size_t alignment)
{
    const auto value = reinterpret_cast<std::uintptr_t>(address);
    const std::uintptr_t past = value % alignment ? alignment - value % alignment : 0;
    return address + past;
}

} // namespace

SizeClassHeap::SizeClassHeap(std::byte* memory, std::size_t bytes) noexcept
{
    std::byte* const end = memory + bytes;
    std::byte* const begin = AlignedUp(memory, SlabSize);
    // Aligning up may step past the end of a short range; that counts as no slabs, and the heap
    // then owns nothing.
    const std::size_t slabs = begin < end ? std::size_t(end - begin) / SlabSize : 0;
    m_begin = slabs ? begin : memory;
    m_end = m_begin + slabs * SlabSize;
    m_nextSlab = m_begin;
}

void* SizeClassHeap::Allocate(std::size_t size) noexcept
{
    if (size > Largest)
        return nullptr;
    // Sizes 1 to 16 fall in class 0 and 17 to 32 in class 1; size 0 is served as class 0.
    const std::size_t index = size ? (size - 1) / Granule : 0;
    SizeClass& sizeClass = m_classes[index];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        ++m_inUse;
        return block;
    }
    const std::size_t blockSize = (index + 1) * Granule;
    if (sizeClass.freshLeft == 0) {
        if (m_nextSlab == m_end)
            return nullptr;
        std::byte* const slab = m_nextSlab;
        m_nextSlab += SlabSize;
        new (slab) SlabHeader { index };
        sizeClass.fresh = slab + HeaderSize;
        // The division drops any tail too short for a block: 65520 / 4096 gives 15.
        sizeClass.freshLeft = (SlabSize - HeaderSize) / blockSize;
    }
    std::byte* const block = sizeClass.fresh;
    sizeClass.fresh += blockSize;
    --sizeClass.freshLeft;
    ++m_inUse;
    return block;
}

bool SizeClassHeap::Owns(const void* block) const noexcept
{
    // Compared as numbers: the block may lie in no range of ours at all.
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    return address >= reinterpret_cast<std::uintptr_t>(m_begin) && address < reinterpret_cast<std::uintptr_t>(m_end);
}

void SizeClassHeap::Free(void* block) noexcept
{
    auto* address = static_cast<std::byte*>(block);
    // Rounds down to the slab's start, so the block must be one that Owns accepts.
    std::byte* const slab = m_begin + std::size_t(address - m_begin) / SlabSize * SlabSize;
    SizeClass& sizeClass = m_classes[std::launder(reinterpret_cast<const SlabHeader*>(slab))->sizeClass];
    // The link overwrites the block's first bytes, so its old contents are gone.
    auto* freed = new (block) FreeBlock { sizeClass.free };
    sizeClass.free = freed;
    --m_inUse;
}
