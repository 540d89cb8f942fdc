// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's placed controls in Edit mode: the edge zones under the grips.
#include "design/EdgeZone.h"

#include "platform/logic/SizingDirections.h"

#include <array>
#include <cstddef>

namespace {

// The direction each zone sizes in, indexed by EdgeZone; the entries must
// stay in the enum's order. Inside sizes in none: a press there moves.
constexpr std::array<const TSizingDirection*, 9> ZoneDirections { {
    SizingDirectionOfEdge(WMSZ_TOPLEFT),
    SizingDirectionOfEdge(WMSZ_BOTTOMRIGHT),
    SizingDirectionOfEdge(WMSZ_BOTTOMLEFT),
    SizingDirectionOfEdge(WMSZ_TOPRIGHT),
    SizingDirectionOfEdge(WMSZ_LEFT),
    SizingDirectionOfEdge(WMSZ_RIGHT),
    SizingDirectionOfEdge(WMSZ_TOP),
    SizingDirectionOfEdge(WMSZ_BOTTOM),
    nullptr,
} };
static_assert(ZoneDirections.size() == static_cast<std::size_t>(EdgeZone::Inside) + 1);

const TSizingDirection* DirectionOf(EdgeZone zone)
{
    return ZoneDirections[static_cast<std::size_t>(zone)];
}

} // namespace

EdgeZone ClassifyEdgeZone(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height)
{
    // Width - GripBorder falls below the 32-bit range for the most negative sizes.
    const bool left = X < GripBorder;
    const bool right = std::int64_t { X } > std::int64_t { Width } - GripBorder;
    const bool top = Y < GripBorder;
    const bool bottom = std::int64_t { Y } > std::int64_t { Height } - GripBorder;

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
    const TSizingDirection* direction = DirectionOf(zone);
    return direction ? direction->Cursor : crDefault;
}

std::uint16_t EdgeZoneCommand(EdgeZone zone)
{
    const TSizingDirection* direction = DirectionOf(zone);
    return static_cast<std::uint16_t>(direction ? direction->Command() : SC_MOVE_BY_CAPTION);
}
