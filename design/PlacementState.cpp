// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's design surface: the band's anchor and rectangle, and the mode.
#include "design/PlacementState.h"

#include "platform/forms/TRadioGroup.h"

TPoint StartPoint;
TRect FocusRect;

DesignMode ModeOf(const TRadioGroup& selector)
{
    return selector.ItemIndex() > dmEdit ? dmUse : dmEdit;
}
