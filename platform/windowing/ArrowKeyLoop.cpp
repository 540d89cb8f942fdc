// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/ArrowKeyLoop.h"

#include "platform/kernel/KeyInput.h"
#include "platform/logic/VirtualKeys.h"
#include "platform/windowing/DeferredInput.h"
#include "platform/windowing/HeldOffInput.h"
#include "platform/windowing/InputLoss.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

bool TArrowKeyLoop::Run(QWidget* window, const ArrowHandler& onArrow, const EndHandler& onEnd)
{
    // A window that has closed takes no keys, and a loop begun now would
    // throw away the quit that the close has posted.
    if (!window || !window->isVisible())
        return false;
    TArrowKeyLoop loop(window, onArrow, onEnd);
    qApp->installEventFilter(&loop);
    loop.m_loop.exec();
    qApp->removeEventFilter(&loop);
    TDeferredInput::Instance().GestureReturned();
    return loop.m_accepted;
}

TArrowKeyLoop::TArrowKeyLoop(QWidget* window, const ArrowHandler& onArrow, const EndHandler& onEnd)
    : m_window(window)
    , m_onArrow(onArrow)
    , m_onEnd(onEnd)
{
}

void TArrowKeyLoop::End(bool accepted)
{
    m_finished = true;
    m_accepted = accepted;
    TDeferredInput::Instance().GestureEnding();
    m_loop.quit();
}

bool TArrowKeyLoop::TakeKey(const QKeyEvent& key)
{
    const TLoopPress press
        = LoopPressOf(ToVirtualKey(key), key.modifiers().testFlag(Qt::ShiftModifier), key.isAutoRepeat());
    switch (press.Action) {
    case TLoopAction::Step:
        m_onArrow(press.Arrow, press.Pixels);
        break;
    case TLoopAction::Cancel:
        End(false);
        break;
    case TLoopAction::End:
        if (!m_onEnd || m_onEnd())
            End(true);
        break;
    case TLoopAction::None:
        break;
    }
    return true;
}

bool TArrowKeyLoop::eventFilter(QObject* watched, QEvent* event)
{
    // The mouse input that follows the end waits until the loop has
    // returned, as it does after the pointer's gesture.
    if (TDeferredInput::Instance().Defer(watched, event))
        return true;
    // Qt's window object passes each event on to a widget; taking it there
    // keeps the window's own bookkeeping of keys and presses intact.
    if (m_finished || !watched->isWidgetType())
        return false;
    if (event->type() == QEvent::KeyPress)
        return TakeKey(*static_cast<QKeyEvent*>(event));
    if (IsHeldOffInput(event->type()))
        return true;
    if (InputTakenAway(watched, event, m_window))
        End(false);
    return false;
}
