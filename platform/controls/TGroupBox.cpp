// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TGroupBox.h"

TGroupBox::TGroupBox(TForm* Owner)
    : WithOpaqueBackground<QGroupBox>()
    , TControl(Owner, this)
{
}
