// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/KeyboardTravel.h"

#include <cstdint>
#include <string_view>

// The keys the program has a use for, in the one vocabulary that every
// key handler and every loop of the keys is given: a virtual-key code. A
// slot's handler sets the code it was given to 0 to take the key for
// itself. A key is added by giving it a code here and a row in the table
// in VirtualKeys.cpp, and a case in the handler that acts on it.
using WORD = std::uint16_t;
constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_SPACE = 0x20;
constexpr WORD VK_LEFT = 0x25;
constexpr WORD VK_UP = 0x26;
constexpr WORD VK_RIGHT = 0x27;
constexpr WORD VK_DOWN = 0x28;
constexpr WORD VK_F6 = 0x75;
constexpr WORD VK_F7 = 0x76;
constexpr WORD VK_F8 = 0x77;

// The code of the key the platform calls `name` in its portable names
// ("F6", "Left", "Esc"), which do not change with the language; 0 for a
// key the program has no use for.
WORD VirtualKeyNamed(std::string_view name);

// What a press does inside a loop in which the arrow keys stand in for
// the pointer.
enum class TLoopAction : std::uint8_t {
    // Held off, as every key the loop has no use for.
    None,
    Step,
    End,
    Cancel
};
struct TLoopPress {
    TLoopAction Action = TLoopAction::None;
    // Where a step goes, and how many pixels: one, or ten with Shift.
    TArrow Arrow = TArrow::Left;
    int Pixels = 0;
};
TLoopPress LoopPressOf(WORD key, bool shift, bool autoRepeat);
