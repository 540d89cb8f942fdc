// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/ShownSpan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();

TEST(ShownSpan, IsTheSpanCutToTheParentAndItsMargin)
{
    struct Row {
        std::int64_t start, extent;
        TSpan shown;
    };
    // On a parent 400 pixels long, so the margin runs from -8 to 408.
    const Row rows[] = {
        { 10, 100, { 10, 100 } }, // inside: untouched
        { -8, 416, { -8, 416 } }, // exactly the parent and its margin
        { -50, 100, { -8, 58 } },
        { 350, 100, { 350, 58 } },
        { -100, 1000, { -8, 416 } },
        { 500, 50, { 408, 0 } }, // wholly beyond: nothing, at the edge
        { -200, 50, { -8, 0 } },
        { 20, -30, { 20, 0 } }, // a negative extent shows as none
        { Min, Max, { -8, 7 } },
        { Max, Max, { 408, 0 } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.start << " over " << row.extent);
        const TSpan shown = ShownSpan(row.start, row.extent, 400);
        EXPECT_EQ(shown.Start, row.shown.Start);
        EXPECT_EQ(shown.Extent, row.shown.Extent);
    }
}

} // namespace
