// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's palette: the kinds of control it offers and how each is made.
#include "design/ControlKind.h"

#include "app/TForm1.h"
#include "platform/controls/ControlHeap.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TGroupBox.h"
#include "platform/controls/TListView.h"
#include "platform/controls/TMemo.h"

namespace {

template <typename Control>
TControl* CreateControl(TComponent* Owner)
{
    const TControlHeapScope heap;
    return new Control(Owner);
}

} // namespace

const std::array<ControlKind, 4> ControlKinds { {
    { &TForm1::Rdo_Button, "TButton", &CreateControl<TButton>, true },
    { &TForm1::Rdo_ListView, "TListView", &CreateControl<TListView>, false },
    { &TForm1::Rdo_Memo, "TMemo", &CreateControl<TMemo>, false },
    { &TForm1::Rdo_Groupbox, "TGroupBox", &CreateControl<TGroupBox>, false },
} };

const ControlKind* CheckedControlKind(const TForm1& form)
{
    for (const ControlKind& kind : ControlKinds) {
        if ((form.*kind.PaletteButton)->Checked())
            return &kind;
    }
    return nullptr;
}

TRadioButton* FocusedPaletteButton(const TForm1& form)
{
    for (const ControlKind& kind : ControlKinds) {
        TRadioButton* button = form.*kind.PaletteButton;
        if (button == form.ActiveControl())
            return button;
    }
    return nullptr;
}

const ControlKind* ControlKindOfKey(QByteArrayView key)
{
    for (const ControlKind& kind : ControlKinds) {
        // Sizes count too: a key with a byte past the literal, a NUL included, is another key.
        if (key == QByteArrayView(kind.Key))
            return &kind;
    }
    return nullptr;
}
