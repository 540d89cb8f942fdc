// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/TEvent.h"
#include "platform/kernel/Types.h"

#include <QPointF>

class QMouseEvent;

TMouseButton ToMouseButton(Qt::MouseButton button);
TShiftState ToShiftState(const QMouseEvent& event);
// Qt positions are real numbers and may lie far outside the widget;
// handlers want whole signed 32-bit pixels.
TPoint ToClientPoint(QPointF position);
bool IsPress(const QMouseEvent& event);

// Calls the slot of the three that the event is for, with the sender and
// the position `at` in its pixels, after noting where the pointer was.
// False when that slot is empty.
bool CallMouseSlot(const QMouseEvent& event, TObject* sender, TPoint at, const TMouseEvent& onDown,
    const TMouseMoveEvent& onMove, const TMouseEvent& onUp);

// Where the pointer was, on the screen, at the last mouse event a handler
// was called for: the origin an interactive gesture measures from.
void NoteMessagePos(QPointF globalPosition);
QPointF LastMessagePos();
