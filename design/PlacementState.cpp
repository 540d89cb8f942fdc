// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "design/PlacementState.h"

#include "app/TForm1.h"

TPoint StartPoint;
TRect FocusRect;

void TForm1::FormCreate(TObject*)
{
    ControlList = std::make_unique<TStringList>();
}
