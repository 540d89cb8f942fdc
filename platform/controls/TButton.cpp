// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TButton.h"

#include "platform/kernel/CallSlot.h"

TButton::TButton(TForm* Owner)
    : QPushButton()
    , TControl(Owner, this)
{
    QObject::connect(this, &QPushButton::clicked, this, [this] { CallSlot(OnClick, AsObject()); });
}
