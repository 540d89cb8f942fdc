// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/InnerWidgetCursors.h"

#include "platform/controls/InnerWidgets.h"

#include <QWidget>

void TInnerWidgetCursors::Cover(QWidget* control, const QCursor& shape)
{
    // Most controls never show a sizing shape, so the inner widgets' own
    // cursors are kept only from the first shape set over them; until then
    // nothing has touched them.
    if (m_inner.isEmpty()) {
        const QList<QWidget*> inner = InnerWidgetsOf(control);
        m_inner.reserve(inner.size());
        for (QWidget* widget : inner)
            m_inner.append({ widget, widget->testAttribute(Qt::WA_SetCursor) ? std::optional<QCursor>(widget->cursor()) : std::nullopt });
    }
    for (const InnerWidget& inner : m_inner)
        inner.widget->setCursor(shape);
}

void TInnerWidgetCursors::Uncover() const
{
    for (const InnerWidget& inner : m_inner) {
        if (inner.ownCursor)
            inner.widget->setCursor(*inner.ownCursor);
        else
            inner.widget->unsetCursor();
    }
}
