// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>

// The difference of two signed 32-bit coordinates does not always fit in
// 32 bits; compute it wide and saturate instead of overflowing.
constexpr std::int32_t SaturatingDifference(std::int32_t to, std::int32_t from)
{
    const std::int64_t difference = std::int64_t { to } - std::int64_t { from };
    if (difference > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (difference < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(difference);
}
