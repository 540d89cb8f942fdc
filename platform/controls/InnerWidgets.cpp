// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/InnerWidgets.h"

#include <QWidget>

// The search is recursive, so scroll bars nested in containers are found too; menus and dialogs
// drop out as windows.
QList<QWidget*> InnerWidgetsOf(QWidget* control)
{
    QList<QWidget*> inner = control->findChildren<QWidget*>();
    inner.removeIf([](const QWidget* widget) { return widget->isWindow(); });
    return inner;
}
