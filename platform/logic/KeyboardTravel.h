// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"
#include "platform/logic/SizingDirections.h"

#include <cstdint>

// What the arrow keys do where the keyboard stands in for the pointer: the
// band's corners and a control's gesture travel by steps, held on the
// window's pixels as the pointer is, and a resize picks its edges first.

enum class TArrow : std::uint8_t {
    Left,
    Right,
    Up,
    Down
};

// Pixels one arrow press travels: one for the last pixel, ten to cross a
// window in a few dozen presses.
constexpr int SmallKeyStep = 1;
constexpr int LargeKeyStep = 10;

constexpr bool IsHorizontal(TArrow arrow)
{
    return arrow == TArrow::Left || arrow == TArrow::Right;
}

// -1 towards the left or the top, +1 towards the right or the bottom.
constexpr int SignOf(TArrow arrow)
{
    return arrow == TArrow::Left || arrow == TArrow::Up ? -1 : 1;
}

// A spot on one axis that arrow presses move: it stays within First to
// Last as the pointer of a gesture stays on the client area, so a press
// against the edge goes nowhere and the next one away from it comes off
// at once. A spot that starts outside is held at the nearest position
// inside, and a reach without positions holds it at First.
class TKeyAxis {
public:
    TKeyAxis(std::int64_t start, std::int64_t first, std::int64_t last);

    void Step(std::int64_t by);
    std::int64_t Position() const { return m_position; }
    // How far it has come from where it was first held.
    std::int64_t Travel() const { return m_position - m_start; }

private:
    std::int64_t m_first;
    std::int64_t m_last;
    std::int64_t m_start;
    std::int64_t m_position;
};

// A resize from the keyboard names its edges with the first arrows, one
// for each axis: the first arrow along an axis picks the edge on its side
// and moves nothing; every later arrow along that axis moves the picked
// edge. Right then Down makes it the bottom-right corner. Says whether the
// arrow picked an edge.
bool PickEdge(TDraggedEdges& edges, TArrow arrow);

// Where the spot a keyboard gesture holds starts along one axis: on the
// dragged edge, or midway for a move, which drags both.
std::int64_t HeldAlong(std::int32_t near, std::int32_t extent, bool nearDragged, bool farDragged);
