// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Signed 32-bit client pixels, never normalised: Right may be left of Left.
struct TPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle by its corners, as the band and the focus rectangles are drawn.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// Bounds as a control stores them: signed, extents possibly negative. Not
// a TRect, since Left + Width need not fit in 32 bits.
struct TBounds {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    friend bool operator==(const TBounds&, const TBounds&) = default;
};

// One axis of bounds in arithmetic wide enough that no sum of two 32-bit
// values overflows: the near edge at Start, the far one at Start + Extent.
struct TSpan {
    std::int64_t Start = 0;
    std::int64_t Extent = 0;
};
