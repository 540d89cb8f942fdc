// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QFont>
#include <QLabel>

// The floors for start-up: Qt itself, one window in the program's font.
// Built twice: empty, and drawing the program's captions, since text is
// what loads the CJK font's glyphs, which an empty window never does.
int main(int, char**)
{
    static char programName[] = "baseline_window";
    static char* arguments[] = { programName, nullptr };
    static int argumentCount = 1;
    QApplication application(argumentCount, arguments);
#ifdef BASELINE_WITH_CAPTIONS
    QLabel window(QStringLiteral("뉴 컨트롤 모드 Edit모드 사용모드 버튼 ListView Memo GroupBox"));
#else
    QWidget window;
#endif
    QFont font(QStringLiteral("Noto Sans CJK KR"));
    font.setPixelSize(11);
    window.setFont(font);
    window.setWindowTitle(QStringLiteral("Form1"));
    window.setGeometry(489, 193, 669, 387);
    window.show();
    return application.exec();
}
