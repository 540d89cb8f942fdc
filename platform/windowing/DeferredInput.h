// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>

// Mouse input that comes while an interactive move or resize is ending,
// deferred and replayed in its order once the gesture's loop has returned,
// as the window system's own move loop leaves it queued. Qt delivers every
// event it has already read before a loop that was told to end returns, so
// a press among them would otherwise start the next gesture inside the
// ending one, and a burst of clicks would nest loops without bound. Input
// is deferred where it reaches the window, before Qt passes it to a
// widget, so the window handles it later as if it had only just come.
class TDeferredInput : public QObject {
public:
    static TDeferredInput& Instance();

    // Defers `event`, and says so, while input is being deferred: while a
    // gesture ends, and while input deferred earlier is still waiting.
    bool Defer(QObject* receiver, QEvent* event);
    void GestureEnding();
    // Once every gesture that was ending has returned, replays what was
    // deferred, in order, from whichever loop runs next.
    void GestureReturned();
    // The buttons held at the mouse event being replayed, or else Qt's.
    Qt::MouseButtons Buttons() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    TDeferredInput() = default;
    void PostReplay();
    void Replay();

    struct Deferred {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::deque<Deferred> m_deferred;
    const QEvent* m_replaying = nullptr;
    // Loops that have been told to end and have not yet returned: a loop of
    // the keys may begin from a key that comes while another ends.
    int m_endingLoops = 0;
    bool m_replayPosted = false;
};
