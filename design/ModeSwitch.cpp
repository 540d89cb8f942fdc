// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's mode selector: the placed controls rewired, and the placed button's message.
#include "app/TForm1.h"
#include "design/ControlKind.h"
#include "design/ControlWiring.h"
#include "design/PlacementState.h"
#include "platform/controls/TControl.h"
#include "platform/kernel/ShowMessage.h"

void TForm1::Rdg_ModeClick(TObject*)
{
    for (int i = 0; i < ControlList->Count(); ++i) {
        const ControlKind* kind = ControlKindOfKey(ControlList->Strings(i));
        // Only a fault could make such an entry; its control is not even fetched.
        if (!kind)
            continue;
        auto* Control = dynamic_cast<TControl*>(ControlList->Objects(i));
        WireForMode(*this, Control, *kind, ModeOf(*Rdg_Mode));
    }
}

void TForm1::ButtonClick(TObject*)
{
    ShowMessage(QString::fromUtf8("Button을 Click함"));
}
