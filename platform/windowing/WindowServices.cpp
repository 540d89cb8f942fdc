// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/WindowServices.h"

#include "platform/controls/TControl.h"
#include "platform/forms/TForm.h"
#include "platform/painting/FocusRectOverlay.h"
#include "platform/windowing/SizeMoveGesture.h"

#include <QCursor>
#include <QScreen>
#include <QWidget>

namespace {
int outstandingDCs = 0;
}

HDC GetDC(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    ++outstandingDCs;
    if (auto* form = dynamic_cast<TForm*>(hWnd))
        return form->FocusRectLayer();
    if (auto* control = dynamic_cast<TControl*>(hWnd))
        return control->FocusRectLayer();
    return TFocusRectOverlay::Of(hWnd)->Layer();
}

int ReleaseDC(HWND, HDC hDC)
{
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
    if (hWnd && Msg == WM_SYSCOMMAND)
        TSizeMoveGesture::Run(hWnd, static_cast<std::uint32_t>(wParam));
    return 0;
}
