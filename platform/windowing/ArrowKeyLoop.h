// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/logic/KeyboardTravel.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

// A loop of its own in which the arrow keys stand in for the pointer: each
// press is handed on with its step, small, or large with Shift, until
// Return, Enter or Space ends it or Escape cancels it. Losing the input
// cancels it too, as it cancels a gesture of the pointer. What each key
// does is in platform/logic/VirtualKeys; every other key and all mouse
// input are held off meanwhile (HeldOffInput.h), and mouse input that comes
// as it ends waits until it has returned.
class TArrowKeyLoop : public QObject {
public:
    using ArrowHandler = std::function<void(TArrow arrow, int step)>;
    // Asked at each key that would end the loop whether it ends it; a loop
    // of several stages goes on to its next one instead. Keys the user
    // types ahead then reach the next stage, not the widget with the focus.
    using EndHandler = std::function<bool()>;

    // True when a key ended it, false when it was cancelled.
    static bool Run(QWidget* window, const ArrowHandler& onArrow, const EndHandler& onEnd = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TArrowKeyLoop(QWidget* window, const ArrowHandler& onArrow, const EndHandler& onEnd);
    bool TakeKey(const QKeyEvent& key);
    void End(bool accepted);

    QPointer<QWidget> m_window;
    const ArrowHandler& m_onArrow;
    const EndHandler& m_onEnd;
    QEventLoop m_loop;
    bool m_finished = false;
    bool m_accepted = false;
};
