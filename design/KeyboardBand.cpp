// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's design surface: the keys of Edit mode, and the rubber band drawn with them.
#include "app/TForm1.h"
#include "design/ControlKind.h"
#include "design/PlacementState.h"
#include "platform/controls/TControl.h"
#include "platform/kernel/ScreenReader.h"
#include "platform/logic/KeyboardTravel.h"
#include "platform/logic/Saturate.h"
#include "platform/logic/ScreenReaderText.h"
#include "platform/windowing/ArrowKeyLoop.h"
#include "platform/windowing/WindowServices.h"

#include <QGuiApplication>
#include <QScopeGuard>

#include <optional>

namespace {

TRadioButton* FocusedPaletteButton(const TForm1& form)
{
    for (const ControlKind& kind : ControlKinds) {
        TRadioButton* button = form.*kind.PaletteButton;
        if (button == form.ActiveControl())
            return button;
    }
    return nullptr;
}

TBounds BandBounds()
{
    return TBounds { FocusRect.Left, FocusRect.Top, SaturatingDifference(FocusRect.Right, FocusRect.Left),
        SaturatingDifference(FocusRect.Bottom, FocusRect.Top) };
}

void Step(TKeyAxis& x, TKeyAxis& y, TArrow arrow, int step)
{
    (IsHorizontal(arrow) ? x : y).Step(std::int64_t { SignOf(arrow) } * step);
}

int At(const TKeyAxis& axis)
{
    return SaturatedInt32(axis.Position());
}

// The pointer goes where the band's corner is, so that a sighted user
// sees the anchor before the band has any extent; a blind one hears the
// band's bounds at every step. They are said, not put in the window's
// description: a reader echoes each change of a description around the
// focus (Orca 48) or drops one that reads like the last (later Orcas), so
// a step would be heard twice or not at all.
void Show(TForm1& form, const TKeyAxis& x, const TKeyAxis& y)
{
    MovePointer(&form, TPoint { At(x), At(y) });
    Say(&form, BoundsText(BandBounds()));
}

} // namespace

// In Edit mode, the keys that place and handle controls without a mouse.
// F6 on a palette item draws the band with the arrow keys as the mouse
// draws it: first its anchor moves over the free surface, from the top
// left; Return fixes it there, and the band's far corner then moves over
// the window's client area, to either side of the anchor; a second Return
// places the control as a release does. Escape takes the band away with
// nothing placed. F6, beside the F7 and F8 of the grips, means nothing to
// a radio button.
void TForm1::FormKeyDown(TObject*, WORD& Key, TShiftState Shift)
{
    if (ModeOf(*Rdg_Mode) == dmUse)
        return;
    // A placed control's own keys it has taken already; the grips' it leaves.
    if (auto* Control = dynamic_cast<TControl*>(ActiveControl())) {
        ControlKeyDown(Control->AsObject(), Key, Shift);
        return;
    }
    if (Key != VK_F6)
        return;
    TRadioButton* item = FocusedPaletteButton(*this);
    if (!item)
        return;
    Key = 0;
    // One band at a time: a button held is drawing the mouse's, and the
    // keys' stands until its loop has returned.
    if (QGuiApplication::mouseButtons() != Qt::NoButton || FocusRectsHeld())
        return;
    item->SetChecked(true);
    HoldFocusRects(true);
    const auto letGo = qScopeGuard([this] { HoldFocusRects(false); });

    const int stripBottom = Panel1->Top() + Panel1->Height();
    TKeyAxis x(0, 0, ClientWidth() - 1);
    TKeyAxis y(stripBottom, stripBottom, ClientHeight() - 1);
    FormMouseDown(this, mbLeft, TShiftState(), At(x), At(y));
    MovePointer(this, TPoint { At(x), At(y) });
    Say(this, BandBegunText(item->Caption().toStdString(), BandBounds()));
    // Made when the anchor is fixed: the corner starts there.
    std::optional<TKeyAxis> right;
    std::optional<TKeyAxis> bottom;
    const bool placed = TArrowKeyLoop::Run(
        this,
        [&](TArrow arrow, int step) {
            if (right) {
                Step(*right, *bottom, arrow, step);
                FormMouseMove(this, TShiftState(ssLeft), At(*right), At(*bottom));
                Show(*this, *right, *bottom);
                return;
            }
            Step(x, y, arrow, step);
            Canvas()->DrawFocusRect(FocusRect);
            FormMouseDown(this, mbLeft, TShiftState(), At(x), At(y));
            Show(*this, x, y);
        },
        [&] {
            if (right)
                return true;
            right.emplace(StartPoint.x, 0, ClientWidth() - 1);
            bottom.emplace(StartPoint.y, 0, ClientHeight() - 1);
            Say(this, AnchorFixedText(BandBounds()));
            return false;
        });
    if (!placed) {
        Canvas()->DrawFocusRect(FocusRect);
        Say(this, BandGivenUpText());
        return;
    }
    const int placedBefore = ControlList->Count();
    FormMouseUp(this, mbLeft, TShiftState(), At(*right), At(*bottom));
    // The focus stays on the palette item, ready for the next band, as it
    // does when the mouse places; the new control is said instead.
    if (ControlList->Count() > placedBefore) {
        const auto* Control = dynamic_cast<const TControl*>(ControlList->Objects(ControlList->Count() - 1));
        Say(this,
            PlacedText(Control->Handle()->accessibleName().toStdString(),
                TBounds { Control->Left(), Control->Top(), Control->Width(), Control->Height() }));
    }
}
