// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/TEvent.h"
#include "platform/kernel/Types.h"

#include <Qt>

class QKeyEvent;

// The modifier keys held, as the keys' part of a shift state.
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers);

// The virtual-key code of the key pressed, for the keys the program has a
// use for (platform/logic/VirtualKeys.h); 0 for every other key.
WORD ToVirtualKey(const QKeyEvent& event);

// Calls the key slot for a key press with a virtual-key code, and says
// whether the handler took the key, so that nothing else acts on it. A
// press the slot is not called for is not taken.
bool CallKeySlot(const QKeyEvent& event, TObject* sender, const TKeyEvent& onKeyDown);
