// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/ControlInput.h"

#include "platform/controls/TControl.h"
#include "platform/kernel/MouseInput.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

TControlInput::TControlInput(TControl* control)
    : m_control(control)
{
}

bool TControlInput::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Qt follows a right press with a context-menu event whether or not the
    // press was taken; a press the grips take is theirs alone.
    if (type == QEvent::ContextMenu) {
        if (!m_control->OnMouseDown || static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse)
            return false;
        event->accept();
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;

    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* control = m_control->Handle();
    auto* receiver = static_cast<QWidget*>(watched);
    const QPointF position = receiver == control ? mouse->position() : receiver->mapTo(control, mouse->position());
    const TPoint at = m_control->ToControlPixels(ToClientPoint(position));
    if (!CallMouseSlot(*mouse, m_control->AsObject(), at, m_control->OnMouseDown, m_control->OnMouseMove,
            m_control->OnMouseUp))
        return false;
    event->accept();
    return true;
}
