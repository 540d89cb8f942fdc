// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/GestureBounds.h"

#include <QEventLoop>
#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;
class TControl;

// The interactive move or resize of a placed control: from the press it
// follows the pointer live, in a loop of its own, until the button that
// started it is released. Escape puts the bounds back as they were, and so
// does losing the input to something else: the window's activation, or a
// popup that takes the pointer. Keys and other mouse input are held off
// meanwhile (HeldOffInput.h).
class TSizeMoveGesture : public QObject {
public:
    static void Run(QWidget* window, std::uint32_t command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSizeMoveGesture(TControl* control, TSizeMoveCommand command, Qt::MouseButtons buttons);
    void Follow(QPointF globalPosition);
    void Finish();
    void Cancel();

    // The control is found once, at the press; its widget tells whether it
    // is still there.
    TControl* m_control;
    QPointer<QWidget> m_window;
    TBounds m_start;
    TSizeMoveCommand m_command;
    QPointF m_origin;
    Qt::MouseButtons m_buttons;
    QEventLoop m_loop;
    // Events that arrive after the end, before the loop has returned, are
    // no longer the gesture's; its mouse input waits in TDeferredInput.
    bool m_finished = false;
};
