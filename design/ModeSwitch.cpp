// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "app/TForm1.h"
#include "design/PlacementState.h"
#include "platform/ShowMessage.h"
#include "platform/TControl.h"

#include <array>

namespace {

// Compared byte for byte, whole, in this order; the first equal one decides.
constexpr std::array<const char*, 4> RegistryKeys { "TButton", "TListView", "TMemo", "TGroupBox" };

bool IsRegistryKey(const QByteArray& key)
{
    for (const char* known : RegistryKeys) {
        if (key == QByteArrayView(known))
            return true;
    }
    return false;
}

} // namespace

void TForm1::Rdg_ModeClick(TObject*)
{
    for (int i = 0; i < ControlList->Count(); ++i) {
        const QByteArray key = ControlList->Strings(i);
        if (!IsRegistryKey(key))
            continue;
        auto* Control = dynamic_cast<TControl*>(ControlList->Objects(i));
        const bool isButton = key == QByteArrayView("TButton");
        if (Rdg_Mode->ItemIndex() == dmUse) {
            Control->OnMouseDown = TMouseEvent();
            Control->OnMouseMove = TMouseMoveEvent();
            Control->OnMouseUp = TMouseEvent();
            if (isButton)
                Control->OnClick = TNotifyEvent(this, &TForm1::ButtonClick);
            Control->SetCursor(crDefault);
        } else {
            Control->OnMouseDown = TMouseEvent(this, &TForm1::ControlMouseDown);
            Control->OnMouseMove = TMouseMoveEvent(this, &TForm1::ControlMouseMove);
            Control->OnMouseUp = TMouseEvent(this, &TForm1::ControlMouseUp);
            if (isButton)
                Control->OnClick = TNotifyEvent();
        }
    }
}

void TForm1::ButtonClick(TObject*)
{
    ShowMessage(QString::fromUtf8("Button을 Click함"));
}
