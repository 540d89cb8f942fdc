// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/ControlInput.h"

#include "platform/controls/TControl.h"
#include "platform/kernel/MouseInput.h"
#include "platform/painting/OpaqueBackground.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

namespace {

// The control a watched widget belongs to: the control's own widget, or
// the nearest control above one of its inner widgets.
TControl* ControlOf(QObject* watched)
{
    for (QObject* object = watched; object; object = object->parent()) {
        if (auto* control = dynamic_cast<TControl*>(object))
            return control;
    }
    return nullptr;
}

class TControlInput : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TControlInputAndBackground final : public TControlInput {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

bool TControlInput::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ContextMenu && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // Null while the widget is being destroyed, past the control's part of it.
    TControl* control = ControlOf(watched);
    if (!control)
        return false;
    // Qt follows a right press with a context-menu event whether or not the
    // press was taken; a press the grips take is theirs alone.
    if (type == QEvent::ContextMenu) {
        if (!control->OnMouseDown || static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse)
            return false;
        event->accept();
        return true;
    }

    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* handle = control->Handle();
    auto* receiver = static_cast<QWidget*>(watched);
    const QPointF position = receiver == handle ? mouse->position() : receiver->mapTo(handle, mouse->position());
    const TPoint at = control->ToControlPixels(ToClientPoint(position));
    if (!CallMouseSlot(
            *mouse, control->AsObject(), at, control->OnMouseDown, control->OnMouseMove, control->OnMouseUp))
        return false;
    event->accept();
    return true;
}

bool TControlInputAndBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        PaintBackground(static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    return TControlInput::eventFilter(watched, event);
}

} // namespace

QObject* ControlInput()
{
    static TControlInput input;
    return &input;
}

QObject* ControlInputAndBackground()
{
    static TControlInputAndBackground input;
    return &input;
}
