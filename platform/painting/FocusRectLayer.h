// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/Types.h"

#include <QList>
#include <QRegion>
#include <QVarLengthArray>

class QPainter;
class QWidget;

// The inverting focus rectangle, modelled: Qt only draws in paint events,
// so the surface keeps the rectangles that stand on it with inverting
// parity and paints them over its own content on every repaint. Drawing a
// rectangle that stands takes it away; drawing any other adds it. Each draw
// repaints that rectangle's outline and nothing else.
class TFocusRectLayer {
public:
    explicit TFocusRectLayer(QWidget* surface);

    void Toggle(const TRect& rect);
    const QList<TRect>& Standing() const { return m_standing; }
    // Paints the standing rectangles as far as the painter's clip lets
    // them: a paint event's, whose region `visible` is.
    void Paint(QPainter& painter, const QRegion& visible) const;

    // The pixels a rectangle's dotted outline covers on a surface of the
    // given size; rectangles are drawn like their normalised form.
    static QRegion Outline(const TRect& rect, QSize surfaceSize);

private:
    // The outline as rectangles that share no pixel, clamped near the
    // surface but not cut to it.
    static QVarLengthArray<QRect, 4> Sides(const TRect& rect, QSize surfaceSize);

    QWidget* m_surface;
    QList<TRect> m_standing;
};
