// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/WindowServices.h"

#include "platform/controls/TControl.h"
#include "platform/forms/TForm.h"
#include "platform/painting/FocusRectOverlay.h"
#include "platform/windowing/KeyboardSizeMove.h"
#include "platform/windowing/SizeMoveGesture.h"

#include <QCursor>
#include <QScreen>
#include <QWidget>

namespace {
// Answers a handful of window-system calls with Qt: a drawing context is the focus rectangle layer
// of a widget, and a system command becomes a move or resize gesture that has ended by the time
// the call returns. GetDC and ReleaseDC share nothing but this count, which goes up and down by
// one for each non-null pair.
int outstandingDCs = 0;
}

HDC GetDC(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    ++outstandingDCs;
    // Forms and controls name their own layer; any other widget gets its overlay's.
    if (auto* form = dynamic_cast<TForm*>(hWnd))
        return form->FocusRectLayer();
    if (auto* control = dynamic_cast<TControl*>(hWnd))
        return control->FocusRectLayer();
    return TFocusRectOverlay::Of(hWnd)->Layer();
}

int ReleaseDC(HWND, HDC hDC)
{
    // GetDC gives null without counting it, so a null handed back must leave the count alone.
    if (!hDC)
        return 0;
    --outstandingDCs;
    return 1;
}

int OutstandingDCs()
{
    return outstandingDCs;
}

void MovePointer(HWND hWnd, TPoint client)
{
    if (hWnd)
        QCursor::setPos(hWnd->screen(), hWnd->mapToGlobal(QPoint(client.x, client.y)));
}

void ReleaseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

std::intptr_t SendMessageA(HWND hWnd, unsigned Msg, std::uintptr_t wParam, std::intptr_t)
{
    if (!hWnd || Msg != WM_SYSCOMMAND)
        return 0;
    const auto command = static_cast<std::uint32_t>(wParam);
    // Plain SC_MOVE and SC_SIZE are the keyboard's; every other command
    // that starts a gesture follows the pointer.
    if (command == SC_MOVE || command == SC_SIZE)
        RunKeyboardSizeMove(hWnd, command == SC_SIZE);
    else
        TSizeMoveGesture::Run(hWnd, command);
    return 0;
}
