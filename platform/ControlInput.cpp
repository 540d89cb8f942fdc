// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/ControlInput.h"

#include "platform/MouseInput.h"
#include "platform/TControl.h"

#include <QMouseEvent>
#include <QWidget>

// Passes the mouse events of one control to its OnMouseDown, OnMouseMove and OnMouseUp slots.
// While the matching slot is empty, the event goes on to the widget as usual. Once a slot has run,
// the event ends here.
TControlInput::TControlInput(TControl* control)
    : m_control(control)
{
}

bool TControlInput::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;

    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* control = m_control->Handle();
    auto* receiver = static_cast<QWidget*>(watched);
    // Inner widgets report positions relative to themselves: 3, 4 in one placed at 10, 20 becomes
    // 13, 24 in the control.
    const QPointF position = receiver == control ? mouse->position() : receiver->mapTo(control, mouse->position());
    const TPoint at = ToClientPoint(position);
    TObject* sender = m_control->AsObject();
    // Noted before the slot runs, so a handler asking for the last message position gets this
    // event's, not the one before.
    NoteMessagePos(mouse->globalPosition());

    // Copies: a handler may reassign the very slot it runs from.
    if (IsPress(*mouse)) {
        const TMouseEvent slot = m_control->OnMouseDown;
        if (!slot)
            return false;
        slot(sender, ToMouseButton(mouse->button()), ToShiftState(*mouse), at.x, at.y);
    } else if (type == QEvent::MouseMove) {
        const TMouseMoveEvent slot = m_control->OnMouseMove;
        if (!slot)
            return false;
        slot(sender, ToShiftState(*mouse), at.x, at.y);
    } else {
        const TMouseEvent slot = m_control->OnMouseUp;
        if (!slot)
            return false;
        slot(sender, ToMouseButton(mouse->button()), ToShiftState(*mouse), at.x, at.y);
    }
    event->accept();
    return true;
}
