// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "design/EdgeZone.h"

#include <array>
#include <cstddef>

namespace {

struct ZoneAction {
    TCursor cursor;
    std::uint16_t command;
};

constexpr std::uint16_t SizeCommand = 0xF000;
constexpr std::uint16_t MoveByCaptionCommand = 0xF012;

// Indexed by EdgeZone; the entries must stay in the enum's order.
constexpr std::array<ZoneAction, 9> ZoneActions{{
    {crSizeNWSE, SizeCommand + 4},      // TopLeft
    {crSizeNWSE, SizeCommand + 8},      // BottomRight
    {crSizeNESW, SizeCommand + 7},      // BottomLeft
    {crSizeNESW, SizeCommand + 5},      // TopRight
    {crSizeWE, SizeCommand + 1},        // Left
    {crSizeWE, SizeCommand + 2},        // Right
    {crSizeNS, SizeCommand + 3},        // Top
    {crSizeNS, SizeCommand + 6},        // Bottom
    {crDefault, MoveByCaptionCommand},  // Inside
}};
static_assert(ZoneActions.size() == static_cast<std::size_t>(EdgeZone::Inside) + 1);

const ZoneAction &ActionOf(EdgeZone zone)
{
    return ZoneActions[static_cast<std::size_t>(zone)];
}

} // namespace

EdgeZone ClassifyEdgeZone(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height)
{
    // Width - GripBorder falls below the 32-bit range for the most negative sizes.
    const bool left = X < GripBorder;
    const bool right = std::int64_t{X} > std::int64_t{Width} - GripBorder;
    const bool top = Y < GripBorder;
    const bool bottom = std::int64_t{Y} > std::int64_t{Height} - GripBorder;

    if (left && top)
        return EdgeZone::TopLeft;
    if (right && bottom)
        return EdgeZone::BottomRight;
    if (left && bottom)
        return EdgeZone::BottomLeft;
    if (right && top)
        return EdgeZone::TopRight;
    if (left)
        return EdgeZone::Left;
    if (right)
        return EdgeZone::Right;
    if (top)
        return EdgeZone::Top;
    if (bottom)
        return EdgeZone::Bottom;
    return EdgeZone::Inside;
}

TCursor EdgeZoneCursor(EdgeZone zone)
{
    return ActionOf(zone).cursor;
}

std::uint16_t EdgeZoneCommand(EdgeZone zone)
{
    return ActionOf(zone).command;
}
