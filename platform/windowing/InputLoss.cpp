// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/InputLoss.h"

#include <QEvent>
#include <QWidget>

// Judges a single event by its type and receiver, keeping no state.
bool InputTakenAway(const QObject* watched, const QEvent* event, const QWidget* window)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // Inner widgets get these events too, but only the top-level window's count; a null window
        // matches none.
        return window && watched == window->window();
    case QEvent::Show:
        return watched->isWidgetType() && static_cast<const QWidget*>(watched)->windowType() == Qt::Popup;
    default:
        return false;
    }
}
