// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/BoundsText.h"

// Joins the four stored numbers into one line, unchecked, so a negative width keeps its minus
// sign.
std::string BoundsText(const TBounds& bounds)
{
    return "Left " + std::to_string(bounds.Left) + ", Top " + std::to_string(bounds.Top) + ", Width "
        + std::to_string(bounds.Width) + ", Height " + std::to_string(bounds.Height);
}
