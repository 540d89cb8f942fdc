// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/SizeClassHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::uintptr_t At(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

constexpr std::size_t Slab = SizeClassHeap::SlabSize;

std::byte* SlabAligned(std::byte* address)
{
    return address + (Slab - At(address) % Slab) % Slab;
}

// A range of exactly `slabs` whole slabs that starts 8 bytes past a
// slab's alignment, as memory from anywhere may.
struct Range {
    explicit Range(std::size_t slabs)
        : storage(std::make_unique<std::byte[]>((slabs + 2) * Slab))
        , start(SlabAligned(storage.get()) + 8)
        , heap(start, slabs * Slab + Slab - 8)
    {
    }
    std::unique_ptr<std::byte[]> storage;
    std::byte* start;
    SizeClassHeap heap;
};

struct StrideCase {
    std::size_t asked;
    std::size_t stride;
};

class Stride : public testing::TestWithParam<StrideCase> { };

TEST_P(Stride, BlocksOfASizeTakenInTurnLieOneClassApartWhateverComesBetween)
{
    Range range(4);
    std::vector<void*> blocks;
    for (int i = 0; i < 8; ++i) {
        blocks.push_back(range.heap.Allocate(GetParam().asked));
        // Another size taken between them comes from a slab of its own.
        ASSERT_NE(range.heap.Allocate(GetParam().stride + 1), nullptr);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        ASSERT_NE(blocks[i], nullptr);
        EXPECT_EQ(At(blocks[i]) % SizeClassHeap::Granule, 0u) << "block " << i;
        if (i > 0) {
            EXPECT_EQ(At(blocks[i]), At(blocks[i - 1]) + GetParam().stride) << "block " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SizeClassHeap, Stride,
    testing::Values(StrideCase { 0, 16 }, StrideCase { 1, 16 }, StrideCase { 16, 16 }, StrideCase { 17, 32 }, StrideCase { 600, 608 },
        StrideCase { 1000, 1008 }));

TEST(SizeClassHeap, AGivenBackBlockIsTheNextOfItsClassAndOfNoOther)
{
    Range range(4);
    void* first = range.heap.Allocate(100);
    void* second = range.heap.Allocate(100);
    range.heap.Free(first);
    EXPECT_NE(range.heap.Allocate(200), first);
    EXPECT_EQ(range.heap.Allocate(97), first);
    EXPECT_EQ(At(range.heap.Allocate(100)), At(second) + 112);
    EXPECT_EQ(range.heap.BlocksInUse(), 4u);
}

TEST(SizeClassHeap, TellsItsBlocksByAddressAlone)
{
    Range range(2);
    void* block = range.heap.Allocate(64);
    int elsewhere = 0;
    EXPECT_TRUE(range.heap.Owns(block));
    EXPECT_FALSE(range.heap.Owns(&elsewhere));
    EXPECT_FALSE(range.heap.Owns(nullptr));
    // The bytes before the first whole slab are not the heap's.
    EXPECT_FALSE(range.heap.Owns(range.start));
    EXPECT_TRUE(range.heap.Owns(SlabAligned(range.start)));
}

TEST(SizeClassHeap, GivesNothingTooLargeOrOnceTheRangeIsUsedUp)
{
    Range range(2);
    EXPECT_EQ(range.heap.Allocate(SizeClassHeap::Largest + 1), nullptr);
    ASSERT_NE(range.heap.Allocate(SizeClassHeap::Largest), nullptr);
    // Each class has its own slab: a range of two fits two classes.
    void* small = range.heap.Allocate(16);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(range.heap.Allocate(32), nullptr);
    EXPECT_EQ(range.heap.SlabsCut(), 2u);
    // What is given back still goes round.
    range.heap.Free(small);
    EXPECT_EQ(range.heap.Allocate(16), small);
}

TEST(SizeClassHeap, ARangeTooShortForASlabGivesNothing)
{
    std::vector<std::byte> bytes(2 * Slab);
    std::byte* start = SlabAligned(bytes.data()) + 1;
    SizeClassHeap heap(start, Slab - 1);
    EXPECT_EQ(heap.Allocate(16), nullptr);
    EXPECT_FALSE(heap.Owns(start + 100));
}

TEST(SizeClassHeap, BlocksKeepTheirContentsAcrossSlabsAndClasses)
{
    Range range(8);
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    // Enough of the largest class to fill more than one of its slabs.
    for (std::size_t i = 0; i < 40; ++i) {
        const std::size_t size = i % 2 ? SizeClassHeap::Largest : 24 + i;
        auto* block = static_cast<unsigned char*>(range.heap.Allocate(size));
        ASSERT_NE(block, nullptr) << "block " << i;
        std::memset(block, int(i), size);
        blocks.emplace_back(block, size);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        for (std::size_t b = 0; b < blocks[i].second; ++b)
            ASSERT_EQ(blocks[i].first[b], i) << "block " << i << " byte " << b;
    }
    for (const auto& [block, size] : blocks)
        range.heap.Free(block);
    EXPECT_EQ(range.heap.BlocksInUse(), 0u);
}

} // namespace
