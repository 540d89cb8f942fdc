// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/ScreenReaderText.h"

namespace {

// Builds the phrases spoken for controls, the band and keyboard gestures, each from its arguments
// alone with no state kept. Two helpers here do the shared work: one joins two views into an owned
// string that further text can be appended to, the other words a top-left corner. Full bounds
// extend the corner's wording, so a position reads the same in every phrase that gives one.
std::string Joined(std::string_view first, std::string_view second)
{
    std::string text(first);
    text += second;
    return text;
}

std::string PointText(const TBounds& bounds)
{
    return "Left " + std::to_string(bounds.Left) + ", Top " + std::to_string(bounds.Top);
}

} // namespace

std::string BoundsText(const TBounds& bounds)
{
    return PointText(bounds) + ", Width " + std::to_string(bounds.Width) + ", Height "
        + std::to_string(bounds.Height);
}

std::string ControlName(std::string_view kind, int number)
{
    return Joined(kind, " ") + std::to_string(number);
}

std::string PaletteItemDescription()
{
    return "F6 draws one with the arrow keys";
}

std::string PlacedControlDescription(const TBounds& bounds)
{
    return BoundsText(bounds) + ". F7 moves it, F8 sizes it";
}

std::string BandBegunText(std::string_view kind, const TBounds& band)
{
    // Only the corner is told, since at this stage the arrows move the anchor; the band's extents
    // are left out.
    return Joined(kind, " band, anchor at ") + PointText(band)
        + ". The arrows move the anchor, Return fixes it, Escape gives up";
}

std::string AnchorFixedText(const TBounds& band)
{
    return "Anchor fixed at " + PointText(band) + ". The arrows move the far corner, Return places the control";
}

std::string PlacedText(std::string_view name, const TBounds& bounds)
{
    // The name comes first and the bounds last, as in the moved, sized and put back phrases.
    return Joined(name, " placed, ") + BoundsText(bounds);
}

std::string BandGivenUpText()
{
    return "Band given up, nothing placed";
}

std::string GestureBegunText(TKeyGesture gesture, std::string_view name, const TBounds& bounds)
{
    // Sizing needs the longer hint because the first arrow along an axis only picks an edge and
    // moves nothing.
    const std::string keys = gesture == TKeyGesture::Move
        ? ". The arrows move it, Return ends, Escape puts it back"
        : ". The first arrow along each axis picks the edge on its side, the next ones move it; Return ends, "
          "Escape puts it back";
    return Joined(gesture == TKeyGesture::Move ? "Moving " : "Sizing ", name) + ", " + BoundsText(bounds) + keys;
}

// Takes the sign as SignOf gives it, -1 for left or top; anything not negative, zero included,
// names the right or bottom edge.
std::string EdgePickedText(bool horizontal, int sign)
{
    if (horizontal)
        return sign < 0 ? "Left edge" : "Right edge";
    return sign < 0 ? "Top edge" : "Bottom edge";
}

std::string GestureEndedText(TKeyGesture gesture, std::string_view name, const TBounds& bounds)
{
    return Joined(name, gesture == TKeyGesture::Move ? " moved, " : " sized, ") + BoundsText(bounds);
}

std::string PutBackText(std::string_view name, const TBounds& bounds)
{
    return Joined(name, " put back, ") + BoundsText(bounds);
}
