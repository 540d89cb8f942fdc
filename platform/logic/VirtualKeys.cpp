// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/VirtualKeys.h"

#include <algorithm>
#include <array>

namespace {

struct TKeyRow {
    std::string_view Name;
    WORD Code;
    TLoopAction InLoop;
    // The direction of a key that steps.
    TArrow Arrow = TArrow::Left;
};

// Return and the keypad's Enter are one key to a handler, as they are to
// the user.
constexpr std::array KeyTable {
    TKeyRow { "Return", VK_RETURN, TLoopAction::End },
    TKeyRow { "Enter", VK_RETURN, TLoopAction::End },
    TKeyRow { "Space", VK_SPACE, TLoopAction::End },
    TKeyRow { "Esc", VK_ESCAPE, TLoopAction::Cancel },
    TKeyRow { "Left", VK_LEFT, TLoopAction::Step, TArrow::Left },
    TKeyRow { "Right", VK_RIGHT, TLoopAction::Step, TArrow::Right },
    TKeyRow { "Up", VK_UP, TLoopAction::Step, TArrow::Up },
    TKeyRow { "Down", VK_DOWN, TLoopAction::Step, TArrow::Down },
    // The band's key, and the grips': each starts a loop and means
    // nothing inside one.
    TKeyRow { "F6", VK_F6, TLoopAction::None },
    TKeyRow { "F7", VK_F7, TLoopAction::None },
    TKeyRow { "F8", VK_F8, TLoopAction::None },
};

} // namespace

WORD VirtualKeyNamed(std::string_view name)
{
    const auto* row = std::ranges::find(KeyTable, name, &TKeyRow::Name);
    return row == KeyTable.end() ? 0 : row->Code;
}

TLoopPress LoopPressOf(WORD key, bool shift, bool autoRepeat)
{
    const auto* row = std::ranges::find(KeyTable, key, &TKeyRow::Code);
    if (key == 0 || row == KeyTable.end())
        return {};
    switch (row->InLoop) {
    case TLoopAction::Step:
        return { TLoopAction::Step, row->Arrow, shift ? LargeKeyStep : SmallKeyStep };
    // A key held since before the loop repeats into it; only a new press
    // ends it, so a held Return does not end at once what it began.
    case TLoopAction::End:
        return { autoRepeat ? TLoopAction::None : TLoopAction::End };
    case TLoopAction::Cancel:
    case TLoopAction::None:
        return { row->InLoop };
    }
    return {};
}
