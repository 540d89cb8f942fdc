// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/ExceptionDisplay.h"

#include <QApplication>
#include <QMessageBox>

// Shows exceptions in a modal box; DisplayThrown rethrows what it is given to learn its type and
// take its text.
void DisplayException(const Exception& E)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), E.Message, QMessageBox::Ok,
        QApplication::activeWindow());
    box.exec();
}

void DisplayThrown(const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const Exception& E) {
        // Must precede the std::exception clause, which would also match and show what(), not
        // Message.
        DisplayException(E);
    } catch (const std::exception& E) {
        DisplayException(Exception(QString::fromLocal8Bit(E.what())));
    } catch (...) {
        DisplayException(Exception(QString()));
    }
}
