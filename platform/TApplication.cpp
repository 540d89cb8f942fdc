// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/TApplication.h"

#include "platform/TForm.h"

#include <QMessageBox>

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
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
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

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& E) {
        ShowException(E);
    } catch (const std::exception& E) {
        ShowException(Exception(QString::fromLocal8Bit(E.what())));
    } catch (...) {
        ShowException(Exception(QString()));
    }
    return false;
}
