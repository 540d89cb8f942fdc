// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"

// The frame a window manager puts around a window, in the screen's device
// pixels, since that is what a window manager draws it in.
struct TFrameExtents {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

// A screen as Qt describes it: the area windows may take, in layout pixels
// as Qt reports it, and the scale that maps layout pixels onto device
// pixels counted from the screen's top-left corner, Origin.
struct TScreenArea {
    TBounds Available;
    TPoint Origin;
    double Scale = 1;
};

// Whether a scale maps layout pixels onto the device at all: Qt takes any
// number for one, zero, negative, infinite and not a number included.
bool IsUsableScale(double scale);

// Where the client area's top-left goes, in layout pixels, so that the
// whole window, frame included, lies on the screen's available area in
// device pixels as Qt will round it there. A window that fits stays where
// it is; one that does not moves by the least that makes it fit, and one
// larger than the area has its top-left corner at the area's. At a scale
// that is not usable, or on an area that holds no pixel (Qt reports one
// where the scale overflows its sizes), nothing can be said of the device,
// and the window stays where it is.
TPoint FitOnScreen(const TBounds& client, const TFrameExtents& frame, const TScreenArea& screen);
