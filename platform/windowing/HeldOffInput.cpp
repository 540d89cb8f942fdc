// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/HeldOffInput.h"

bool IsHeldOffInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Qt asks the focus about a key's shortcut before the key reaches it.
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    // Qt follows a right press with a request for a context menu whether
    // or not the press was taken, and on X11 the Menu key with one whether
    // or not the key was; held off with them, it opens no menu on a memo,
    // which as a popup would end the loop as the input lost.
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}
