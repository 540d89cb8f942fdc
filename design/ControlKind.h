// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's palette: the kinds of control it offers and how each is made.
#pragma once

#include <QByteArrayView>

#include <array>

class TComponent;
class TControl;
class TForm1;
class TRadioButton;

// A kind of control that can be placed: the palette button that chooses
// it, the key it is registered under, how to make one, and whether it
// answers a click in Use mode with the message.
struct ControlKind {
    TRadioButton* TForm1::* PaletteButton;
    const char* Key;
    TControl* (*Create)(TComponent* Owner);
    bool AnswersClick;
};

// In the order the palette is tested, left to right, which is also the
// order registry keys are compared in.
extern const std::array<ControlKind, 4> ControlKinds;

// The first kind whose palette button is checked, or none.
const ControlKind* CheckedControlKind(const TForm1& form);
// The palette button that has the focus, or none.
TRadioButton* FocusedPaletteButton(const TForm1& form);

// The first kind whose key equals `key` byte for byte, whole; or none.
const ControlKind* ControlKindOfKey(QByteArrayView key);
