// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>

class QObject;
class QPainter;
class QRegion;
class QWidget;
class TFocusRectLayer;
struct TControlInspector;

// How a control's pixels come to be, and where the focus rectangles drawn
// on it stand. Every paint fills the background first, so nothing the
// parent draws beneath shows through.
class TControlPainting {
public:
    enum class TStrategy : std::uint8_t {
        // The widget paints all of its client area in its own paint, with
        // no inner widget on top: background, face and focus rectangles
        // with the one painter, which costs each step of a move or a
        // resize no more painters than a bare Qt widget's.
        Whole,
        // Inner widgets (a viewport, scroll bars) cover parts of it: the
        // background is filled before the widget's paint, and focus
        // rectangles stand on a see-through sheet over it and them, which
        // Qt repaints too at every step of a move or a resize.
        UnderInnerWidgets,
    };

    explicit TControlPainting(TStrategy strategy);
    TControlPainting(const TControlPainting&) = delete;
    TControlPainting& operator=(const TControlPainting&) = delete;
    ~TControlPainting();

    // The filter for the control's own widget: it feeds the slots, and
    // fills the background first where the widget's paint does not.
    QObject* InputFilter() const;

    // The surface that focus rectangles drawn on `control` stand on, made
    // when first asked for.
    TFocusRectLayer* FocusRectLayer(QWidget* control);

    // What a control painted whole paints before its face and after it.
    static void PaintBeneathFace(QPainter& painter, const QWidget* control, const QRegion& region);
    void PaintAboveFace(QPainter& painter, const QRegion& region) const;

private:
    // Read by the tests alone, through this door.
    friend struct TControlInspector;

    // Made at the first focus rectangle of a control that paints its own.
    std::unique_ptr<TFocusRectLayer> m_ownFocusRects;
    TStrategy m_strategy;
};
