// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/ArrowKeyLoop.h"

#include "platform/windowing/DeferredInput.h"
#include "platform/windowing/InputLoss.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace {

std::optional<TArrow> ArrowOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return TArrow::Left;
    case Qt::Key_Right:
        return TArrow::Right;
    case Qt::Key_Up:
        return TArrow::Up;
    case Qt::Key_Down:
        return TArrow::Down;
    default:
        return std::nullopt;
    }
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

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
    if (const std::optional<TArrow> arrow = ArrowOf(key.key())) {
        m_onArrow(*arrow, key.modifiers().testFlag(Qt::ShiftModifier) ? LargeKeyStep : SmallKeyStep);
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Escape:
        End(false);
        break;
    // A key held since before the loop repeats into it; only a new press
    // ends it, so a held Return does not end at once what it began.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!key.isAutoRepeat() && (!m_onEnd || m_onEnd()))
            End(true);
        break;
    default:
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
    if (IsInput(event->type()))
        return true;
    if (InputTakenAway(watched, event, m_window))
        End(false);
    return false;
}
