// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's keys in Edit mode: each goes to the handler of what has the focus.
#include "app/TForm1.h"
#include "design/ControlKind.h"
#include "design/PlacementState.h"
#include "platform/controls/TControl.h"

// The keys a focused widget leaves come here: a placed control's to the
// grips (Grips.cpp), a palette item's to the band (RubberBand.cpp).
void TForm1::FormKeyDown(TObject*, WORD& Key, TShiftState Shift)
{
    if (ModeOf(*Rdg_Mode) == dmUse)
        return;
    // A placed control's own keys it has taken already; the grips' it leaves.
    if (auto* Control = dynamic_cast<TControl*>(ActiveControl()))
        ControlKeyDown(Control->AsObject(), Key, Shift);
    else if (TRadioButton* item = FocusedPaletteButton(*this))
        PaletteItemKeyDown(item, Key, Shift);
}
