// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's placed controls: the slots each mode gives them.
#include "design/ControlWiring.h"

#include "app/TForm1.h"
#include "design/ControlKind.h"
#include "platform/controls/TControl.h"

void WireForMode(TForm1& form, TControl* Control, const ControlKind& kind, DesignMode mode)
{
    if (mode == dmUse) {
        Control->OnMouseDown = TMouseEvent();
        Control->OnMouseMove = TMouseMoveEvent();
        Control->OnMouseUp = TMouseEvent();
        Control->SetReachableByTab(false);
        // Its design bounds are noise to someone using the form.
        Control->SetDescribed(TControl::TDescribed::Nothing);
        if (kind.AnswersClick)
            Control->OnClick = TNotifyEvent(&form, &TForm1::ButtonClick);
        // Hovering in Edit mode leaves a sizing shape behind; nothing else
        // in Use mode would take it away.
        Control->SetCursor(crDefault);
        return;
    }
    Control->OnMouseDown = TMouseEvent(&form, &TForm1::ControlMouseDown);
    Control->OnMouseMove = TMouseMoveEvent(&form, &TForm1::ControlMouseMove);
    Control->OnMouseUp = TMouseEvent(&form, &TForm1::ControlMouseUp);
    // Every kind is moved and sized from the keyboard, a group box too.
    Control->SetReachableByTab(true);
    Control->SetDescribed(TControl::TDescribed::BoundsAndKeys);
    if (kind.AnswersClick)
        Control->OnClick = TNotifyEvent();
}
