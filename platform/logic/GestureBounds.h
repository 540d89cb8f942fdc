// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"
#include "platform/logic/SizingDirections.h"

#include <cstdint>

// The bounds after the pointer has travelled (dx, dy) since the gesture
// began. Edges that are not dragged stay where they were; a dragged edge
// stops at the opposite one, so no extent shrinks below zero (or below
// where it started, if it started negative). Results saturate to 32 bits.
TBounds DraggedBounds(const TBounds& start, const TDraggedEdges& edges, std::int64_t dx, std::int64_t dy);
