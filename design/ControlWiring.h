// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's placed controls: the slots each mode gives them.
#pragma once

#include "design/PlacementState.h"

class TControl;
class TForm1;
struct ControlKind;

// Gives a placed control the slots `mode` means for its kind: in Edit mode
// the three grip handlers, a place in the Tab order for the keys that
// move and size it, and no click handler; in Use mode no mouse handlers,
// the focus as Qt gives it, the message on click for a kind that answers
// clicks, and the default pointer. Placement and the mode switch both
// wire through here.
void WireForMode(TForm1& form, TControl* Control, const ControlKind& kind, DesignMode mode);
