// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QFont>
#include <QLabel>

// The floor for a window that, like the program's, draws Hangul: the same
// captions in one label, in the program's font. Text is what loads the
// CJK font's glyphs, which an empty window never does.
int main(int, char**)
{
    static char programName[] = "captions_window";
    static char* arguments[] = { programName, nullptr };
    static int argumentCount = 1;
    QApplication application(argumentCount, arguments);
    QLabel window(QStringLiteral("뉴 컨트롤 모드 Edit모드 사용모드 버튼 ListView Memo GroupBox"));
    QFont font(QStringLiteral("Noto Sans CJK KR"));
    font.setPixelSize(11);
    window.setFont(font);
    window.setWindowTitle(QStringLiteral("Form1"));
    window.setGeometry(489, 193, 669, 387);
    window.show();
    return application.exec();
}
