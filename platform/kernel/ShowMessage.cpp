// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/ShowMessage.h"

#include <QApplication>
#include <QMessageBox>

// Blocks the caller in a nested event loop until the box closes, with the active window as its
// parent.
void ShowMessage(const QString& Msg)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), Msg, QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}
