// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

class QObject;

// The event filter that turns the mouse events of every control and of its
// inner widgets into calls of the control's slots, in the control's own
// pixels; an event a slot takes is not also handled by the widget. It keeps
// nothing of its own, so one filter serves them all.
QObject* ControlInput();

// The same for a control's own widget when its background is filled before
// its paint: one filter a widget, not two, keeps a placement and every
// event the control gets that much cheaper.
QObject* ControlInputAndBackground();
