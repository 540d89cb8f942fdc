// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TMemo.h"

TMemo::TMemo(TForm* Owner)
    : QPlainTextEdit()
    , TControl(Owner, this)
{
}
