// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Blocks of one size, cut in turn from slabs of many, so that blocks taken
// one after another lie one after another in memory, whatever else is
// allocated between the takes. A block given back is taken again first.
// Slabs are kept until the pool goes; it is for one thread.
class SlabPool {
public:
    static constexpr std::size_t BlockAlignment = 64;

    // blockSize is rounded up to whole BlockAlignment units; a slab too
    // large to count in bytes throws std::bad_array_new_length.
    SlabPool(std::size_t blockSize, std::size_t blocksPerSlab);
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;
    ~SlabPool();

    std::size_t BlockSize() const { return m_blockSize; }

    // Throws std::bad_alloc when a new slab cannot be had.
    void* Allocate();
    // A block this pool gave out and has not had back.
    void Free(void* block) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SlabDeleter {
        void operator()(std::byte* slab) const noexcept;
    };

    std::size_t m_blockSize;
    std::size_t m_blocksPerSlab;
    std::vector<std::unique_ptr<std::byte, SlabDeleter>> m_slabs;
    FreeBlock* m_free = nullptr;
    // Where the newest slab's untouched blocks start, and how many are left.
    std::byte* m_fresh = nullptr;
    std::size_t m_freshLeft = 0;
};
