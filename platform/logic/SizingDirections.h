// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Cursors.h"

#include <array>
#include <cstdint>
#include <optional>

// The system command that runs an interactive move or resize, its numbers,
// and the eight directions a control is sized in: the one place that
// encodes the command word and decodes it.

// Which edges an interactive gesture drags; all four for a move.
struct TDraggedEdges {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
    friend bool operator==(const TDraggedEdges&, const TDraggedEdges&) = default;
};

// The message that carries a system command.
constexpr unsigned WM_SYSCOMMAND = 0x0112;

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
// edges it drags, the pointer that shows it, and the command that starts it.
struct TSizingDirection {
    std::uint32_t Edge;
    TDraggedEdges Dragged;
    TCursor Cursor;
    constexpr std::uint32_t Command() const { return SC_SIZE + Edge; }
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

// The gesture a command starts: sizing in one direction, or a move.
struct TSizeMoveCommand {
    // The direction a size command sizes in; none for a move.
    const TSizingDirection* Sizing = nullptr;

    constexpr TDraggedEdges Dragged() const
    {
        return Sizing ? Sizing->Dragged : TDraggedEdges { .Left = true, .Top = true, .Right = true, .Bottom = true };
    }
    friend bool operator==(const TSizeMoveCommand&, const TSizeMoveCommand&) = default;
};

// SC_MOVE with any hit-test code in its low four bits moves the whole
// control; SC_SIZE plus an edge value sizes it in that edge's direction.
// Other codes start no gesture.
constexpr std::optional<TSizeMoveCommand> DecodeSizeMoveCommand(std::uint32_t command)
{
    // The low four bits carry the hit-test code or the edge value.
    constexpr std::uint32_t commandBits = ~std::uint32_t { 0xF };
    if ((command & commandBits) == SC_MOVE)
        return TSizeMoveCommand {};
    if ((command & commandBits) != SC_SIZE)
        return std::nullopt;
    if (const TSizingDirection* direction = SizingDirectionOfEdge(command - SC_SIZE))
        return TSizeMoveCommand { direction };
    return std::nullopt;
}
