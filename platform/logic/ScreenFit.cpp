// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/ScreenFit.h"

#include "platform/logic/Saturate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Far beyond any screen, yet every sum of it with a 32-bit value still fits.
constexpr double DeviceReach = 0x1p62;

std::int64_t RoundedToDevice(double value)
{
    return std::llround(std::clamp(value, -DeviceReach, DeviceReach));
}

// Qt maps a layout position to the device from the screen's origin and a
// length on its own, each rounded half away from zero.
std::int64_t DevicePosition(std::int64_t position, std::int64_t origin, double scale)
{
    return origin + RoundedToDevice(double(position - origin) * scale);
}

std::int64_t DeviceLength(std::int64_t length, double scale)
{
    return RoundedToDevice(double(length) * scale);
}

// The smallest 32-bit layout position whose device position is at or past
// `limit`, or the largest where none is. The device position grows with the
// layout one, so halving the range finds it in 32 steps at any scale.
std::int64_t FirstAtOrAfter(std::int64_t limit, std::int64_t origin, double scale)
{
    std::int64_t low = std::numeric_limits<std::int32_t>::min();
    std::int64_t high = std::numeric_limits<std::int32_t>::max();
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (DevicePosition(middle, origin, scale) >= limit)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The largest 32-bit layout position whose device position is at or before
// `limit`, or the smallest where none is.
std::int64_t LastAtOrBefore(std::int64_t limit, std::int64_t origin, double scale)
{
    std::int64_t low = std::numeric_limits<std::int32_t>::min();
    std::int64_t high = std::numeric_limits<std::int32_t>::max();
    while (low < high) {
        const std::int64_t middle = high - (high - low) / 2;
        if (DevicePosition(middle, origin, scale) <= limit)
            low = middle;
        else
            high = middle - 1;
    }
    return high;
}

std::int32_t FitAxis(std::int64_t start, std::int64_t length, std::int64_t frameNear, std::int64_t frameFar,
    std::int64_t availableStart, std::int64_t availableLength, std::int64_t origin, double scale)
{
    // Only whole device pixels inside the area Qt reports are taken: its
    // layout pixels may end half-way through a device pixel.
    const auto near = origin + RoundedToDevice(std::ceil(double(availableStart - origin) * scale));
    const auto far = origin + RoundedToDevice(std::floor(double(availableStart + availableLength - origin) * scale));
    const std::int64_t lowest = FirstAtOrAfter(near + frameNear, origin, scale);
    const std::int64_t highest = LastAtOrBefore(far - DeviceLength(length, scale) - frameFar, origin, scale);
    // The near edge wins where the window is larger than the area.
    return SaturatedInt32(std::max(lowest, std::min(start, highest)));
}

} // namespace

bool IsUsableScale(double scale)
{
    return std::isfinite(scale) && scale > 0;
}

TPoint FitOnScreen(const TBounds& client, const TFrameExtents& frame, const TScreenArea& screen)
{
    const TBounds& area = screen.Available;
    if (!IsUsableScale(screen.Scale) || area.Width < 1 || area.Height < 1)
        return { client.Left, client.Top };
    return {
        FitAxis(client.Left, client.Width, frame.Left, frame.Right, area.Left, area.Width, screen.Origin.x,
            screen.Scale),
        FitAxis(client.Top, client.Height, frame.Top, frame.Bottom, area.Top, area.Height, screen.Origin.y,
            screen.Scale),
    };
}
