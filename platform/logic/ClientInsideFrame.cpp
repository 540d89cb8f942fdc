// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/ClientInsideFrame.h"

#include "platform/logic/Saturate.h"

#include <algorithm>
#include <cmath>

namespace {

// Past any outer size a window can have, and still exact as a double.
constexpr double LayoutReach = 0x1p40;

// Caps the quotient before rounding, because a very small scale can push it past what llround can
// return. Halves round away from zero: a side of 5 at scale 2 is 2.5 and becomes 3.
std::int64_t LayoutSide(std::int32_t side, double scale)
{
    return std::llround(std::min(double(side) * (1 / scale), LayoutReach));
}

} // namespace

std::optional<TBounds> ClientInsideFrame(const TBounds& outer, const TFrameExtents& frame, double scale)
{
    if (!IsUsableScale(scale) || frame.Left < 0 || frame.Top < 0 || frame.Right < 0 || frame.Bottom < 0)
        return std::nullopt;
    const std::int64_t left = LayoutSide(frame.Left, scale);
    const std::int64_t top = LayoutSide(frame.Top, scale);
    const std::int64_t width = std::int64_t { outer.Width } - left - LayoutSide(frame.Right, scale);
    const std::int64_t height = std::int64_t { outer.Height } - top - LayoutSide(frame.Bottom, scale);
    // Also turns away outer bounds that were empty or negative to begin with.
    if (width < 1 || height < 1)
        return std::nullopt;
    // The sides are never negative, so width and height cannot exceed the outer ones and the plain
    // casts lose nothing; the shifted corner can pass 32 bits and is saturated.
    return TBounds { SaturatedInt32(outer.Left + left), SaturatedInt32(outer.Top + top), std::int32_t(width),
        std::int32_t(height) };
}
