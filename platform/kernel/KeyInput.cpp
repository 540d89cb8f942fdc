// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/KeyInput.h"

#include "platform/kernel/CallSlot.h"

#include <QKeyEvent>

#include <functional>

WORD ToVirtualKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_F6:
        return VK_F6;
    case Qt::Key_F7:
        return VK_F7;
    case Qt::Key_F8:
        return VK_F8;
    default:
        return 0;
    }
}

bool CallKeySlot(const QKeyEvent& event, TObject* sender, const TKeyEvent& onKeyDown)
{
    WORD key = ToVirtualKey(event);
    if (!onKeyDown || key == 0)
        return false;
    TShiftState shift;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    shift.setFlag(ssShift, modifiers.testFlag(Qt::ShiftModifier));
    shift.setFlag(ssAlt, modifiers.testFlag(Qt::AltModifier));
    shift.setFlag(ssCtrl, modifiers.testFlag(Qt::ControlModifier));
    CallSlot(onKeyDown, sender, std::ref(key), shift);
    return key == 0;
}
