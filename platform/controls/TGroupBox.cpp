// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TGroupBox.h"

TGroupBox::TGroupBox(TComponent* Owner)
    : QGroupBox(MadeIn(Owner))
    , TControl(Owner, this)
{
}
