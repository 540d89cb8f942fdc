// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/ShowMessage.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

void ShowMessage(const QString& Msg)
{
    // One box for each window, hidden between messages: Qt 6.8 never tells
    // a screen reader that a box it destroyed has gone, and the reader goes
    // on asking after it whenever it looks for the active window.
    QWidget* parent = QApplication::activeWindow();
    static QPointer<QMessageBox> box;
    if (!box || box->parentWidget() != parent)
        box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationName(), QString(), QMessageBox::Ok, parent);
    box->setText(Msg);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen reader reads an alert out with its text labels; in Qt 6.8's
    // box it finds none, and reads the description instead. Before, it
    // finds the label, and a description would be said as well.
    box->setAccessibleDescription(Msg);
#endif
    box->exec();
}
