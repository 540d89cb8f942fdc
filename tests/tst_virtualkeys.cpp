// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

// Names match whole and by case: "Esc" gives 0x1B, while "Escape", "f6" and "Shift+F6" give 0, the
// answer for a name without a code. "Return" and "Enter" share 0x0D, so a caller can't tell them
// apart by code.
TEST(VirtualKeyNamed, GivesTheCodesOfTheKeysInUseAndNoneToAnyOther)
{
    struct Row {
        const char* name;
        WORD code;
    };
    const Row rows[] = {
        { "F6", 0x75 },
        { "F7", 0x76 },
        { "F8", 0x77 },
        { "Return", 0x0D },
        { "Enter", 0x0D },
        { "Space", 0x20 },
        { "Esc", 0x1B },
        { "Left", 0x25 },
        { "Up", 0x26 },
        { "Right", 0x27 },
        { "Down", 0x28 },
        { "F9", 0 },
        { "Escape", 0 },
        { "f6", 0 },
        { "Shift+F6", 0 },
        { "A", 0 },
        { "", 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VirtualKeyNamed(row.name), row.code);
    }
}

// Auto-repeat matters only to Return and Space: a press held since before gives None, so the key
// that was already down can't end the loop at once. Arrows go on stepping while held, and Escape
// cancels either way. Shift turns a step of 1 pixel into 10 and changes no other action here. Key
// 0, which VirtualKeyNamed gives for an unknown name, does nothing.
TEST(LoopPressOf, ArrowsStepReturnEndsOnANewPressEscapeCancelsTheRestDoNothing)
{
    using L = TLoopAction;
    using A = TArrow;
    struct Row {
        const char* what;
        WORD key;
        bool shift, autoRepeat;
        TLoopAction action;
        // Compared only for Step; the other rows hold A::Left and 0 as fillers.
        TArrow arrow;
        int pixels;
    };
    const Row rows[] = {
        { "left", VK_LEFT, false, false, L::Step, A::Left, 1 },
        { "right with Shift", VK_RIGHT, true, false, L::Step, A::Right, 10 },
        { "up, repeated", VK_UP, false, true, L::Step, A::Up, 1 },
        { "down with Shift, repeated", VK_DOWN, true, true, L::Step, A::Down, 10 },
        { "Return", VK_RETURN, false, false, L::End, A::Left, 0 },
        { "Return with Shift", VK_RETURN, true, false, L::End, A::Left, 0 },
        { "Return held since before", VK_RETURN, false, true, L::None, A::Left, 0 },
        { "Space", VK_SPACE, false, false, L::End, A::Left, 0 },
        { "Space held since before", VK_SPACE, false, true, L::None, A::Left, 0 },
        { "Escape", VK_ESCAPE, false, false, L::Cancel, A::Left, 0 },
        { "Escape held", VK_ESCAPE, false, true, L::Cancel, A::Left, 0 },
        { "F7 again", VK_F7, false, false, L::None, A::Left, 0 },
        { "a key without a code", 0, false, false, L::None, A::Left, 0 },
        { "a code of no key in use", 0x41, true, false, L::None, A::Left, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const TLoopPress press = LoopPressOf(row.key, row.shift, row.autoRepeat);
        EXPECT_EQ(press.Action, row.action);
        // Arrow and Pixels are left unchecked for End, Cancel and None, so this test sets no rule
        // for their values there.
        if (row.action == L::Step) {
            EXPECT_EQ(press.Arrow, row.arrow);
            EXPECT_EQ(press.Pixels, row.pixels);
        }
    }
}

} // namespace
