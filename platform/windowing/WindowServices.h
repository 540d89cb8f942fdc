// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/Geometry.h"
#include "platform/logic/SizingDirections.h"

#include <cstdint>

class QWidget;
class TFocusRectLayer;

// Window-system services the grips rely on, given by Qt.
using HWND = QWidget*;
using HDC = TFocusRectLayer*;

// A drawing context for the window's client area: focus rectangles drawn
// through it stand on the window's own surface.
HDC GetDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);
// How many contexts are out; a context not given back is a fault. Kept for
// the tests alone: a context here holds nothing, so one never given back
// shows in nothing the program does, and this count is its only witness.
int OutstandingDCs();

// Puts the pointer over a point of the window's client area, where the
// window system lets a program move it (X11 does, Wayland does not).
void MovePointer(HWND hWnd, TPoint client);

// Ends any mouse grab, so that the gesture that follows gets the pointer.
void ReleaseCapture();

// Understands WM_SYSCOMMAND with a move or size code: runs the interactive
// move or resize of the window, a child control, until the button that
// started it is released (or Escape cancels it), and only then returns.
std::intptr_t SendMessageA(HWND hWnd, unsigned Msg, std::uintptr_t wParam, std::intptr_t lParam);
