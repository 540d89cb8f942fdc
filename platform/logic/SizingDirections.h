// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Cursors.h"

#include <array>
#include <cstdint>

// Which edges an interactive gesture drags; all four for a move.
struct TDraggedEdges {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
    friend bool operator==(const TDraggedEdges&, const TDraggedEdges&) = default;
};

// System commands that start an interactive gesture. A size command is
// SC_SIZE plus the edge value of a direction below.
constexpr std::uint32_t SC_SIZE = 0xF000;
constexpr std::uint32_t SC_MOVE = 0xF010;
// Plain SC_MOVE is the keyboard move, which waits for arrow keys; adding
// the caption hit-test code makes it the move a drag on the caption
// starts, which follows the pointer from where it is.
constexpr std::uint32_t HTCAPTION = 2;
constexpr std::uint32_t SC_MOVE_BY_CAPTION = SC_MOVE + HTCAPTION;

// The edge values, in the order the window system numbers them.
constexpr std::uint32_t WMSZ_LEFT = 1;
constexpr std::uint32_t WMSZ_RIGHT = 2;
constexpr std::uint32_t WMSZ_TOP = 3;
constexpr std::uint32_t WMSZ_TOPLEFT = 4;
constexpr std::uint32_t WMSZ_TOPRIGHT = 5;
constexpr std::uint32_t WMSZ_BOTTOM = 6;
constexpr std::uint32_t WMSZ_BOTTOMLEFT = 7;
constexpr std::uint32_t WMSZ_BOTTOMRIGHT = 8;

// One of the eight directions a control is sized in: its edge value, the
// edges it drags and the pointer that shows it.
struct TSizingDirection {
    std::uint32_t Edge;
    TDraggedEdges Dragged;
    TCursor Cursor;
};

inline constexpr std::array<TSizingDirection, 8> SizingDirections { {
    { WMSZ_LEFT, { .Left = true }, crSizeWE },
    { WMSZ_RIGHT, { .Right = true }, crSizeWE },
    { WMSZ_TOP, { .Top = true }, crSizeNS },
    { WMSZ_TOPLEFT, { .Left = true, .Top = true }, crSizeNWSE },
    { WMSZ_TOPRIGHT, { .Top = true, .Right = true }, crSizeNESW },
    { WMSZ_BOTTOM, { .Bottom = true }, crSizeNS },
    { WMSZ_BOTTOMLEFT, { .Left = true, .Bottom = true }, crSizeNESW },
    { WMSZ_BOTTOMRIGHT, { .Right = true, .Bottom = true }, crSizeNWSE },
} };

// The direction with this edge value, or none.
constexpr const TSizingDirection* SizingDirectionOfEdge(std::uint32_t edge)
{
    for (const TSizingDirection& direction : SizingDirections) {
        if (direction.Edge == edge)
            return &direction;
    }
    return nullptr;
}

// The direction that drags exactly these edges, or none (a move drags all four).
constexpr const TSizingDirection* SizingDirectionDragging(const TDraggedEdges& edges)
{
    for (const TSizingDirection& direction : SizingDirections) {
        if (direction.Dragged == edges)
            return &direction;
    }
    return nullptr;
}
