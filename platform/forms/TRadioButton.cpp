// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/forms/TRadioButton.h"

TRadioButton::TRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}
