// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

class QEvent;
class QObject;
class QWidget;

// Whether the event says that something else has the input now, so that
// a loop waiting for the user's next key or release must end: a screen
// locker, a window manager's key binding or another window has taken it
// (the window is deactivated), `window`'s window has closed, which may
// have been the last and the program ends only once the loop has
// returned, or a popup has opened and takes the pointer.
bool InputTakenAway(const QObject* watched, const QEvent* event, const QWidget* window);
