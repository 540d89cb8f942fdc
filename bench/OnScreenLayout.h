// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "bench/SpreadControls.h"

#include <QRect>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

// What the on-screen benchmark and its plain Qt window share: where the
// controls are, in the order they are made, and where the gestures grip.

// A user starts a band only on free surface, so no control may cover the
// press point of one placed after it. Placed from the bottom row up and
// right to left along a row, no earlier control covers a later one's
// top-left corner; a corner already taken is skipped for the same reason.
inline std::vector<QRect> PlacedInOrder(int count, QSize surface)
{
    std::vector<QRect> placed;
    std::set<std::pair<int, int>> corners;
    for (int index = 0; int(placed.size()) < count; ++index) {
        const QRect bounds = SpreadBounds(index, surface);
        if (corners.insert({ bounds.top(), bounds.left() }).second)
            placed.push_back(bounds);
    }
    std::sort(placed.begin(), placed.end(), [](QRect a, QRect b) {
        return std::pair(a.top(), a.left()) > std::pair(b.top(), b.left());
    });
    return placed;
}

// The control that is moved and resized, placed after all the others.
inline const QRect GestureBounds(GestureArea.center() - QPoint(40, 20), QSize(80, 40));
inline const QPoint MoveGrip(40, 20);
// Inside the grip border at the bottom-right corner.
inline const QPoint ResizeGrip(78, 38);

// Spots for the placements that are timed, in the band's area once the
// band is done with it: one row of the lattice for each block, from the
// bottom row up and right to left, for the same reason as above.
inline constexpr int PlacementsPerBlock = 20;
inline constexpr int PlacementRows = 13;
inline QRect PlacementSpot(int block, int index)
{
    const int row = PlacementRows - 1 - block;
    const int column = PlacementsPerBlock - 1 - index;
    return QRect(BandArea.left() + 2 + column * 10, BandArea.top() + 2 + row * 12, 28, 14);
}
