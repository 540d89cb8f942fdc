// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/TApplication.h"

#include "platform/QtTranslations.h"
#include "platform/TForm.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QWindow>

// Runs the program around its forms and shows exceptions in a message box. The first form adopted
// becomes the main form, which Run shows before entering the event loop; with no form adopted, Run
// returns at once. Events pass through notify, which stops exceptions from crossing Qt's event
// loop.
TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    Application = this;
}

TApplication::~TApplication()
{
    // Widgets must go before the QApplication they live in.
    for (auto form = m_forms.rbegin(); form != m_forms.rend(); ++form)
        delete *form;
    // Cleared only while it still points here, so another instance's pointer is left alone.
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    LoadQtTranslations(this);
}

void TApplication::AdoptForm(TForm* form)
{
    m_forms.push_back(form);
    if (!m_mainForm)
        m_mainForm = form;
}

void TApplication::Run()
{
    if (!m_mainForm)
        return;
    m_mainForm->show();
    exec();
}

void TApplication::ShowException(const Exception& E)
{
    QMessageBox box(QMessageBox::Critical, applicationName(), E.Message, QMessageBox::Ok, activeWindow());
    box.exec();
}

void TApplication::HandleException(std::exception_ptr thrown)
{
    try {
        // Rethrowing is how the stored exception gets its type back, so that the catches below can
        // pick the message.
        std::rethrow_exception(thrown);
    } catch (const Exception& E) {
        ShowException(E);
    } catch (const std::exception& E) {
        ShowException(Exception(QString::fromLocal8Bit(E.what())));
    } catch (...) {
        ShowException(Exception(QString()));
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        // An inverting drawing stands only while a drag goes on; once every
        // button is up, whichever widget took the release, none may stay.
        if (event->type() == QEvent::MouseButtonRelease && receiver->isWindowType()
            && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            // The receiver tested above is the native window, which hands the release on to its
            // widgets inside the notify call, so their handlers have already run.
            for (QWidget* window : topLevelWidgets()) {
                if (auto* form = dynamic_cast<TForm*>(window); form && form->windowHandle() == receiver)
                    form->DropFocusRects();
            }
        }
        return handled;
    } catch (...) {
        HandleException(std::current_exception());
    }
    // Reached only after an exception; the event then counts as not handled.
    return false;
}
