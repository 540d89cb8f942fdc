// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "app/MainIcon.h"
#include "app/WinMain.h"
#include "platform/TApplication.h"

int main(int, char**)
{
    // Qt sees the program's name and nothing else, so no argument, Qt's
    // own options included, changes what the program does.
    static char programName[] = "formsketch";
    static char* arguments[] = { programName, nullptr };
    static int argumentCount = 1;
    TApplication application(argumentCount, arguments);
    application.setApplicationName(QString::fromLatin1(programName));
    QGuiApplication::setDesktopFileName(QStringLiteral("formsketch"));
    application.setWindowIcon(MainIcon());
    return WinMain();
}
