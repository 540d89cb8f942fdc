// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/ShowMessage.h"

#include <QApplication>
#include <QMessageBox>

void ShowMessage(const QString& Msg)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), Msg, QMessageBox::Ok,
        QApplication::activeWindow());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen reader reads an alert out with its text labels; in Qt 6.8's
    // box it finds none, and reads the description instead. Before, it
    // finds the label, and a description would be said as well.
    box.setAccessibleDescription(Msg);
#endif
    box.exec();
}
