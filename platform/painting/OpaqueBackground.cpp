// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/painting/OpaqueBackground.h"

#include "platform/painting/GuiThreadFill.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Fills a widget's background ahead of its own painting: one shared event filter catches the paint
// event, fills the region to be repainted and leaves the rest to the widget.
class BackgroundPainter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            PaintBackground(static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event)->region());
        // False sends the event on, so the widget still draws its content over the fill.
        return false;
    }
};

} // namespace

void PaintBackground(QWidget* widget, const QRegion& region)
{
    // This painter must close before the widget opens its own, since Qt allows one active painter
    // per device.
    QPainter painter(widget);
    PaintBackground(painter, widget, region);
}

void PaintBackground(QPainter& painter, const QWidget* widget, const QRegion& region)
{
    const QBrush background = widget->palette().brush(widget->backgroundRole());
    for (const QRect& rect : region)
        FillOnGuiThread(painter, rect, background);
}

void PaintBackgroundFirst(QWidget* widget)
{
    // One filter serves every widget: it keeps no state.
    static BackgroundPainter painter;
    widget->installEventFilter(&painter);
}
