// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"

#include <string>

// Bounds as a screen reader says them, by the names a control's bounds go
// by: "Left 10, Top 20, Width 100, Height 50", extents signed as stored.
std::string BoundsText(const TBounds& bounds);
