// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/painting/FocusRectOverlay.h"

#include "platform/kernel/SaturatedExtent.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

// Toggling a rectangle in the layer only schedules an update of this widget; paintEvent then draws
// what stands, and an event filter on the control keeps the sheet matched to its size.
TFocusRectOverlay::TFocusRectOverlay(QWidget* control)
    : QWidget(control)
    , m_layer(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(SaturatedRectOf(*control));
    control->installEventFilter(this);
    raise();
    // A child made after its parent was shown stays hidden until it is shown itself.
    show();
}

TFocusRectOverlay* TFocusRectOverlay::Of(QWidget* control)
{
    // Direct children only: the sheet of a control nested inside this one must not be taken for
    // its own.
    if (auto* overlay = control->findChild<TFocusRectOverlay*>(QString(), Qt::FindDirectChildrenOnly))
        return overlay;
    return new TFocusRectOverlay(control);
}

void TFocusRectOverlay::paintEvent(QPaintEvent* event)
{
    // The sheet stays once made, and Qt repaints it with its control.
    if (m_layer.Standing().isEmpty())
        return;
    QPainter painter(this);
    m_layer.Paint(painter, event->region());
}

bool TFocusRectOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(SaturatedRectOf(*parentWidget()));
    return QWidget::eventFilter(watched, event);
}
