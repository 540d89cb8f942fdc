// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include <cstdint>

// The band and the gesture need floor of their own: a press on a control
// would start a grip instead of a band, and anything under the moving
// outline repaints with it, whatever the count of the rest.
inline const QRect BandArea(10, 72, 250, 170);
inline const QRect GestureArea(290, 72, 170, 170);
inline const QRect KeepFree = BandArea.united(GestureArea).adjusted(-4, -4, 4, 4);
inline constexpr int SurfaceTop = 62;

// Small controls strewn deterministically over the surface outside the free areas.
inline QRect SpreadBounds(int index, QSize surface)
{
    std::uint32_t state = 2654435761u * std::uint32_t(index + 1);
    for (;;) {
        state = state * 1664525u + 1013904223u;
        const int x = int((state >> 8) % std::uint32_t(surface.width() - 30));
        state = state * 1664525u + 1013904223u;
        const int y = SurfaceTop + int((state >> 8) % std::uint32_t(surface.height() - SurfaceTop - 16));
        const QRect bounds(x, y, 28, 14);
        if (!bounds.intersects(KeepFree))
            return bounds;
    }
}

// The corner of the band at a step: it walks a lattice, so every step changes the band.
inline QPoint BandCorner(std::int64_t step)
{
    return QPoint(BandArea.left() + 120 + int(step % 13) * 9, BandArea.top() + 80 + int(step % 11) * 7);
}
