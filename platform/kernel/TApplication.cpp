// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/TApplication.h"

#include "platform/kernel/ExceptionDisplay.h"
#include "platform/kernel/QtTranslations.h"

#include <QWidget>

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

// Qt has set everything else up by the time the application object exists;
// what is left is Qt's own texts in the user's language.
void TApplication::Initialize()
{
    LoadQtTranslations(this);
}

void TApplication::AdoptForm(QWidget* form)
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
    DisplayException(E);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // Handlers are called inside their own catch; this one is for what
    // leaves Qt's code or ours around them.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        DisplayThrown(std::current_exception());
    }
    return false;
}
