// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/TEvent.h"
#include "platform/logic/Cursors.h"

#include <QCursor>
#include <QList>

#include <cstdint>
#include <memory>
#include <optional>

class QPainter;
class QRegion;
class QWidget;
class TComponent;
class TFocusRectLayer;

// What every placeable control adds to its Qt widget: signed bounds stored
// exactly as set, an owner, a parent, event slots and a pointer shape.
// Mouse events of the widget and of its inner widgets (a scroll area's
// viewport and scroll bars) reach the slots in the control's own pixels;
// an event a slot takes is not also handled by the widget itself, so a
// button pressed for the grips does not click.
class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    // Controls are kept in slabs of their own, one after another in the
    // order they are made. Qt reads each child's object at every walk of
    // its parent's children, and each step of a drag walks them all; cut
    // from the heap among everything else a placement allocates, the
    // objects lie kilobytes apart, often on pages of their own, and a step
    // among thousands of controls costs a fifth more. A class larger than
    // a block comes from the heap.
    static constexpr std::size_t BlockSize = 256;
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnClick;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    void SetBounds(int left, int top, int width, int height);

    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor value);

    QWidget* Parent() const;
    void SetParent(QWidget* parent);

    // The client area as Qt shows it: (0, 0) to the shown size, which is
    // the control's size unless the control reaches far beyond its parent.
    TRect ClientRect() const;

    // Qt is given only the part of the control that can show on its
    // parent (a little more, so a cut edge looks cut); this recomputes it.
    void UpdateShownGeometry();
    // A position in the shown widget's pixels, in the control's own.
    TPoint ToControlPixels(TPoint shown) const;

    QWidget* Handle() const { return m_widget; }
    TObject* AsObject() const;

    // Among how many of the widgets Qt looks at to carry a moved opaque
    // widget's pixels (the children of its parent, and of each ancestor's
    // parent) a move of this kind still costs less with the control
    // opaque: where that walk costs what painting the control again at
    // each step does, as bench/opaque_move.cpp measures it.
    virtual qsizetype OpaqueMoveLimit() const = 0;

    // The surface that focus rectangles drawn on the control stand on,
    // made when first asked for.
    TFocusRectLayer* FocusRectLayer();
    // Those standing now; a control never drawn on has none.
    QList<TRect> StandingFocusRects() const;

protected:
    // How a control's pixels come to be. Every paint fills the background
    // first, so nothing the parent draws beneath shows through.
    enum class TPainting : std::uint8_t {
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

    TControl(TComponent* Owner, QWidget* widget, TPainting painting);

    // What a control painted whole paints before its face and after it.
    void PaintBeneathFace(QPainter& painter, const QRegion& region) const;
    void PaintAboveFace(QPainter& painter, const QRegion& region) const;

    // The Qt parent a control's widget is made with: its owner's widget,
    // where it waits hidden until SetParent, which with the usual parent,
    // the owner itself, costs Qt nothing more. A widget made without a Qt
    // parent is built as a window: Qt gives it a window's extra data, which
    // it keeps, and every walk of the children it later joins reads that
    // data for it.
    static QWidget* MadeIn(TComponent* Owner);

private:
    struct InnerWidget {
        QWidget* widget;
        std::optional<QCursor> ownCursor;
    };

    QWidget* m_widget;
    // Made at the first focus rectangle of a control that paints its own.
    std::unique_ptr<TFocusRectLayer> m_ownFocusRects;
    // Filled when a shape is first set over the control.
    QList<InnerWidget> m_inner;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    TCursor m_cursor = crDefault;
    // Given a parent by SetParent: until then it waits in its owner.
    bool m_parented = false;
    TPainting m_painting;
    // Where the shown widget starts, in the control's own pixels.
    std::int64_t m_shownOffsetX = 0;
    std::int64_t m_shownOffsetY = 0;
};
