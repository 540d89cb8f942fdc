// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/AccessibleBounds.h"

#include "platform/logic/BoundsText.h"

#include <QAccessible>
#include <QWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

// Keeps a widget's accessible description in step with its bounds, writing it only when the text
// differs; an announcement refreshes that description first and then speaks the stored text.
void DescribeBounds(QWidget* widget, const TBounds& bounds)
{
    const QString text = QString::fromStdString(BoundsText(bounds));
    // Qt tells the screen reader of every change, even to the same text.
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

void ClearBoundsDescription(QWidget* widget)
{
    if (!widget->accessibleDescription().isEmpty())
        widget->setAccessibleDescription(QString());
}

void AnnounceBounds(QWidget* widget, const TBounds& bounds)
{
    // Has to come first, since the announcement below reads its words back from the description
    // set here.
    DescribeBounds(widget, bounds);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(widget, widget->accessibleDescription());
    QAccessible::updateAccessibility(&announcement);
#endif
}
