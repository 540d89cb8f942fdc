// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

// Where the pointer counts along one axis while a child window is moved or
// resized: held on the parent's client pixels, 0 to extent - 1, as the
// windowing system holds the pointer of such a gesture, so the pixel the
// user grabbed stays in the parent. An axis without pixels holds it at 0.
double ConfinedToClient(double position, int extent);
