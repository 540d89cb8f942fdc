// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/ScreenFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

// Lets a failure show both points.
static void PrintTo(const TPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

namespace {

// The layout's client area where nothing frames it, and inside the frame
// of openbox's stock theme, which is drawn in device pixels whatever the
// scale; the client area is what the outer bounds leave inside that frame
// once Qt has rounded it to layout pixels.
constexpr TBounds Layout { 489, 193, 669, 387 };
constexpr TFrameExtents NoFrame {};
constexpr TFrameExtents Openbox { 1, 21, 1, 5 };
constexpr TBounds FramedLayout { 490, 214, 667, 361 };
constexpr TBounds FramedLayout15 { 490, 207, 667, 370 };
constexpr TBounds FramedLayout2 { 490, 204, 667, 373 };
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr double Infinite = std::numeric_limits<double>::infinity();

struct Case {
    const char* name;
    TBounds client;
    TFrameExtents frame;
    TScreenArea screen;
    TPoint fitted;
};

// Screens are given as Qt reports them: a 1600x1000 screen at scale 1.5
// is 1067x667 layout pixels, rounded.
const Case Cases[] = {
    { "fits a large screen", Layout, NoFrame, { { 0, 0, 1920, 1080 }, {}, 1 }, { 489, 193 } },
    { "fits exactly", Layout, NoFrame, { { 0, 0, 1158, 580 }, {}, 1 }, { 489, 193 } },
    { "one pixel too narrow and short", Layout, NoFrame, { { 0, 0, 1157, 579 }, {}, 1 }, { 488, 192 } },
    { "framed, fits", FramedLayout, Openbox, { { 0, 0, 1280, 800 }, {}, 1 }, { 490, 214 } },
    { "framed, small screen", FramedLayout, Openbox, { { 0, 0, 800, 600 }, {}, 1 }, { 132, 214 } },
    { "framed, wider than the screen", FramedLayout, Openbox, { { 0, 0, 640, 480 }, {}, 1 }, { 1, 114 } },
    { "framed, larger than the screen", FramedLayout, Openbox, { { 0, 0, 320, 240 }, {}, 1 }, { 1, 21 } },
    { "scale 2 fits", Layout, NoFrame, { { 0, 0, 1280, 800 }, {}, 2 }, { 489, 193 } },
    // 1338x774 device pixels from 978,386 on a 1600x1000 screen.
    { "scale 2, 1600x1000", Layout, NoFrame, { { 0, 0, 800, 500 }, {}, 2 }, { 131, 113 } },
    { "scale 2, wider than 1280x800", Layout, NoFrame, { { 0, 0, 640, 400 }, {}, 2 }, { 0, 13 } },
    { "scale 2, framed, 1600x1000", FramedLayout2, Openbox, { { 0, 0, 800, 500 }, {}, 2 }, { 132, 124 } },
    // 669 layout pixels are 1004 device pixels at 1.5, not 1003.5: at 398
    // the window would end on device pixel 1601 of 1600.
    { "scale 1.5, 1600x1000", Layout, NoFrame, { { 0, 0, 1067, 667 }, {}, 1.5 }, { 397, 193 } },
    { "scale 1.5, framed, 1600x1000", FramedLayout15, Openbox, { { 0, 0, 1067, 667 }, {}, 1.5 }, { 398, 207 } },
    // 800 device pixels are 533 layout pixels, which end at 799.5: the
    // window is kept off the half pixel.
    { "scale 1.5, framed, 800x600", FramedLayout15, Openbox, { { 0, 0, 533, 400 }, {}, 1.5 }, { 1, 26 } },
    { "scale 1.5, fits 1920x1200", Layout, NoFrame, { { 0, 0, 1280, 800 }, {}, 1.5 }, { 489, 193 } },
    // Panels: a top one of 32 device pixels, a left one of 48.
    { "below a top panel", { 489, 10, 669, 387 }, Openbox, { { 0, 32, 1280, 768 }, {}, 1 }, { 489, 53 } },
    { "right of a left panel", { -100, 193, 669, 387 }, Openbox, { { 48, 0, 752, 600 }, {}, 1 }, { 49, 193 } },
    { "scale 1.5, below a top panel", { 489, 5, 669, 387 }, NoFrame, { { 0, 21, 1280, 779 }, {}, 1.5 },
        { 489, 21 } },
    // Screens beside the first, as layout pixels count them: from each
    // screen's own origin.
    { "second screen, scale 2, too large", { 2400, 193, 669, 387 }, NoFrame, { { 1920, 0, 640, 400 }, { 1920, 0 }, 2 },
        { 1920, 13 } },
    { "second screen at an odd origin, scale 1.5", { 2410, 193, 669, 387 }, NoFrame,
        { { 1921, 0, 1067, 667 }, { 1921, 0 }, 1.5 }, { 2318, 193 } },
    { "screen left of and above the first", { -600, -500, 669, 387 }, Openbox,
        { { -1280, -1024, 1280, 1024 }, { -1280, -1024 }, 1 }, { -670, -500 } },
    { "past the screen's far corner", { 5000, 5000, 669, 387 }, Openbox, { { 0, 0, 1280, 800 }, {}, 1 },
        { 610, 408 } },
    // QT_SCALE_FACTOR is taken as given, and the areas are what Qt then
    // reports for a 1280x1024 screen: nothing can be fitted, and every one
    // of them must end.
    { "scale 0", Layout, NoFrame, { { Min, Min, Min, Min }, {}, 0 }, { 489, 193 } },
    { "scale -3", Layout, NoFrame, { { 0, 0, -427, -341 }, {}, -3 }, { 489, 193 } },
    { "scale not a number", Layout, NoFrame, { { Min, Min, Min, Min }, {}, std::nan("") }, { 489, 193 } },
    { "scale infinite", Layout, NoFrame, { { 0, 0, 0, 0 }, {}, Infinite }, { 489, 193 } },
    { "scale 1e-9", Layout, NoFrame, { { 0, 0, Min, Min }, {}, 1e-9 }, { 489, 193 } },
    // Half a billion layout pixels round to the frame's first device pixel;
    // the title bar's 21 are more than 32 bits hold.
    { "scale 1e-9 on a screen that holds pixels", Layout, Openbox, { { 0, 0, 1280, 800 }, {}, 1e-9 },
        { 500000000, Max } },
    // Every layout pixel but the first is past any device pixel: the near
    // edge wins.
    { "scale 1e300", Layout, Openbox, { { 0, 0, 1280, 800 }, {}, 1e300 }, { 1, 1 } },
    // Frames no window manager draws still end, and saturate.
    { "frame of 2^31-1 each way", Layout, { Max, Max, Max, Max }, { { 0, 0, 1280, 800 }, {}, 1 }, { Max, Max } },
    { "frame of -2^31 each way", Layout, { Min, Min, Min, Min }, { { 0, 0, 1280, 800 }, {}, 1 }, { 489, 193 } },
    { "frame of 2^31-1 at scale 1.5", Layout, { Max, Max, Max, Max }, { { 0, 0, 1067, 667 }, {}, 1.5 },
        { 1431655765, 1431655765 } },
};

TEST(FitOnScreen, KeepsOrMovesByTheLeast)
{
    for (const Case& row : Cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FitOnScreen(row.client, row.frame, row.screen), row.fitted);
    }
}

} // namespace
