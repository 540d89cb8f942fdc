// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "app/TForm1.h"

void TForm1::Rdg_ModeClick(TObject*)
{
}
