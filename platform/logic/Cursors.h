// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Pointer shapes as the program names them; the values are fixed because
// the grip tables are written in them. Qt-free so the pure logic can use it.
using TCursor = std::int16_t;

constexpr TCursor crDefault = 0;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
