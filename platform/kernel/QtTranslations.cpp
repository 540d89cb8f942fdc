// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void LoadQtTranslations(QCoreApplication* application)
{
    const QLocale locale = QLocale::system();
    const QStringList languages = locale.uiLanguages();
    // Qt's texts are written in English: for English or C there is nothing
    // to read, and start-up stays as it was.
    const QLocale::Language first = languages.isEmpty() ? QLocale::C : QLocale(languages.first()).language();
    if (first == QLocale::English || first == QLocale::C)
        return;
    // Only Qt's base catalogue: the widgets' texts are all in it.
    auto* translator = new QTranslator(application);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
