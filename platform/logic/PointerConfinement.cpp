// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/PointerConfinement.h"

#include <algorithm>

double ConfinedToClient(double position, int extent)
{
    // std::clamp needs its upper bound at or above the lower one.
    const double last = std::max(extent - 1.0, 0.0);
    return std::clamp(position, 0.0, last);
}
