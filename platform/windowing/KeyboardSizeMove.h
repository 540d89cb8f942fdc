// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// The move or resize of a placed control from the keyboard, as the window
// system runs it for plain SC_MOVE and SC_SIZE: the arrow keys move the
// control, or size it from the edges the first arrows pick, in the loop of
// the arrow keys, until a key ends it; Escape, or losing the input, puts
// the bounds back. A screen reader is told the keys once and each step.
void RunKeyboardSizeMove(QWidget* window, bool sizing);
