// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QPaintEvent>

class QRegion;
class QWidget;

// Makes a child paint its whole background first, as a window of its own
// would, so nothing the parent draws beneath shows through. Qt's own
// background fill would do the same but marks the child opaque, and Qt
// then keeps a region of all opaque siblings up to date on every move:
// with thousands of placed controls, that dominates each step of a drag.
void PaintBackgroundFirst(QWidget* widget);

// Fills the region with the widget's background, as PaintBackgroundFirst
// has it done before each paint.
void PaintBackground(QWidget* widget, const QRegion& region);

// The same for a widget class of our own, without the event filter: each
// widget with a filter keeps a list of them, which thousands of placed
// controls would each carry.
template <typename QtWidget>
class WithOpaqueBackground : public QtWidget {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            PaintBackground(this, static_cast<QPaintEvent*>(event)->region());
        return QtWidget::event(event);
    }
};
