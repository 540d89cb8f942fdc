// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/SlabPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Turns a block's address into a number, so that the tests can take remainders and add byte
// offsets, which a void pointer does not allow.
std::uintptr_t At(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

struct SizeCase {
    std::size_t asked;
    std::size_t block;
};

class BlockSize : public testing::TestWithParam<SizeCase> { };

TEST_P(BlockSize, IsRoundedUpToWholeAlignmentUnits)
{
    SlabPool pool(GetParam().asked, 4);
    EXPECT_EQ(pool.BlockSize(), GetParam().block);
    void* block = pool.Allocate();
    EXPECT_EQ(At(block) % SlabPool::BlockAlignment, 0u);
    pool.Free(block);
}

// Sizes go up to the next multiple of 64: 65 needs two units, 128 bytes, and 257 needs five, 320.
// Asking for 0 still yields one whole unit.
INSTANTIATE_TEST_SUITE_P(SlabPool, BlockSize,
    testing::Values(SizeCase { 0, 64 }, SizeCase { 1, 64 }, SizeCase { 64, 64 }, SizeCase { 65, 128 }, SizeCase { 256, 256 },
        SizeCase { 257, 320 }));

TEST(SlabPool, BlocksTakenInTurnLieOneAfterAnotherWithinASlab)
{
    SlabPool pool(256, 8);
    std::vector<void*> blocks;
    // What the heap hands out meanwhile does not come between them.
    std::vector<std::unique_ptr<char[]>> between;
    for (int i = 0; i < 20; ++i) {
        blocks.push_back(pool.Allocate());
        between.push_back(std::make_unique<char[]>(200));
    }
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        // With 8 blocks to a slab, blocks 8 and 16 each open a new slab. Where that lies relative
        // to the last one is up to the heap, so those two steps are not compared.
        if (i % 8 != 0) {
            EXPECT_EQ(At(blocks[i]), At(blocks[i - 1]) + 256) << "block " << i;
        }
    }
    for (void* block : blocks)
        pool.Free(block);
}

TEST(SlabPool, AGivenBackBlockIsTakenFirstAndTheRestFollowOn)
{
    SlabPool pool(64, 16);
    void* first = pool.Allocate();
    void* second = pool.Allocate();
    void* third = pool.Allocate();
    // Freed blocks come back last in, first out: first is freed last and so returned first. Once
    // both are reused, the pool goes on with the untouched block after third.
    pool.Free(second);
    pool.Free(first);
    EXPECT_EQ(pool.Allocate(), first);
    EXPECT_EQ(pool.Allocate(), second);
    EXPECT_EQ(At(pool.Allocate()), At(third) + 64);
}

TEST(SlabPool, BlocksKeepTheirContentsAcrossSlabs)
{
    // Three blocks to a slab, so ten blocks spread over four slabs. Each is filled with its own
    // index, which would expose any overlap.
    SlabPool pool(100, 3);
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 10; ++i) {
        blocks.push_back(static_cast<unsigned char*>(pool.Allocate()));
        std::memset(blocks.back(), i, 100);
    }
    pool.Free(blocks[4]);
    blocks[4] = static_cast<unsigned char*>(pool.Allocate());
    // Filled again because a block's contents are not expected to survive being freed.
    std::memset(blocks[4], 4, 100);
    for (int i = 0; i < 10; ++i) {
        for (int byte = 0; byte < 100; ++byte)
            ASSERT_EQ(blocks[std::size_t(i)][byte], i) << "block " << i << ", byte " << byte;
    }
}

TEST(SlabPool, ASlabTooLargeToCountIsRefused)
{
    // The block count alone fits, but times 256 bytes it comes to about twice what size_t can
    // hold.
    EXPECT_THROW(SlabPool(256, std::numeric_limits<std::size_t>::max() / 128), std::bad_array_new_length);
    // Here a single block is enough to overflow, since rounding the size up to a multiple of 64
    // passes the maximum.
    EXPECT_THROW(SlabPool(std::numeric_limits<std::size_t>::max() - 10, 1), std::bad_array_new_length);
}

#if defined(__SANITIZE_ADDRESS__)
// A control used after it was deleted is still caught, as it would be on the heap.
TEST(SlabPool, OnlyBlocksHeldAreAddressable)
{
    SlabPool pool(64, 4);
    void* held = pool.Allocate();
    void* given = pool.Allocate();
    pool.Free(given);
    EXPECT_FALSE(__asan_region_is_poisoned(held, 64));
    EXPECT_TRUE(__asan_address_is_poisoned(given));
    // Offset 63 is the block's last byte, so the poisoning must reach from end to end.
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(given) + 63));
    // Not yet handed out.
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(held) + 128));
    pool.Free(held);
}
#endif

} // namespace
