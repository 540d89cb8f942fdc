// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/DeferredInput.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

const QEvent::Type HandOnTurn = static_cast<QEvent::Type>(QEvent::registerEventType());

bool IsMouseInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Qt gives no input to a window that a modal window shuts off; input kept
// from before the modal window opened is not given to it either, nor to a
// window that has closed since: the close may be what ends the program,
// and a press handed on to it would start a gesture whose loop, on
// entering, throws away the quit that Qt has posted.
bool ShutOff(const QWindow* window)
{
    if (!window->isVisible())
        return true;
    const QWindow* modal = QGuiApplication::modalWindow();
    if (!modal)
        return false;
    for (const QWindow* above = window; above; above = above->transientParent()) {
        if (above == modal)
            return false;
    }
    return true;
}

} // namespace

TDeferredInput& TDeferredInput::Instance()
{
    static TDeferredInput instance;
    return instance;
}

bool TDeferredInput::Keep(QObject* receiver, QEvent* event)
{
    if (!m_ending && m_kept.empty())
        return false;
    if (event == m_handingOn || !receiver->isWindowType() || !IsMouseInput(event->type()))
        return false;
    // While anything waits, newer input must wait behind it.
    if (m_kept.empty())
        qApp->installEventFilter(this);
    m_kept.push_back({ receiver, std::unique_ptr<QEvent>(event->clone()) });
    return true;
}

void TDeferredInput::GestureEnding()
{
    m_ending = true;
}

void TDeferredInput::GestureReturned()
{
    m_ending = false;
    if (!m_kept.empty())
        PostTurn();
}

Qt::MouseButtons TDeferredInput::Buttons() const
{
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(m_handingOn))
        return mouse->buttons();
    return QGuiApplication::mouseButtons();
}

bool TDeferredInput::eventFilter(QObject* watched, QEvent* event)
{
    return Keep(watched, event);
}

void TDeferredInput::customEvent(QEvent* event)
{
    if (event->type() != HandOnTurn)
        return;
    m_turnPosted = false;
    // A gesture that is ending hands on again once it has returned.
    HandOn();
}

void TDeferredInput::PostTurn()
{
    if (m_turnPosted)
        return;
    m_turnPosted = true;
    QCoreApplication::postEvent(this, new QEvent(HandOnTurn));
}

void TDeferredInput::HandOn()
{
    while (!m_ending && !m_kept.empty()) {
        Kept next = std::move(m_kept.front());
        m_kept.pop_front();
        // A turn is posted first: this event may start a gesture whose loop
        // waits for the release kept behind it.
        if (m_kept.empty())
            qApp->removeEventFilter(this);
        else
            PostTurn();
        if (!next.receiver || ShutOff(static_cast<QWindow*>(next.receiver.data())))
            continue;
        const QEvent* outer = m_handingOn;
        m_handingOn = next.event.get();
        QCoreApplication::sendEvent(next.receiver, next.event.get());
        m_handingOn = outer;
    }
}
