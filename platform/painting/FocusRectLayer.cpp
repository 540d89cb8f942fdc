// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/painting/FocusRectLayer.h"

#include "platform/kernel/SaturatedExtent.h"
#include "platform/painting/GuiThreadFill.h"

#include <QBrush>
#include <QPainter>
#include <QWidget>

#include <algorithm>

TFocusRectLayer::TFocusRectLayer(QWidget* surface)
    : m_surface(surface)
{
}

void TFocusRectLayer::Toggle(const TRect& rect)
{
    const qsizetype index = m_standing.indexOf(rect);
    if (index >= 0)
        m_standing.remove(index);
    else
        m_standing.append(rect);
    const QRegion outline = Outline(rect, SaturatedSizeOf(*m_surface));
    if (!outline.isEmpty())
        m_surface->update(outline);
}

QVarLengthArray<QRect, 4> TFocusRectLayer::Sides(const TRect& rect, QSize surfaceSize)
{
    // Edges beyond the surface are pulled in to just outside it, which keeps
    // every visible pixel where it was and all arithmetic far from overflow.
    const auto clampX = [&](std::int64_t x) { return static_cast<int>(std::clamp<std::int64_t>(x, -2, surfaceSize.width() + 2)); };
    const auto clampY = [&](std::int64_t y) { return static_cast<int>(std::clamp<std::int64_t>(y, -2, surfaceSize.height() + 2)); };
    const int left = clampX(std::min(rect.Left, rect.Right));
    const int right = clampX(std::max(rect.Left, rect.Right));
    const int top = clampY(std::min(rect.Top, rect.Bottom));
    const int bottom = clampY(std::max(rect.Top, rect.Bottom));
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return {};
    // No pixel twice: a second inversion would take the first away.
    QVarLengthArray<QRect, 4> sides { QRect(left, top, width, 1) };
    if (height > 1)
        sides.append(QRect(left, bottom - 1, width, 1));
    if (height > 2) {
        sides.append(QRect(left, top + 1, 1, height - 2));
        if (width > 1)
            sides.append(QRect(right - 1, top + 1, 1, height - 2));
    }
    return sides;
}

QRegion TFocusRectLayer::Outline(const TRect& rect, QSize surfaceSize)
{
    QRegion outline;
    for (const QRect& side : Sides(rect, surfaceSize))
        outline += side;
    return outline & QRect(QPoint(0, 0), surfaceSize);
}

void TFocusRectLayer::Paint(QPainter& painter, const QRegion& visible) const
{
    if (m_standing.isEmpty())
        return;
    // Drawn at every step of a drag: the painter's state is put back by hand
    // and the sides are filled as they are, clipped by the paint's own clip,
    // which costs a fraction of saving the whole state or cutting regions.
    const QPainter::CompositionMode mode = painter.compositionMode();
    const QPoint origin = painter.brushOrigin();
    // Difference with white inverts exactly, so two drawings of one
    // rectangle, or two rectangles crossing, cancel pixel for pixel.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setBrushOrigin(0, 0);
    static const QBrush dots(Qt::white, Qt::Dense4Pattern);
    const QRect within = visible.boundingRect();
    for (const TRect& rect : m_standing) {
        for (const QRect& side : Sides(rect, SaturatedSizeOf(*m_surface))) {
            if (side.intersects(within))
                FillOnGuiThread(painter, side & within, dots);
        }
    }
    painter.setBrushOrigin(origin);
    painter.setCompositionMode(mode);
}
