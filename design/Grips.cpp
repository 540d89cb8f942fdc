// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "app/TForm1.h"
#include "design/EdgeZone.h"
#include "platform/TControl.h"
#include "platform/WindowServices.h"

void TForm1::ControlMouseMove(TObject* Sender, TShiftState, int X, int Y)
{
    auto* Control = dynamic_cast<TControl*>(Sender);
    const EdgeZone zone = ClassifyEdgeZone(X, Y, Control->Width(), Control->Height());
    Control->SetCursor(EdgeZoneCursor(zone));
}

void TForm1::ControlMouseDown(TObject* Sender, TMouseButton, TShiftState, int X, int Y)
{
    auto* Control = dynamic_cast<TControl*>(Sender);
    const std::uint16_t command = EdgeZoneCommand(ClassifyEdgeZone(X, Y, Control->Width(), Control->Height()));

    auto canvas = std::make_unique<TCanvas>();
    canvas->SetHandle(GetDC(Control->Handle()));
    try {
        const TRect frame = Control->ClientRect();
        canvas->DrawFocusRect(frame);
        ReleaseCapture();
        SendMessageA(Control->Handle(), WM_SYSCOMMAND, command, 0);
        canvas->DrawFocusRect(frame);
    } catch (...) {
        ReleaseDC(Control->Handle(), canvas->Handle());
        throw;
    }
    ReleaseDC(Control->Handle(), canvas->Handle());
}

void TForm1::ControlMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
}
