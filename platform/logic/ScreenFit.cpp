// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace {

// Qt maps a layout position to the device from the screen's origin and a
// length on its own, each rounded half away from zero.
std::int64_t DevicePosition(std::int64_t position, std::int64_t origin, double scale)
{
    return origin + std::llround(double(position - origin) * scale);
}

std::int64_t DeviceLength(std::int64_t length, double scale)
{
    return std::llround(double(length) * scale);
}

// The smallest layout position whose device position is at or past `limit`.
std::int64_t FirstAtOrAfter(std::int64_t limit, std::int64_t origin, double scale)
{
    auto position = origin + std::int64_t(std::floor(double(limit - origin) / scale));
    while (DevicePosition(position, origin, scale) < limit)
        ++position;
    while (DevicePosition(position - 1, origin, scale) >= limit)
        --position;
    return position;
}

// The largest layout position whose device position is at or before `limit`.
std::int64_t LastAtOrBefore(std::int64_t limit, std::int64_t origin, double scale)
{
    auto position = origin + std::int64_t(std::ceil(double(limit - origin) / scale));
    while (DevicePosition(position, origin, scale) > limit)
        --position;
    while (DevicePosition(position + 1, origin, scale) <= limit)
        ++position;
    return position;
}

std::int32_t FitAxis(std::int64_t start, std::int64_t length, std::int64_t frameNear, std::int64_t frameFar,
    std::int64_t availableStart, std::int64_t availableLength, std::int64_t origin, double scale)
{
    // Only whole device pixels inside the area Qt reports are taken: its
    // layout pixels may end half-way through a device pixel.
    const auto near = origin + std::int64_t(std::ceil(double(availableStart - origin) * scale));
    const auto far = origin + std::int64_t(std::floor(double(availableStart + availableLength - origin) * scale));
    const std::int64_t lowest = FirstAtOrAfter(near + frameNear, origin, scale);
    const std::int64_t highest = LastAtOrBefore(far - DeviceLength(length, scale) - frameFar, origin, scale);
    // The near edge wins where the window is larger than the area.
    return std::int32_t(std::max(lowest, std::min(start, highest)));
}

} // namespace

TPoint FitOnScreen(const TBounds& client, const TFrameExtents& frame, const TScreenArea& screen)
{
    const TBounds& area = screen.Available;
    return {
        FitAxis(client.Left, client.Width, frame.Left, frame.Right, area.Left, area.Width, screen.Origin.x,
            screen.Scale),
        FitAxis(client.Top, client.Height, frame.Top, frame.Bottom, area.Top, area.Height, screen.Origin.y,
            screen.Scale),
    };
}
