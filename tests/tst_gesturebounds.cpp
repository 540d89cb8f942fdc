// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/GestureBounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>

// Readable failure output instead of raw bytes.
static void PrintTo(const TBounds& b, std::ostream* os)
{
    *os << "{" << b.Left << ", " << b.Top << ", " << b.Width << " x " << b.Height << "}";
}

namespace {

// The saturation test expects results to stop at these two limits instead of wrapping round.
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// The flags run left, top, right, bottom. A move is the case where all four edges are dragged, so
// both sides of each axis shift together and the size stays.
constexpr TDraggedEdges Move { true, true, true, true };
constexpr TDraggedEdges L { true, false, false, false };
constexpr TDraggedEdges R { false, false, true, false };
constexpr TDraggedEdges T { false, true, false, false };
constexpr TDraggedEdges B { false, false, false, true };
constexpr TDraggedEdges TL { true, true, false, false };
constexpr TDraggedEdges TR { false, true, true, false };
constexpr TDraggedEdges BL { true, false, false, true };
constexpr TDraggedEdges BR { false, false, true, true };

// Right edge at 200, bottom at 100.
constexpr TBounds Start { 100, 50, 100, 50 };

// Start has its edges at 100, 50, 200 and 100. A dragged edge that would cross the opposite one
// stops on it, leaving a zero extent: for "left past right", 100 + 150 = 250 is held at 200, so
// the width is 0. The axes stop independently: "top-right past on one axis" loses its width, while
// its top still moves from 50 to 60.
TEST(DraggedBounds, EachEdgeFollowsThePointerAndStopsAtTheOppositeOne)
{
    struct Row {
        const char* name;
        TDraggedEdges edges;
        std::int64_t dx, dy;
        TBounds expected;
    };
    // Every row moves the pointer on both axes, so an axis that is not
    // dragged must ignore its delta.
    const Row rows[] = {
        { "move", Move, 30, -20, { 130, 30, 100, 50 } },

        { "left +", L, 20, 10, { 120, 50, 80, 50 } },
        { "left -", L, -20, -10, { 80, 50, 120, 50 } },
        { "right +", R, 20, 10, { 100, 50, 120, 50 } },
        { "right -", R, -20, -10, { 100, 50, 80, 50 } },
        { "top +", T, 20, 10, { 100, 60, 100, 40 } },
        { "top -", T, -20, -10, { 100, 40, 100, 60 } },
        { "bottom +", B, 20, 10, { 100, 50, 100, 60 } },
        { "bottom -", B, -20, -10, { 100, 50, 100, 40 } },
        { "top-left +", TL, 20, 10, { 120, 60, 80, 40 } },
        { "top-left -", TL, -20, -10, { 80, 40, 120, 60 } },
        { "top-right +", TR, 20, 10, { 100, 60, 120, 40 } },
        { "top-right -", TR, -20, -10, { 100, 40, 80, 60 } },
        { "bottom-left +", BL, 20, 10, { 120, 50, 80, 60 } },
        { "bottom-left -", BL, -20, -10, { 80, 50, 120, 40 } },
        { "bottom-right +", BR, 20, 10, { 100, 50, 120, 60 } },
        { "bottom-right -", BR, -20, -10, { 100, 50, 80, 40 } },

        { "left onto right", L, 100, 0, { 200, 50, 0, 50 } },
        { "left past right", L, 150, 0, { 200, 50, 0, 50 } },
        { "right past left", R, -150, 0, { 100, 50, 0, 50 } },
        { "top past bottom", T, 0, 80, { 100, 100, 100, 0 } },
        { "bottom past top", B, 0, -80, { 100, 50, 100, 0 } },
        { "top-left past bottom-right", TL, 150, 80, { 200, 100, 0, 0 } },
        { "bottom-right past top-left", BR, -150, -80, { 100, 50, 0, 0 } },
        { "top-right past on one axis", TR, -150, 10, { 100, 60, 0, 40 } },
    };
    for (const Row& row : rows) {
        // All rows share one expectation line, so the row name in the trace is what tells a
        // failing case apart.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DraggedBounds(Start, row.edges, row.dx, row.dy), row.expected);
    }
}

// Edge coordinates rather than start and extent, so the expectation is not
// the implementation's own arithmetic.
TEST(DraggedBounds, SweepKeepsUndraggedEdgesFixedAndExtentsNonNegative)
{
    // The second start has no extent, so its opposite edges coincide from the outset and a dragged
    // edge can only move outwards.
    const TBounds starts[] = { Start, { 100, 50, 0, 0 } };
    for (const TBounds& start : starts) {
        const std::int64_t left = start.Left, top = start.Top;
        const std::int64_t right = left + start.Width, bottom = top + start.Height;
        // These edges come from DecodeSizeMoveCommand, not from the constants above, so a decoding
        // error shows up here too. The expectations below fit only resizing: a move has no
        // opposite edge to stop at, and has its own sweep.
        for (std::uint32_t command = 0xF001; command <= 0xF008; ++command) {
            const TDraggedEdges edges = DecodeSizeMoveCommand(command).value().Dragged();
            // The deltas run from -300 to 295, further than Start's width and height in both
            // directions, so each dragged edge is also driven past its opposite one.
            for (std::int64_t dx = -300; dx <= 300; dx += 7) {
                for (std::int64_t dy = -300; dy <= 300; dy += 7) {
                    const TBounds b = DraggedBounds(start, edges, dx, dy);
                    // Widened before adding, so the sum of start and extent cannot overflow 32
                    // bits.
                    const std::int64_t r = std::int64_t { b.Left } + b.Width;
                    const std::int64_t bt = std::int64_t { b.Top } + b.Height;
                    SCOPED_TRACE(::testing::Message() << std::hex << "command 0x" << command << std::dec
                                                      << " start width " << start.Width << " d(" << dx << ", "
                                                      << dy << ")");
                    // ASSERT rather than EXPECT: the first mismatch ends the test, which would
                    // otherwise report thousands of combinations.
                    ASSERT_GE(b.Width, 0);
                    ASSERT_GE(b.Height, 0);
                    // With Start and dx = 120, a dragged left edge would reach 220 and is held at
                    // 200.
                    ASSERT_EQ(b.Left, edges.Left ? std::min(left + dx, right) : left);
                    // With Start and dx = -153, a dragged right edge would reach 47 and is held at
                    // 100.
                    ASSERT_EQ(r, edges.Right ? std::max(right + dx, left) : right);
                    ASSERT_EQ(b.Top, edges.Top ? std::min(top + dy, bottom) : top);
                    ASSERT_EQ(bt, edges.Bottom ? std::max(bottom + dy, top) : bottom);
                }
            }
        }
    }
}

TEST(DraggedBounds, SweepMoveKeepsTheSize)
{
    for (std::int64_t dx = -300; dx <= 300; dx += 7) {
        for (std::int64_t dy = -300; dy <= 300; dy += 7) {
            SCOPED_TRACE(::testing::Message() << "d(" << dx << ", " << dy << ")");
            // The sums are 64-bit and must be narrowed explicitly inside braces; they stay between
            // -250 and 395, so nothing is lost.
            const TBounds expected { static_cast<std::int32_t>(Start.Left + dx),
                static_cast<std::int32_t>(Start.Top + dy), Start.Width, Start.Height };
            ASSERT_EQ(DraggedBounds(Start, Move, dx, dy), expected);
        }
    }
}

TEST(DraggedBounds, SaturatesAtTheInt32Range)
{
    struct Row {
        const char* name;
        TBounds start;
        TDraggedEdges edges;
        std::int64_t dx, dy;
        TBounds expected;
    };
    // Far outside 32 bits, so a delta narrowed before the arithmetic would give a wrong result.
    constexpr std::int64_t Huge = std::int64_t { 1 } << 40;
    // Each field saturates by itself, and a moved control keeps its size. In "huge left drag" the
    // left edge stops at Min and the width, which would be 100 + 2^40, at Max, so the right edge
    // no longer stays at 200.
    const Row rows[] = {
        { "move past max / min", { Max - 10, Min + 10, 100, 50 }, Move, 100, -100, { Max, Min, 100, 50 } },
        { "move past min / max", { Min + 10, Max - 10, 100, 50 }, Move, -100, 100, { Min, Max, 100, 50 } },
        { "move to exactly max", { Max - 10, 0, 100, 50 }, Move, 10, 0, { Max, 0, 100, 50 } },
        { "width past max", { 100, 50, Max - 5, 50 }, R, 100, 0, { 100, 50, Max, 50 } },
        { "huge width drag", Start, R, Huge, 0, { 100, 50, Max, 50 } },
        { "huge height drag", Start, B, 0, Huge, { 100, 50, 100, Max } },
        { "huge left drag", Start, L, -Huge, 0, { Min, 50, Max, 50 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DraggedBounds(row.start, row.edges, row.dx, row.dy), row.expected);
    }
}

// A start that is already inverted is not snapped to zero: dragging inwards leaves the extent as
// it was, and dragging outwards grows it from its negative value.
TEST(DraggedBounds, NegativeExtentNeverGetsMoreNegative)
{
    // Right edge at 60, bottom at 30: already on the wrong side.
    constexpr TBounds inverted { 100, 50, -40, -20 };
    struct Row {
        const char* name;
        TDraggedEdges edges;
        std::int64_t dx, dy;
        TBounds expected;
    };
    // The right edge starts at 60. Moved by 30 it reaches 90, still left of 100, so the width is
    // -10; moved by 100 it reaches 160 and the width is 60. Moved by -30 it would give -70, so it
    // stays at -40.
    const Row rows[] = {
        { "right to the left", R, -30, 0, { 100, 50, -40, -20 } },
        { "right to the right", R, 30, 0, { 100, 50, -10, -20 } },
        { "right well to the right", R, 100, 0, { 100, 50, 60, -20 } },
        { "left to the right", L, 30, 0, { 100, 50, -40, -20 } },
        { "left to the left", L, -30, 0, { 70, 50, -10, -20 } },
        { "bottom upwards", B, 0, -15, { 100, 50, -40, -20 } },
        { "bottom downwards", B, 0, 15, { 100, 50, -40, -5 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DraggedBounds(inverted, row.edges, row.dx, row.dy), row.expected);
    }
}

} // namespace
