// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/SlabPool.h"

#include <limits>
#include <new>

// Under AddressSanitizer a block is poisoned while no one holds it, so a
// use after free is still reported as one, as it would be from the heap.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FORMSKETCH_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define FORMSKETCH_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define FORMSKETCH_POISON(address, size) ((void)(address), (void)(size))
#define FORMSKETCH_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace {

constexpr std::size_t Largest = std::numeric_limits<std::size_t>::max();

std::size_t RoundedUp(std::size_t size)
{
    if (size > Largest - SlabPool::BlockAlignment)
        throw std::bad_array_new_length();
    const std::size_t units = (size + SlabPool::BlockAlignment - 1) / SlabPool::BlockAlignment;
    return (units ? units : 1) * SlabPool::BlockAlignment;
}

} // namespace

void SlabPool::SlabDeleter::operator()(std::byte* slab) const noexcept
{
    ::operator delete(slab, std::align_val_t(BlockAlignment));
}

SlabPool::SlabPool(std::size_t blockSize, std::size_t blocksPerSlab)
    : m_blockSize(RoundedUp(blockSize))
    , m_blocksPerSlab(blocksPerSlab ? blocksPerSlab : 1)
{
    if (m_blocksPerSlab > Largest / m_blockSize)
        throw std::bad_array_new_length();
}

SlabPool::~SlabPool()
{
    // The slabs go back to the heap whole; it must see none of them poisoned.
    for (const auto& slab : m_slabs)
        FORMSKETCH_UNPOISON(slab.get(), m_blockSize * m_blocksPerSlab);
}

void* SlabPool::Allocate()
{
    if (FreeBlock* block = m_free) {
        FORMSKETCH_UNPOISON(block, sizeof(FreeBlock));
        m_free = block->next;
        FORMSKETCH_UNPOISON(block, m_blockSize);
        return block;
    }
    if (m_freshLeft == 0) {
        const std::size_t bytes = m_blockSize * m_blocksPerSlab;
        std::unique_ptr<std::byte, SlabDeleter> slab(static_cast<std::byte*>(::operator new(bytes, std::align_val_t(BlockAlignment))));
        m_slabs.push_back(std::move(slab));
        m_fresh = m_slabs.back().get();
        m_freshLeft = m_blocksPerSlab;
        FORMSKETCH_POISON(m_fresh, bytes);
    }
    std::byte* block = m_fresh;
    m_fresh += m_blockSize;
    --m_freshLeft;
    FORMSKETCH_UNPOISON(block, m_blockSize);
    return block;
}

void SlabPool::Free(void* block) noexcept
{
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = m_free;
    m_free = freed;
    FORMSKETCH_POISON(block, m_blockSize);
}
