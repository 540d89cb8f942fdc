// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's design surface: the rubber band that places a control.
#include "app/TForm1.h"
#include "design/ControlKind.h"
#include "design/ControlWiring.h"
#include "design/PlacementState.h"
#include "platform/controls/TControl.h"
#include "platform/logic/Saturate.h"
#include "platform/logic/ScreenReaderText.h"

void TForm1::FormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    StartPoint = TPoint { X, Y };
    FocusRect = TRect { StartPoint.x, StartPoint.y, X, Y };
    Canvas()->DrawFocusRect(FocusRect);
}

void TForm1::FormMouseMove(TObject*, TShiftState Shift, int X, int Y)
{
    if (!Shift.testFlag(ssLeft))
        return;
    Canvas()->DrawFocusRect(FocusRect);
    FocusRect = TRect { StartPoint.x, StartPoint.y, X, Y };
    Canvas()->DrawFocusRect(FocusRect);
}

void TForm1::FormMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    Canvas()->DrawFocusRect(FocusRect);

    if (ModeOf(*Rdg_Mode) == dmUse)
        return;
    const ControlKind* kind = CheckedControlKind(*this);
    if (!kind)
        return;

    TControl* Control = kind->Create(this);
    Control->SetLeft(StartPoint.x);
    Control->SetTop(StartPoint.y);
    Control->SetWidth(SaturatingDifference(X, StartPoint.x));
    Control->SetHeight(SaturatingDifference(Y, StartPoint.y));
    Control->SetParent(this);
    WireForMode(*this, Control, *kind, dmEdit);
    Control->SetAccessibleName(QString::fromStdString(
        ControlName((this->*kind->PaletteButton)->Caption().toStdString(), ControlList->Count() + 1)));
    ControlList->AddObject(kind->Key, Control->AsObject());
}
