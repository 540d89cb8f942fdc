// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// The main window's placed controls in Edit mode: the grips that move and resize them.
#include "app/TForm1.h"
#include "design/EdgeZone.h"
#include "platform/controls/TControl.h"
#include "platform/windowing/WindowServices.h"

#include <QScopeGuard>

void TForm1::ControlMouseMove(TObject* Sender, TShiftState, int X, int Y)
{
    auto* Control = dynamic_cast<TControl*>(Sender);
    const EdgeZone zone = ClassifyEdgeZone(X, Y, Control->Width(), Control->Height());
    Control->SetCursor(EdgeZoneCursor(zone));
}

namespace {

// Hands the control to the window system's move or resize for `command`,
// framed on the control's client area while it lasts.
void RunFramedGesture(TControl* Control, std::uint32_t command)
{
    auto canvas = std::make_unique<TCanvas>();
    canvas->SetHandle(GetDC(Control->Handle()));
    // Given back however the handler ends, an exception from the gesture included.
    const auto releaseContext = qScopeGuard([&] { ReleaseDC(Control->Handle(), canvas->Handle()); });
    const TRect frame = Control->ClientRect();
    canvas->DrawFocusRect(frame);
    ReleaseCapture();
    SendMessageA(Control->Handle(), WM_SYSCOMMAND, command, 0);
    canvas->DrawFocusRect(frame);
}

} // namespace

void TForm1::ControlMouseDown(TObject* Sender, TMouseButton, TShiftState, int X, int Y)
{
    auto* Control = dynamic_cast<TControl*>(Sender);
    const std::uint16_t command = EdgeZoneCommand(ClassifyEdgeZone(X, Y, Control->Width(), Control->Height()));
    RunFramedGesture(Control, command);
}

// F7 moves the control and F8 sizes it, from the keyboard, as a window
// manager moves and sizes a window on Alt+F7 and Alt+F8, which it keeps
// for itself; neither key means anything to a control.
void TForm1::ControlKeyDown(TObject* Sender, WORD& Key, TShiftState)
{
    if (Key != VK_F7 && Key != VK_F8)
        return;
    const std::uint32_t command = Key == VK_F7 ? SC_MOVE : SC_SIZE;
    Key = 0;
    RunFramedGesture(dynamic_cast<TControl*>(Sender), command);
}

// Empty on purpose: while a slot holds it, the control's input filter takes
// the release, so the control never acts on a release whose press went to
// the grips, and the release goes no further.
void TForm1::ControlMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
}
