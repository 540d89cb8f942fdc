// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"

#include <string>
#include <string_view>

// Everything the program says to a screen reader, in UTF-8: what a
// control is called, where it is, the keys that act on it, and each step
// of a gesture from the keyboard. A kind is named as its palette item
// captions it ("버튼", "Memo").

// Bounds by the names a control's bounds go by: "Left 10, Top 20, Width
// 100, Height 50", extents signed as stored.
std::string BoundsText(const TBounds& bounds);

// "Memo 3": the kind, and which control this is in the order of placing.
std::string ControlName(std::string_view kind, int number);

// What a palette item and a placed control in Edit mode tell when the
// reader lands on them: the keys that act on them.
std::string PaletteItemDescription();
std::string PlacedControlDescription(const TBounds& bounds);

// The band drawn from the keyboard.
std::string BandBegunText(std::string_view kind, const TBounds& band);
std::string AnchorFixedText(const TBounds& band);
std::string PlacedText(std::string_view name, const TBounds& bounds);
std::string BandGivenUpText();

// A placed control moved or sized from the keyboard.
enum class TKeyGesture : std::uint8_t {
    Move,
    Size
};
std::string GestureBegunText(TKeyGesture gesture, std::string_view name, const TBounds& bounds);
// The edge on the side of the first arrow along an axis.
std::string EdgePickedText(bool horizontal, int sign);
std::string GestureEndedText(TKeyGesture gesture, std::string_view name, const TBounds& bounds);
std::string PutBackText(std::string_view name, const TBounds& bounds);
