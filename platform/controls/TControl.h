// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/ControlPainting.h"
#include "platform/controls/InnerWidgetCursors.h"
#include "platform/kernel/TEvent.h"
#include "platform/logic/Cursors.h"

#include <Qt>

#include <cstdint>

class QPainter;
class QString;
class QRegion;
class QWidget;
class TComponent;
class TFocusRectLayer;
struct TControlInspector;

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

    // What a screen reader calls the control; its bounds it is told of
    // whenever they change, in the description, as `SetDescribed` says.
    void SetAccessibleName(const QString& name);
    enum class TDescribed : std::uint8_t {
        // As any control is, to someone using the form.
        Nothing,
        // Being designed: the keys that move and size it follow.
        BoundsAndKeys,
        // As it was, while a gesture from the keys says each step itself: a
        // reader may speak a change of the description it is on, and the
        // step would be heard twice.
        Held
    };
    void SetDescribed(TDescribed described);
    // Tells a screen reader the control anew, as `SetDescribed` says; what
    // changes while none listens is told when one starts to.
    void Describe();
    // Reached by Tab whatever its kind: Qt gives a group box no keyboard
    // focus of its own. Unset, it takes the focus as Qt gives it.
    void SetReachableByTab(bool reachable);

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

protected:
    using TPainting = TControlPainting::TStrategy;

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
    // Which focus rectangles stand on a control is read by the tests alone,
    // through this door.
    friend struct TControlInspector;

    // Shown anew and told to a screen reader; a parent's resize only shows
    // it anew, the bounds being the same.
    void BoundsChanged();

    QWidget* m_widget;
    TControlPainting m_painting;
    // Given a parent by SetParent: until then it waits in its owner.
    bool m_parented = false;
    // Qt's focus policy of the kind, which Tab reachability adds to.
    Qt::FocusPolicy m_ownFocusPolicy;
    TDescribed m_described = TDescribed::BoundsAndKeys;
    TCursor m_cursor = crDefault;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    // Where the shown widget starts, in the control's own pixels.
    std::int64_t m_shownOffsetX = 0;
    std::int64_t m_shownOffsetY = 0;
    TInnerWidgetCursors m_innerCursors;
};
