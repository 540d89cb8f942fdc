// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

class TControl;
class TForm;
class TForm1;
class TRadioButton;

// A kind of control that can be placed: the palette button that chooses
// it, the key it is registered under, and how to make one.
struct ControlKind {
    TRadioButton* TForm1::*PaletteButton;
    const char* Key;
    TControl* (*Create)(TForm* Owner);
};

// In the order the palette is tested, left to right.
extern const std::array<ControlKind, 4> ControlKinds;

// The first kind whose palette button is checked, or none.
const ControlKind* CheckedControlKind(const TForm1& form);
