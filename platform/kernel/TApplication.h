// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/Exception.h"

#include <QApplication>

#include <memory>
#include <vector>

class QWidget;

// The one application object: it owns the forms, runs the loop, and shows
// any exception that leaves an event handler, after which the loop goes on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    void Initialize();

    template <typename Form>
    void CreateForm(Form*& Reference)
    {
        // Owned here until the application has taken it, so a failure to
        // take it frees it.
        auto form = std::make_unique<Form>(this);
        AdoptForm(form.get());
        Reference = form.release();
        Reference->DoCreate();
    }

    void Run();
    void ShowException(const Exception& E);

    QWidget* MainForm() const { return m_mainForm; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void AdoptForm(QWidget* form);

    std::vector<QWidget*> m_forms;
    QWidget* m_mainForm = nullptr;
};

extern TApplication* Application;
