// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/MouseInput.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <limits>

// Translates Qt mouse events into the button, shift state and pixel position that handlers take.
// It also keeps the last noted global position, one for the whole program and zero until the first
// event is noted.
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
    TShiftState state;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    state.setFlag(ssShift, modifiers.testFlag(Qt::ShiftModifier));
    state.setFlag(ssAlt, modifiers.testFlag(Qt::AltModifier));
    state.setFlag(ssCtrl, modifiers.testFlag(Qt::ControlModifier));
    // Qt lists the buttons held after the event: a press includes its own button, a release no
    // longer does.
    const Qt::MouseButtons buttons = event.buttons();
    state.setFlag(ssLeft, buttons.testFlag(Qt::LeftButton));
    state.setFlag(ssRight, buttons.testFlag(Qt::RightButton));
    state.setFlag(ssMiddle, buttons.testFlag(Qt::MiddleButton));
    state.setFlag(ssDouble, event.type() == QEvent::MouseButtonDblClick);
    return state;
}

static std::int32_t ToPixel(qreal value)
{
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(value))
        return 0;
    // Floor keeps a point just outside on the outside: -0.5 becomes -1, where a plain cast would
    // give 0. Clamping first keeps the cast within range.
    return static_cast<std::int32_t>(std::clamp(std::floor(value), low, high));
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
