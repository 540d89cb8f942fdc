// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
//
// Run on offscreen screens of a configuration file (ctest gives several)
// with FORMSKETCH_EXPECT_OUTER set to the outer bounds the window must
// take there, "x,y,width,height": the window goes on the screen its
// layout's place is on, or the primary one where no screen is there, and
// lies wholly on its available area once the offscreen frame has turned up.
#include "TestSupport.h"

#include <QGuiApplication>
#include <QScreen>

class OnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void wholeWindowOnScreen();
};

void OnScreenTest::wholeWindowOnScreen()
{
    const QStringList expected = qEnvironmentVariable("FORMSKETCH_EXPECT_OUTER").split(QLatin1Char(','));
    QVERIFY2(expected.size() == 4, "set FORMSKETCH_EXPECT_OUTER to x,y,width,height");
    const QRect want(expected[0].toInt(), expected[1].toInt(), expected[2].toInt(), expected[3].toInt());

    auto form = ShowNewForm1();
    const QRect outer = form->frameGeometry();
    QCOMPARE(outer, want);
    QVERIFY(outer != form->geometry());
    const QScreen* screen = QGuiApplication::screenAt(outer.center());
    QVERIFY(screen);
    QVERIFY2(screen->availableGeometry().contains(outer),
        qPrintable(QStringLiteral("%1 reaches past its screen").arg(QDebug::toString(outer))));
}

FORMSKETCH_TEST_MAIN(OnScreenTest)
#include "tst_onscreen.moc"
