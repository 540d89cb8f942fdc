// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "app/TForm1.h"

#include "app/Form1Layout.h"
#include "app/MainIcon.h"
#include "platform/kernel/ScreenReader.h"
#include "platform/logic/ScreenReaderText.h"

// Builds the main window from the layout table, keeps pointers to its components and attaches the
// handlers. The list of placed controls stays null until the OnCreate handler makes it.
TForm1* Form1 = nullptr;

namespace {

// Any family of about the old 8-point size that has Hangul will do.
constexpr const char* FontFamily = "Noto Sans CJK KR";
// 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
constexpr int FontPixelSize = 11;

} // namespace

TForm1::TForm1(TApplication* Owner)
    : TForm(Owner)
{
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(MainIcon());
    QFont font(QString::fromUtf8(FontFamily));
    font.setPixelSize(FontPixelSize);
    setFont(font);
    SetOuterBounds(489, 193, 669, 387);

    const TComponents components = CreateComponents(this, "Form1", Form1Layout);
    Panel1 = components.Get<TPanel>("Panel1");
    Rdo_Button = components.Get<TRadioButton>("Rdo_Button");
    Rdo_ListView = components.Get<TRadioButton>("Rdo_ListView");
    Rdo_Memo = components.Get<TRadioButton>("Rdo_Memo");
    Rdg_Mode = components.Get<TRadioGroup>("Rdg_Mode");
    Rdo_Groupbox = components.Get<TRadioButton>("Rdo_Groupbox");
    // A screen reader reads it out on landing there, which is where a
    // keyboard user needs to learn that F6 draws.
    for (TRadioButton* item : { Rdo_Button, Rdo_ListView, Rdo_Memo, Rdo_Groupbox })
        Describe(item, PaletteItemDescription());

    OnCreate = TNotifyEvent(this, &TForm1::FormCreate);
    OnMouseDown = TMouseEvent(this, &TForm1::FormMouseDown);
    OnMouseMove = TMouseMoveEvent(this, &TForm1::FormMouseMove);
    OnMouseUp = TMouseEvent(this, &TForm1::FormMouseUp);
    OnKeyDown = TKeyEvent(this, &TForm1::FormKeyDown);
    Rdg_Mode->OnClick = TNotifyEvent(this, &TForm1::Rdg_ModeClick);
}

void TForm1::FormCreate(TObject*)
{
    ControlList = std::make_unique<TStringList>();
}
