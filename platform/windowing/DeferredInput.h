// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>

// Mouse input that comes while an interactive move or resize is ending,
// kept and handed on in its order once the gesture's loop has returned, as
// the window system's own move loop leaves it queued. Qt delivers every
// event it has already read before a loop that was told to end returns, so
// a press among them would otherwise start the next gesture inside the
// ending one, and a burst of clicks would nest loops without bound. Input
// is kept where it reaches the window, before Qt passes it to a widget, so
// the window handles it later as if it had only just come.
class TDeferredInput : public QObject {
public:
    static TDeferredInput& Instance();

    // Keeps `event` for later, and says so, when input is being held: while
    // a gesture ends, and while input kept earlier is still waiting.
    bool Keep(QObject* receiver, QEvent* event);
    void GestureEnding();
    // Hands on what was kept, in order, from whichever loop runs next.
    void GestureReturned();
    // The buttons held at the mouse event being handed on, or else Qt's.
    Qt::MouseButtons Buttons() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    TDeferredInput() = default;
    void PostTurn();
    void HandOn();

    struct Kept {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::deque<Kept> m_kept;
    const QEvent* m_handingOn = nullptr;
    bool m_ending = false;
    bool m_turnPosted = false;
};
