// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/KeyInput.h"

#include "platform/kernel/CallSlot.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <functional>

// Turns a Qt key press into a virtual-key code and a shift state for a key slot, whose handler
// takes the key by setting the code to zero.
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers)
{
    TShiftState state;
    state.setFlag(ssShift, modifiers.testFlag(Qt::ShiftModifier));
    state.setFlag(ssAlt, modifiers.testFlag(Qt::AltModifier));
    state.setFlag(ssCtrl, modifiers.testFlag(Qt::ControlModifier));
    return state;
}

WORD ToVirtualKey(const QKeyEvent& event)
{
    // The key alone: its modifiers go into the shift state.
    return VirtualKeyNamed(QKeySequence(event.key()).toString(QKeySequence::PortableText).toStdString());
}

bool CallKeySlot(const QKeyEvent& event, TObject* sender, const TKeyEvent& onKeyDown)
{
    WORD key = ToVirtualKey(event);
    // A key without a code must stop here, or its zero would read below as taken by the handler.
    if (!onKeyDown || key == 0)
        return false;
    // CallSlot takes its arguments by value; without std::ref the handler would zero a copy.
    CallSlot(onKeyDown, sender, std::ref(key), ToShiftState(event.modifiers()));
    return key == 0;
}
