// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/SizingDirections.h"

#include <cstdint>
#include <optional>

// Bounds as a control stores them: signed, extents possibly negative.
struct TBounds {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    friend bool operator==(const TBounds&, const TBounds&) = default;
};

// The edges a system command moves: SC_MOVE with any hit-test code in its
// low four bits moves the whole control, SC_SIZE plus an edge value sizes
// it from one edge or corner. Other codes start no gesture.
std::optional<TDraggedEdges> DraggedEdgesOf(std::uint32_t command);

// The bounds after the pointer has travelled (dx, dy) since the gesture
// began. Edges that are not dragged stay where they were; a dragged edge
// stops at the opposite one, so no extent shrinks below zero (or below
// where it started, if it started negative). Results saturate to 32 bits.
TBounds DraggedBounds(const TBounds& start, const TDraggedEdges& edges, std::int64_t dx, std::int64_t dy);
