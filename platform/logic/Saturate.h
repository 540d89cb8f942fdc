// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The nearest signed 32-bit value: the program's positions and sizes are
// 32-bit, while the arithmetic that leads to them may run wider (64-bit
// sums, Qt's real-valued positions, already rounded down).
template <typename Number>
constexpr std::int32_t SaturatedInt32(Number value)
{
    constexpr Number low = std::numeric_limits<std::int32_t>::min();
    constexpr Number high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

// The difference of two signed 32-bit coordinates does not always fit in
// 32 bits; computed wide, it saturates instead of overflowing.
constexpr std::int32_t SaturatingDifference(std::int32_t to, std::int32_t from)
{
    return SaturatedInt32(std::int64_t { to } - std::int64_t { from });
}
