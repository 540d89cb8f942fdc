// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QFont>
#include <QWidget>

// The floor for start-up: Qt itself, one empty window, the program's font.
int main(int, char**)
{
    static char programName[] = "minimal_window";
    static char* arguments[] = { programName, nullptr };
    static int argumentCount = 1;
    QApplication application(argumentCount, arguments);
    QWidget window;
    QFont font(QStringLiteral("Noto Sans CJK KR"));
    font.setPixelSize(11);
    window.setFont(font);
    window.setWindowTitle(QStringLiteral("Form1"));
    window.setGeometry(489, 193, 669, 387);
    window.show();
    return application.exec();
}
