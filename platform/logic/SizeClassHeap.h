// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

// Blocks of up to Largest bytes cut from a range of memory it is given:
// each size class (Granule bytes wide) takes whole slabs of the range for
// itself, so blocks of one class taken one after another lie one stride
// apart, whatever else is allocated in between. A block given back is the
// next of its class to be taken. Whether a block is the heap's is told by
// its address alone. It allocates nothing itself and is for one thread.
class SizeClassHeap {
public:
    // The alignment any object needs, and so the finest step between classes.
    static constexpr std::size_t Granule = 16;
    // Every private object Qt makes for a control is smaller; a larger
    // block gains nothing from lying beside its like.
    static constexpr std::size_t Largest = 4096;
    // Fifteen blocks of the largest class, thousands of the smallest: many
    // controls' objects to a slab, and little idle in a class barely used.
    static constexpr std::size_t SlabSize = std::size_t { 64 } * 1024;

    // The slabs are the whole SlabSize-aligned pieces of the range.
    SizeClassHeap(std::byte* memory, std::size_t bytes) noexcept;
    SizeClassHeap(const SizeClassHeap&) = delete;
    SizeClassHeap& operator=(const SizeClassHeap&) = delete;

    // Null for a size above Largest, or once the range has no slab left
    // for a class that needs one.
    void* Allocate(std::size_t size) noexcept;
    bool Owns(const void* block) const noexcept;
    // A block of this heap's that has not been given back yet.
    void Free(void* block) noexcept;

    std::size_t BlocksInUse() const { return m_inUse; }
    std::size_t SlabsCut() const { return std::size_t(m_nextSlab - m_begin) / SlabSize; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    // At the start of every slab: the class its blocks belong to.
    struct SlabHeader {
        std::size_t sizeClass;
    };
    static constexpr std::size_t HeaderSize = Granule;
    static_assert(sizeof(SlabHeader) <= HeaderSize);

    struct SizeClass {
        FreeBlock* free = nullptr;
        // Where the newest slab's untouched blocks start, and how many are left.
        std::byte* fresh = nullptr;
        std::size_t freshLeft = 0;
    };

    std::byte* m_begin;
    std::byte* m_end;
    std::byte* m_nextSlab;
    std::size_t m_inUse = 0;
    std::array<SizeClass, Largest / Granule> m_classes {};
};
