// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "app/Form1Layout.h"
#include "app/MainIcon.h"
#include "app/WinMain.h"
#include "platform/forms/TForm.h"
#include "platform/kernel/TApplication.h"

#include <QFont>
#include <QLabel>

// The window with the same captions, in a label that is a child of the
// window (step 0), with the program's pieces added one at a time; built
// once per step, so each step's start-up can be timed against the step
// before it with the start-up probe:
//   scripts/xvfb-session build-bench/bench/bench_startup_probe 25
//       build-bench/bench/bench_startup_step2 build-bench/bench/bench_startup_step1 "step 1"
//   1 the application object with its notify override
//   2 the application and desktop-file names
//   3 the icon, on the application and the window
//   4 the form with its outer-size fitting instead of a plain window
//   5 the layout table's components instead of one label
//   6 the program itself: its main window with its handlers, through WinMain
int main(int, char**)
{
    static char programName[] = "formsketch";
    static char* arguments[] = { programName, nullptr };
    static int argumentCount = 1;
#if LADDER_STEP >= 1
    TApplication application(argumentCount, arguments);
#else
    QApplication application(argumentCount, arguments);
#endif
#if LADDER_STEP >= 2
    application.setApplicationName(QString::fromLatin1(programName));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.formsketch"));
#endif
#if LADDER_STEP >= 3
    application.setWindowIcon(MainIcon());
#endif
#if LADDER_STEP >= 6
    return WinMain();
#else
#if LADDER_STEP >= 4
    TForm window(&application);
#else
    QWidget window;
#endif
#if LADDER_STEP >= 5
    CreateComponents(&window, "Form1", Form1Layout);
#else
    QLabel label(QStringLiteral("뉴 컨트롤 모드 Edit모드 사용모드 버튼 ListView Memo GroupBox"), &window);
#endif
    QFont font(QStringLiteral("Noto Sans CJK KR"));
    font.setPixelSize(11);
    window.setFont(font);
    window.setWindowTitle(QStringLiteral("Form1"));
#if LADDER_STEP >= 3
    window.setWindowIcon(MainIcon());
#endif
#if LADDER_STEP >= 4
    window.SetOuterBounds(489, 193, 669, 387);
#else
    window.setGeometry(489, 193, 669, 387);
#endif
    window.show();
    return application.exec();
#endif
}
