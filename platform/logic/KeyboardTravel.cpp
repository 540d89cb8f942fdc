// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/KeyboardTravel.h"

#include <algorithm>

// Holds a keyboard-driven spot within its range and works out which edges a resize drags and where
// its spot starts. The constructor relies on the members' declaration order: both limits must be
// set before the start is clamped to them.
TKeyAxis::TKeyAxis(std::int64_t start, std::int64_t first, std::int64_t last)
    : m_first(first)
    , m_last(std::max(first, last))
    , m_start(std::clamp(start, m_first, m_last))
    , m_position(m_start)
{
}

void TKeyAxis::Step(std::int64_t by)
{
    // Clamped at each press, so presses against the edge leave nothing to undo.
    m_position = std::clamp(m_position + by, m_first, m_last);
}

bool PickEdge(TDraggedEdges& edges, TArrow arrow)
{
    bool& nearEdge = IsHorizontal(arrow) ? edges.Left : edges.Top;
    bool& farEdge = IsHorizontal(arrow) ? edges.Right : edges.Bottom;
    if (nearEdge || farEdge)
        return false;
    (SignOf(arrow) < 0 ? nearEdge : farEdge) = true;
    return true;
}

std::int64_t HeldAlong(std::int32_t near, std::int32_t extent, bool nearDragged, bool farDragged)
{
    if (nearDragged && !farDragged)
        return near;
    if (farDragged && !nearDragged)
        return std::int64_t { near } + extent;
    // Reached when both edges or neither are dragged. The half truncates towards zero: near 10
    // with extent 5 gives 12, with extent -5 gives 8.
    return std::int64_t { near } + extent / 2;
}
