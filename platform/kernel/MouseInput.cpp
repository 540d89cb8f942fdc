// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/MouseInput.h"

#include "platform/kernel/CallSlot.h"
#include "platform/kernel/KeyInput.h"
#include "platform/logic/Saturate.h"

#include <QMouseEvent>

#include <cmath>

// Translates Qt mouse events into slot calls: CallMouseSlot notes the pointer's global position,
// picks the slot by event type and passes on the converted button and shift state with the client
// point it was given. The noted position is shared by all callers and stands until the next one
// replaces it.
TMouseButton ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbOther;
    }
}

TShiftState ToShiftState(const QMouseEvent& event)
{
    TShiftState state = ToShiftState(event.modifiers());
    // On a release Qt has already dropped the released button from this set, so a handler learns
    // of it only from the button argument.
    const Qt::MouseButtons buttons = event.buttons();
    state.setFlag(ssLeft, buttons.testFlag(Qt::LeftButton));
    state.setFlag(ssRight, buttons.testFlag(Qt::RightButton));
    state.setFlag(ssMiddle, buttons.testFlag(Qt::MiddleButton));
    state.setFlag(ssDouble, event.type() == QEvent::MouseButtonDblClick);
    return state;
}

static std::int32_t ToPixel(qreal value)
{
    // Floor, not truncation: -0.5 becomes -1, where a cast would give 0 and move a point outside
    // the edge onto it.
    return std::isnan(value) ? 0 : SaturatedInt32(std::floor(value));
}

TPoint ToClientPoint(QPointF position)
{
    return TPoint { ToPixel(position.x()), ToPixel(position.y()) };
}

bool IsPress(const QMouseEvent& event)
{
    // The second press of a double click arrives as a double-click event.
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

bool CallMouseSlot(const QMouseEvent& event, TObject* sender, TPoint at, const TMouseEvent& onDown,
    const TMouseMoveEvent& onMove, const TMouseEvent& onUp)
{
    // Noted before the slot runs, so a handler calling LastMessagePos gets this event's position,
    // and noted even when the slot is empty.
    NoteMessagePos(event.globalPosition());
    if (IsPress(event)) {
        if (!onDown)
            return false;
        CallSlot(onDown, sender, ToMouseButton(event.button()), ToShiftState(event), at.x, at.y);
    } else if (event.type() == QEvent::MouseMove) {
        if (!onMove)
            return false;
        CallSlot(onMove, sender, ToShiftState(event), at.x, at.y);
    } else {
        if (!onUp)
            return false;
        CallSlot(onUp, sender, ToMouseButton(event.button()), ToShiftState(event), at.x, at.y);
    }
    return true;
}

namespace {
QPointF lastMessagePos;
}

void NoteMessagePos(QPointF globalPosition)
{
    lastMessagePos = globalPosition;
}

QPointF LastMessagePos()
{
    return lastMessagePos;
}
