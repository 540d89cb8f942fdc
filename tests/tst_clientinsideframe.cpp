// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/ClientInsideFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

// Lets a failure show both bounds.
static void PrintTo(const TBounds& bounds, std::ostream* out)
{
    *out << "(" << bounds.Left << ", " << bounds.Top << " " << bounds.Width << "x" << bounds.Height << ")";
}

namespace {

constexpr TBounds Outer { 489, 193, 669, 387 };
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr double Infinite = std::numeric_limits<double>::infinity();
// openbox's stock theme, drawn in device pixels whatever the scale.
constexpr TFrameExtents Openbox { 1, 21, 1, 5 };

struct Case {
    const char* name;
    TFrameExtents frame;
    double scale;
    std::optional<TBounds> client;
};

// Frames are given as TFrameExtents holds them, left, top, right, bottom;
// _NET_FRAME_EXTENTS lists left, right, top, bottom, as 32-bit cardinals
// that Qt and the X11 layer read as signed, so 2^31 comes as -2^31.
const Case Cases[] = {
    { "no frame", {}, 1, Outer },
    { "openbox", Openbox, 1, TBounds { 490, 214, 667, 361 } },
    { "openbox at scale 1.5", Openbox, 1.5, TBounds { 490, 207, 667, 370 } },
    { "openbox at scale 2", Openbox, 2, TBounds { 490, 204, 667, 373 } },
    { "sides that leave one pixel each way", { 334, 193, 334, 193 }, 1, TBounds { 823, 386, 1, 1 } },
    { "sides that leave none across", { 335, 0, 334, 0 }, 1, std::nullopt },
    { "sides that leave none down", { 0, 0, 0, 387 }, 1, std::nullopt },
    { "wider than the window at scale 2, not in device pixels", { 700, 0, 0, 0 }, 2, TBounds { 839, 193, 319, 387 } },
    // What hostile answers have been seen to do to a window.
    { "5000 0 3000 0", { 5000, 3000, 0, 0 }, 1, std::nullopt },
    { "700 0 0 0", { 700, 0, 0, 0 }, 1, std::nullopt },
    { "2^31 0 2^31 0", { Min, Min, 0, 0 }, 1, std::nullopt },
    { "-5000 on all four", { -5000, -5000, -5000, -5000 }, 1, std::nullopt },
    { "one side negative", { 1, 21, -1, 5 }, 1, std::nullopt },
    { "2^31-1 on all four", { Max, Max, Max, Max }, 1, std::nullopt },
    { "2^31-1 on all four at scale 1e300", { Max, Max, Max, Max }, 1e300, Outer },
    // Scales that map nothing onto the device, as QT_SCALE_FACTOR may give.
    { "scale 0", Openbox, 0, std::nullopt },
    { "scale -3", Openbox, -3, std::nullopt },
    { "scale not a number", Openbox, std::nan(""), std::nullopt },
    { "scale infinite", Openbox, Infinite, std::nullopt },
    { "scale 1e-9", Openbox, 1e-9, std::nullopt },
    { "no frame at scale 1e-9", {}, 1e-9, Outer },
};

TEST(ClientInsideFrame, TakesOnlyWhatCanBeAFrame)
{
    for (const Case& row : Cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ClientInsideFrame(Outer, row.frame, row.scale), row.client);
    }
}

} // namespace
