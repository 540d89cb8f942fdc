// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/PointerConfinement.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks that ConfinedToClient holds a position along one axis between 0 and extent - 1, keeping
// fractions inside that range. With an extent of 669, 669 becomes 668 while 250.5 stays. An extent
// of zero or less gives 0.
TEST(ConfinedToClient, HoldsThePositionOnTheClientPixels)
{
    struct Row {
        double position;
        int extent;
        double confined;
    };
    // Far beyond the int range, so the position must be clamped before any conversion to int.
    constexpr double Huge = std::numeric_limits<double>::max();
    const Row rows[] = {
        { 0, 669, 0 },
        { 250, 669, 250 },
        { 250.5, 669, 250.5 },
        { 668, 669, 668 },
        { -0.5, 669, 0 },
        { -150, 669, 0 },
        { -Huge, 669, 0 },
        { 669, 669, 668 },
        { 2000, 669, 668 },
        { Huge, 669, 668 },
        { 5, 1, 0 },
        // No pixels at all: a window shrunk to nothing.
        { 5, 0, 0 },
        { -5, 0, 0 },
        { 5, -10, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "position " << row.position << ", extent " << row.extent);
        EXPECT_EQ(ConfinedToClient(row.position, row.extent), row.confined);
    }
}

} // namespace
