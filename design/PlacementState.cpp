// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's design surface: the band's anchor and rectangle, the mode, the registry.
#include "design/PlacementState.h"

#include "app/TForm1.h"
#include "platform/forms/TRadioGroup.h"

TPoint StartPoint;
TRect FocusRect;

DesignMode ModeOf(const TRadioGroup& selector)
{
    return selector.ItemIndex() > dmEdit ? dmUse : dmEdit;
}

void TForm1::FormCreate(TObject*)
{
    ControlList = std::make_unique<TStringList>();
}
