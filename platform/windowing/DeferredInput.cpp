// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/DeferredInput.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

const QEvent::Type ReplayRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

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

// Qt gives no input to a window that a modal window blocks; input deferred
// from before the modal window opened is not replayed to it either, nor to
// a window that has closed since: the close may be what ends the program,
// and a press replayed to it would start a gesture whose loop, on
// entering, throws away the quit that Qt has posted.
bool IsBlocked(const QWindow* window)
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

bool TDeferredInput::Defer(QObject* receiver, QEvent* event)
{
    if (m_endingLoops == 0 && m_deferred.empty())
        return false;
    if (event == m_replaying || !receiver->isWindowType() || !IsMouseInput(event->type()))
        return false;
    // While anything waits, newer input must wait behind it.
    if (m_deferred.empty())
        qApp->installEventFilter(this);
    m_deferred.push_back({ receiver, std::unique_ptr<QEvent>(event->clone()) });
    return true;
}

void TDeferredInput::GestureEnding()
{
    ++m_endingLoops;
}

void TDeferredInput::GestureReturned()
{
    if (m_endingLoops > 0)
        --m_endingLoops;
    if (m_endingLoops == 0 && !m_deferred.empty())
        PostReplay();
}

Qt::MouseButtons TDeferredInput::Buttons() const
{
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(m_replaying))
        return mouse->buttons();
    return QGuiApplication::mouseButtons();
}

bool TDeferredInput::eventFilter(QObject* watched, QEvent* event)
{
    return Defer(watched, event);
}

void TDeferredInput::customEvent(QEvent* event)
{
    if (event->type() != ReplayRequest)
        return;
    m_replayPosted = false;
    // A gesture that is ending replays again once it has returned.
    Replay();
}

void TDeferredInput::PostReplay()
{
    if (m_replayPosted)
        return;
    m_replayPosted = true;
    QCoreApplication::postEvent(this, new QEvent(ReplayRequest));
}

void TDeferredInput::Replay()
{
    while (m_endingLoops == 0 && !m_deferred.empty()) {
        Deferred next = std::move(m_deferred.front());
        m_deferred.pop_front();
        // The next replay is posted first: this event may start a gesture
        // whose loop waits for the release deferred behind it.
        if (m_deferred.empty())
            qApp->removeEventFilter(this);
        else
            PostReplay();
        if (!next.receiver || IsBlocked(static_cast<QWindow*>(next.receiver.data())))
            continue;
        const QEvent* outer = m_replaying;
        m_replaying = next.event.get();
        QCoreApplication::sendEvent(next.receiver, next.event.get());
        m_replaying = outer;
    }
}
