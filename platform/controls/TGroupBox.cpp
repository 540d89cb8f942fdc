// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TGroupBox.h"

TGroupBox::TGroupBox(TForm* Owner)
    : QGroupBox()
    , TControl(Owner, this)
{
}
