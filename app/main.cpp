// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "app/MainIcon.h"
#include "app/WinMain.h"
#include "platform/kernel/PlatformStartCheck.h"
#include "platform/kernel/PlatformStartGuard.h"
#include "platform/kernel/TApplication.h"

#include <cstdio>
#include <memory>

int main(int, char**)
{
    // Without a display Qt aborts, telling the user to reinstall; say what
    // is missing instead, and fail. The same goes for a display that is
    // named but cannot be reached, which only Qt's attempt finds out.
    const TDisplayEnvironment display = CurrentDisplayEnvironment();
    if (const std::vector<std::string> missing = MissingDisplay(display); !missing.empty()) {
        std::fputs(NoDisplayMessage(display, missing).c_str(), stderr);
        return 1;
    }
    // Qt sees the program's name and nothing else, so no argument, Qt's
    // own options included, changes what the program does.
    static char programName[] = "formsketch";
    static char* arguments[] = { programName, nullptr };
    static int argumentCount = 1;
    auto platformStart = std::make_unique<TPlatformStartGuard>();
    TApplication application(argumentCount, arguments);
    platformStart.reset();
    application.setApplicationName(QString::fromLatin1(programName));
    // The desktop file's and the metainfo's id, which Wayland takes as the
    // window's app_id.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.formsketch"));
    application.setWindowIcon(MainIcon());
    return WinMain();
}
