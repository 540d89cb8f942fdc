// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's design surface: the rubber band that places a control, by the mouse or the keys.
#include "app/TForm1.h"
#include "design/ControlKind.h"
#include "design/ControlWiring.h"
#include "design/KeyboardBand.h"
#include "design/PlacementState.h"
#include "platform/controls/TControl.h"
#include "platform/kernel/ScreenReader.h"
#include "platform/kernel/ShowMessage.h"
#include "platform/logic/Saturate.h"
#include "platform/logic/ScreenReaderText.h"

#include <QLocale>
#include <QMetaObject>

namespace {

// Qt repaints a widget's children in one call each, nested in the call of
// the child above it, some 280 bytes of stack a child: the main thread's
// 8 MB, the usual limit, run out near 29,000 controls when the whole form
// is exposed, and the program dies with the design. This many leave
// nearly a third of it free.
constexpr int PlacedControlLimit = 20000;

} // namespace

// Lets the user drag out a rectangle on the form and turns it into a control. The press anchors
// the band, moves redraw it, and the release erases it. In Edit mode with a kind checked, the
// release also creates the control, wires it and adds it to ControlList.
void TForm1::FormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    StartPoint = TPoint { X, Y };
    FocusRect = TRect { StartPoint.x, StartPoint.y, X, Y };
    Canvas()->DrawFocusRect(FocusRect);
}

void TForm1::FormMouseMove(TObject*, TShiftState Shift, int X, int Y)
{
    if (!Shift.testFlag(ssLeft))
        return;
    // Drawing the same rectangle again erases it, so this must come before FocusRect changes.
    Canvas()->DrawFocusRect(FocusRect);
    FocusRect = TRect { StartPoint.x, StartPoint.y, X, Y };
    Canvas()->DrawFocusRect(FocusRect);
}

void TForm1::FormMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    Canvas()->DrawFocusRect(FocusRect);

    if (ModeOf(*Rdg_Mode) == dmUse)
        return;
    const ControlKind* kind = CheckedControlKind(*this);
    if (!kind)
        return;
    if (ControlList->Count() >= PlacedControlLimit) {
        // Said once the release has returned, as a refused paste is.
        const QString message = QString::fromUtf8("컨트롤 %1개를 넘어 놓지 않음")
                                    .arg(QLocale(QLocale::English).toString(qlonglong(PlacedControlLimit)));
        QMetaObject::invokeMethod(this, [message] { ShowMessage(message); }, Qt::QueuedConnection);
        return;
    }

    TControl* Control = kind->Create(this);
    Control->SetLeft(StartPoint.x);
    Control->SetTop(StartPoint.y);
    Control->SetWidth(SaturatingDifference(X, StartPoint.x));
    Control->SetHeight(SaturatingDifference(Y, StartPoint.y));
    Control->SetParent(this);
    WireForMode(*this, Control, *kind, dmEdit);
    Control->SetAccessibleName(QString::fromStdString(
        ControlName((this->*kind->PaletteButton)->Caption().toStdString(), ControlList->Count() + 1)));
    ControlList->AddObject(kind->Key, Control->AsObject());
}

// F6 on a palette item draws the band with the arrow keys (KeyboardBand.h
// says how). F6, beside the F7 and F8 of the grips, means nothing to a
// radio button.
void TForm1::PaletteItemKeyDown(TObject* Sender, WORD& Key, TShiftState)
{
    if (Key != VK_F6)
        return;
    Key = 0;
    const int placedBefore = ControlList->Count();
    if (!DrawBandByKeys(*this, *dynamic_cast<TRadioButton*>(Sender)) || ControlList->Count() == placedBefore)
        return;
    // The focus stays on the palette item, ready for the next band, as it
    // does when the mouse places; the new control is said instead.
    const auto* Control = dynamic_cast<const TControl*>(ControlList->Objects(ControlList->Count() - 1));
    Say(this,
        PlacedText(Control->Handle()->accessibleName().toStdString(),
            TBounds { Control->Left(), Control->Top(), Control->Width(), Control->Height() }));
}
