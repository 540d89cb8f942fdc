// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/forms/TForm.h"
#include "platform/forms/TPanel.h"
#include "platform/forms/TRadioButton.h"
#include "platform/forms/TRadioGroup.h"
#include "platform/kernel/TApplication.h"
#include "platform/kernel/TStringList.h"

#include <memory>

struct TForm1Inspector;

// The main window: a strip with the mode selector and the palette across
// the top, and below it the design surface. Its handlers are what the user
// does on the design surface; they are defined in design/, one file a group.
class TForm1 : public TForm {
public:
    explicit TForm1(TApplication* Owner);
    // Creates the registry of placed controls, empty, once the window is built.
    void FormCreate(TObject* Sender);

    TPanel* Panel1 = nullptr;
    TRadioButton* Rdo_Button = nullptr;
    TRadioButton* Rdo_ListView = nullptr;
    TRadioButton* Rdo_Memo = nullptr;
    TRadioGroup* Rdg_Mode = nullptr;
    TRadioButton* Rdo_Groupbox = nullptr;

    // design/RubberBand.cpp
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // The band's key, for the palette item that has the focus.
    void PaletteItemKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    // design/EditKeys.cpp
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    // design/ModeSwitch.cpp
    void Rdg_ModeClick(TObject* Sender);
    void ButtonClick(TObject* Sender);
    // design/Grips.cpp
    void ControlMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ControlMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void ControlMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // The keys of the grips, for the placed control that has the focus.
    void ControlKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

private:
    friend struct TForm1Inspector;

    std::unique_ptr<TStringList> ControlList;
};

extern TForm1* Form1;
