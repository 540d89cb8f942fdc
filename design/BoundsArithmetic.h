// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Saturate.h"

#include <cstdint>

// The difference of two signed 32-bit coordinates does not always fit in
// 32 bits; compute it wide and saturate instead of overflowing.
constexpr std::int32_t SaturatingDifference(std::int32_t to, std::int32_t from)
{
    return SaturatedInt32(std::int64_t { to } - std::int64_t { from });
}
