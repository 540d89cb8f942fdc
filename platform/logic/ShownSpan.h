// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"

#include <cstdint>

// Qt's styles paint a widget through images as large as the widget, so a
// control is given to Qt only as far as it can show on its parent, plus
// this much, which keeps its cut edges out of sight.
constexpr std::int64_t ShownMargin = 8;

// The part of a control's span from start over extent (a negative extent
// shows as none) that is given to Qt on a parent extent long.
TSpan ShownSpan(std::int64_t start, std::int64_t extent, std::int64_t parentExtent);
