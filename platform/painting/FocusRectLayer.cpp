// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/painting/FocusRectLayer.h"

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
    const QRegion outline = Outline(rect, m_surface->size());
    if (!outline.isEmpty())
        m_surface->update(outline);
}

QRegion TFocusRectLayer::Outline(const TRect& rect, QSize surfaceSize)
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
    QRegion outline(left, top, width, 1);
    outline += QRect(left, bottom - 1, width, 1);
    outline += QRect(left, top, 1, height);
    outline += QRect(right - 1, top, 1, height);
    return outline & QRect(QPoint(0, 0), surfaceSize);
}

void TFocusRectLayer::Paint(QPainter& painter, const QRegion& visible) const
{
    if (m_standing.isEmpty())
        return;
    painter.save();
    // Difference with white inverts exactly, so two drawings of one
    // rectangle, or two rectangles crossing, cancel pixel for pixel.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setBrushOrigin(0, 0);
    const QBrush dots(Qt::white, Qt::Dense4Pattern);
    for (const TRect& rect : m_standing) {
        const QRegion outline = Outline(rect, m_surface->size()) & visible;
        for (const QRect& run : outline)
            FillOnGuiThread(painter, run, dots);
    }
    painter.restore();
}
