// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's design surface: the rubber band drawn with the keys.
#include "design/KeyboardBand.h"

#include "app/TForm1.h"
#include "design/PlacementState.h"
#include "platform/kernel/ScreenReader.h"
#include "platform/logic/KeyboardTravel.h"
#include "platform/logic/Saturate.h"
#include "platform/logic/ScreenReaderText.h"
#include "platform/windowing/ArrowKeyLoop.h"
#include "platform/windowing/WindowServices.h"

#include <QGuiApplication>
#include <QScopeGuard>

#include <cstdint>

namespace {

TBounds BandBounds()
{
    return TBounds { FocusRect.Left, FocusRect.Top, SaturatingDifference(FocusRect.Right, FocusRect.Left),
        SaturatingDifference(FocusRect.Bottom, FocusRect.Top) };
}

int At(const TKeyAxis& axis)
{
    return SaturatedInt32(axis.Position());
}

// One band from the keys, in two stages: the anchor, then the far corner.
class TKeyboardBand {
public:
    explicit TKeyboardBand(TForm1& form);
    bool Run(const TRadioButton& item);

private:
    void Arrow(TArrow arrow, int step);
    // Return fixes the anchor and goes on to the corner; from there it places.
    bool EndStage();
    // The pointer goes where the band's corner is, so that a sighted user
    // sees the anchor before the band has any extent; a blind one hears the
    // band's bounds at every step. They are said, not put in the window's
    // description: a reader echoes each change of a description around the
    // focus (Orca 48) or drops one that reads like the last (later Orcas), so
    // a step would be heard twice or not at all.
    void Show();

    enum class TStage : std::uint8_t {
        Anchor,
        Corner
    };
    TForm1& m_form;
    TStage m_stage = TStage::Anchor;
    // The anchor's spot on the free surface, then the corner's on the
    // whole client area, which starts where the anchor was fixed.
    TKeyAxis m_x;
    TKeyAxis m_y;
};

TKeyboardBand::TKeyboardBand(TForm1& form)
    : m_form(form)
    , m_x(0, 0, form.ClientWidth() - 1)
    , m_y(form.Panel1->Top() + form.Panel1->Height(), form.Panel1->Top() + form.Panel1->Height(),
          form.ClientHeight() - 1)
{
}

bool TKeyboardBand::Run(const TRadioButton& item)
{
    m_form.FormMouseDown(&m_form, mbLeft, TShiftState(), At(m_x), At(m_y));
    MovePointer(&m_form, TPoint { At(m_x), At(m_y) });
    Say(&m_form, BandBegunText(item.Caption().toStdString(), BandBounds()));
    const bool placed = TArrowKeyLoop::Run(
        &m_form, [this](TArrow arrow, int step) { Arrow(arrow, step); }, [this] { return EndStage(); });
    if (!placed) {
        m_form.Canvas()->DrawFocusRect(FocusRect);
        Say(&m_form, BandGivenUpText());
        return false;
    }
    m_form.FormMouseUp(&m_form, mbLeft, TShiftState(), At(m_x), At(m_y));
    return true;
}

void TKeyboardBand::Arrow(TArrow arrow, int step)
{
    (IsHorizontal(arrow) ? m_x : m_y).Step(std::int64_t { SignOf(arrow) } * step);
    if (m_stage == TStage::Corner) {
        m_form.FormMouseMove(&m_form, TShiftState(ssLeft), At(m_x), At(m_y));
    } else {
        m_form.Canvas()->DrawFocusRect(FocusRect);
        m_form.FormMouseDown(&m_form, mbLeft, TShiftState(), At(m_x), At(m_y));
    }
    Show();
}

bool TKeyboardBand::EndStage()
{
    if (m_stage == TStage::Corner)
        return true;
    m_stage = TStage::Corner;
    m_x = TKeyAxis(StartPoint.x, 0, m_form.ClientWidth() - 1);
    m_y = TKeyAxis(StartPoint.y, 0, m_form.ClientHeight() - 1);
    Say(&m_form, AnchorFixedText(BandBounds()));
    return false;
}

void TKeyboardBand::Show()
{
    MovePointer(&m_form, TPoint { At(m_x), At(m_y) });
    Say(&m_form, BoundsText(BandBounds()));
}

} // namespace

bool DrawBandByKeys(TForm1& form, TRadioButton& item)
{
    // One band at a time: a button held is drawing the mouse's, and the
    // keys' stands until its loop has returned.
    if (QGuiApplication::mouseButtons() != Qt::NoButton || form.FocusRectsHeld())
        return false;
    item.SetChecked(true);
    form.HoldFocusRects(true);
    const auto letGo = qScopeGuard([&form] { form.HoldFocusRects(false); });
    return TKeyboardBand(form).Run(item);
}
