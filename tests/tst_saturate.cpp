// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/Saturate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

TEST(SaturatingDifference, ExactWhenItFitsAndClampedOtherwise)
{
    struct Row {
        std::int32_t to, from, difference;
    };
    const Row rows[] = {
        { 10, 3, 7 },
        { 3, 10, -7 },
        { -5, -5, 0 },
        { -20, 15, -35 },
        { Max, 0, Max },
        { Min, 0, Min },
        { -1, Min, Max }, // just fits
        { Max - 1, -1, Max }, // just fits
        { Min + 1, 1, Min }, // just fits
        { 0, Min, Max }, // one past the top
        { Max, -1, Max },
        { Max, Min, Max },
        { Min, 1, Min }, // one past the bottom
        { -2, Max, Min }, // one past the bottom
        { Min, Max, Min },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.to << " - " << row.from);
        EXPECT_EQ(SaturatingDifference(row.to, row.from), row.difference);
    }
}

} // namespace
