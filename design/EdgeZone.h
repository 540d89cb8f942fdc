// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's placed controls in Edit mode: the edge zones under the grips.
#pragma once

#include "platform/logic/Cursors.h"

#include <cstdint>

// The grip bands of a placed control, which resize it, are measured with
// this one value, but all four tests are strict: the left and top bands are
// GripBorder pixels wide (0 to GripBorder - 1), the right and bottom bands
// one pixel less (Width - GripBorder + 1 to Width - 1, and so for Height).
constexpr std::int32_t GripBorder = 4;

// Listed in the order ClassifyEdgeZone tests them: corners, edges, inside.
enum class EdgeZone {
    TopLeft,
    BottomRight,
    BottomLeft,
    TopRight,
    Left,
    Right,
    Top,
    Bottom,
    Inside
};

// Total over all signed 32-bit inputs. X and Y are in the control's own
// pixels; Width and Height are its bounds, zero and negative included.
EdgeZone ClassifyEdgeZone(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height);

TCursor EdgeZoneCursor(EdgeZone zone);

// The interactive move or resize a press in the zone starts, as a
// system-command code: SC_SIZE plus the zone's edge value to size,
// SC_MOVE_BY_CAPTION to move.
std::uint16_t EdgeZoneCommand(EdgeZone zone);
