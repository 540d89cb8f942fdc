// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/ShownSpan.h"

#include <algorithm>

// Clamps both ends to the parent widened by the margin: start -100, extent 500 on a parent of 200
// gives -8 and 216.
TSpan ShownSpan(std::int64_t start, std::int64_t extent, std::int64_t parentExtent)
{
    const std::int64_t low = -ShownMargin;
    const std::int64_t high = parentExtent + ShownMargin;
    const std::int64_t first = std::clamp(start, low, high);
    const std::int64_t last = std::clamp(start + std::max<std::int64_t>(extent, 0), low, high);
    return { first, last - first };
}
