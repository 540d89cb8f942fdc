// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/TApplication.h"
#include "platform/TForm.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TStringList.h"

#include <memory>

struct TForm1Inspector;

// The main window: a strip with the mode selector and the palette across
// the top, and below it the design surface. Its handlers are grouped by
// what they do on the design surface, each group in its own file.
class TForm1 : public TForm {
public:
    explicit TForm1(TApplication* Owner);

    TPanel* Panel1 = nullptr;
    TRadioButton* Rdo_Button = nullptr;
    TRadioButton* Rdo_ListView = nullptr;
    TRadioButton* Rdo_Memo = nullptr;
    TRadioGroup* Rdg_Mode = nullptr;
    TRadioButton* Rdo_Groupbox = nullptr;

    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Rdg_ModeClick(TObject* Sender);
    void FormCreate(TObject* Sender);

    void ControlMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ControlMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void ControlMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ButtonClick(TObject* Sender);

private:
    friend struct TForm1Inspector;

    std::unique_ptr<TStringList> ControlList;
};

extern TForm1* Form1;
