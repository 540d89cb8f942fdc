// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/KeyboardTravel.h"
#include "platform/logic/ScreenReaderText.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Checks the arithmetic behind arrow-key travel and the bounds text, with no window involved. A
// TKeyAxis is stepped through a row's moves and then asked for its position and travel. PickEdge
// is fed arrows one at a time while the TDraggedEdges passed to it gathers the chosen sides.
// HeldAlong and BoundsText are checked by direct calls. Each table row builds its own axis or edge
// set, so no row depends on another.
TEST(KeyAxis, StaysWithinItsReachAndComesOffAnEdgeAtOnce)
{
    struct Row {
        const char* what;
        std::int64_t start, first, last;
        std::vector<std::int64_t> steps;
        std::int64_t position, travel;
    };
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    // Travel counts from the start once it is inside the reach, not from the start as given: 900
    // in 0..668 begins at 668 with travel 0. Steps beyond an edge are dropped, not saved up: 660
    // plus three steps of 10 is 668, and one step back gives 667, travel 7. With last below first,
    // the position stays at first.
    const Row rows[] = {
        { "no step", 100, 0, 668, {}, 100, 0 },
        { "small and large steps", 100, 0, 668, { 1, 10, -1 }, 110, 10 },
        { "held at the last pixel", 660, 0, 668, { 10, 10, 10 }, 668, 8 },
        { "off the edge at the first step back", 660, 0, 668, { 10, 10, 10, -1 }, 667, 7 },
        { "held at the first pixel", 5, 0, 668, { -10, -10 }, 0, -5 },
        { "a reach that starts below zero", 62, 62, 386, { -10 }, 62, 0 },
        { "started outside, held inside at once", 900, 0, 668, {}, 668, 0 },
        { "started outside, steps from inside", -50, 0, 668, { -1, 1 }, 1, 1 },
        { "a reach without positions", 7, 0, -1, { 1, -1 }, 0, 0 },
        { "32-bit extremes", Max, 0, 668, { -1 }, 667, -1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TKeyAxis axis(row.start, row.first, row.last);
        for (const std::int64_t step : row.steps)
            axis.Step(step);
        EXPECT_EQ(axis.Position(), row.position);
        EXPECT_EQ(axis.Travel(), row.travel);
    }
}

TEST(PickEdge, TheFirstArrowOfAnAxisPicksItsSideAndTheRestMove)
{
    using A = TArrow;
    struct Row {
        const char* what;
        std::vector<TArrow> arrows;
        std::vector<bool> picked;
        TDraggedEdges edges;
    };
    // PickEdge returns true only for the arrow that chose a side. Right, Down, Left gives true,
    // true, false: the horizontal axis is already taken by Right, so Left adds no left edge.
    const Row rows[] = {
        { "right edge", { A::Right, A::Right, A::Left }, { true, false, false }, { .Right = true } },
        { "left edge", { A::Left }, { true }, { .Left = true } },
        { "top edge", { A::Up, A::Down }, { true, false }, { .Top = true } },
        { "bottom edge", { A::Down }, { true }, { .Bottom = true } },
        { "bottom-right corner", { A::Right, A::Down, A::Left }, { true, true, false },
            { .Right = true, .Bottom = true } },
        { "top-left corner", { A::Up, A::Left }, { true, true }, { .Left = true, .Top = true } },
        { "top-right corner", { A::Right, A::Up }, { true, true }, { .Top = true, .Right = true } },
        { "bottom-left corner", { A::Down, A::Left, A::Up }, { true, true, false },
            { .Left = true, .Bottom = true } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TDraggedEdges edges;
        for (std::size_t i = 0; i < row.arrows.size(); ++i)
            EXPECT_EQ(PickEdge(edges, row.arrows[i]), row.picked[i]) << "arrow " << i;
        EXPECT_EQ(edges, row.edges);
    }
}

TEST(HeldAlong, StandsOnTheDraggedEdgeOrMidway)
{
    EXPECT_EQ(HeldAlong(40, 100, true, false), 40);
    EXPECT_EQ(HeldAlong(40, 100, false, true), 140);
    // Both edges held means midway: 40 + 100 / 2 = 90.
    EXPECT_EQ(HeldAlong(40, 100, true, true), 90);
    // A negative size is added as it is, so the far edge lies before the near one: 40 - 30 = 10.
    EXPECT_EQ(HeldAlong(40, -30, false, true), 10);
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    // The sum must be formed in 64 bits, as twice the 32-bit maximum does not fit in 32.
    EXPECT_EQ(HeldAlong(Max, Max, false, true), std::int64_t { Max } * 2);
}

TEST(BoundsText, SaysEveryBoundAsStored)
{
    EXPECT_EQ(BoundsText({ 10, 62, 100, 50 }), "Left 10, Top 62, Width 100, Height 50");
    EXPECT_EQ(BoundsText({ 300, 200, -120, 0 }), "Left 300, Top 200, Width -120, Height 0");
}

} // namespace
