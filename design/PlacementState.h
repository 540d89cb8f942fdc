// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's design surface: the band's anchor and rectangle, and the mode.
#pragma once

#include "platform/kernel/Types.h"

// The rubber band: its anchor, and the rectangle as last drawn. One of each
// for the program, zero until the first press.
extern TPoint StartPoint;
extern TRect FocusRect;

class TRadioGroup;

// The mode is the mode selector's item index, read whenever it is needed.
enum DesignMode {
    dmEdit = 0,
    dmUse = 1
};

// The mode the selector shows: Use above index 0, Edit otherwise.
DesignMode ModeOf(const TRadioGroup& selector);
