// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "app/Form1Layout.h"

namespace {

constexpr const char* ModeItems[] = { "Edit모드", "사용모드" };

using C = TComponentClass;

} // namespace

// clang-format off
const std::array<TComponentLayout, 6> Form1Layout { {
//    Name            Class           Parent    Left  Top  Width Height Caption            TabOrder
    { "Panel1",       C::TPanel,       "Form1",    0,   0,  661,   62, nullptr,            0, alTop },
    { "Rdo_Button",   C::TRadioButton, "Panel1", 200,  16,  113,   17, "버튼",             0 },
    { "Rdo_ListView", C::TRadioButton, "Panel1", 304,  16,  113,   17, "ListView",         1 },
    { "Rdo_Memo",     C::TRadioButton, "Panel1", 408,  16,  113,   17, "Memo",             2 },
    { "Rdg_Mode",     C::TRadioGroup,  "Panel1",   8,   6,  105,   51, "뉴 컨트롤 모드",   3, alNone, ModeItems, 0 },
    { "Rdo_Groupbox", C::TRadioButton, "Panel1", 504,  16,  113,   17, "GroupBox",         4 },
} };
// clang-format on
