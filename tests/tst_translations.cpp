// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
//
// Run with a Korean system locale: Qt's own texts that the user sees come
// from Qt's Korean catalogue once the application object is initialised.
#include "TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBoxButtonIsKorean();
    void memoMenuIsKorean();
};

void TranslationsTest::initTestCase()
{
    QCOMPARE(QLocale::system().language(), QLocale::Korean);
    // Without the catalogue every text stays English, and the comparisons
    // below would say only that they differ.
    const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ko.qm");
    QVERIFY2(QFileInfo::exists(catalogue),
        qPrintable(QStringLiteral("%1 is missing: install qt6-translations-l10n (scripts/deps build)").arg(catalogue)));
    Application->Initialize();
}

void TranslationsTest::messageBoxButtonIsKorean()
{
    auto form = ShowNewForm1();
    TControl* button = PlaceControl(*form, "TButton", QRect(100, 100, 100, 50));
    ChooseMode(*form, 1);
    const QPoint center = button->Handle()->mapTo(form.get(), QPoint(50, 25));
    QString okText;
    const int boxes = DismissModalBoxes([&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, center); },
        [&](QMessageBox* box) { okText = box->button(QMessageBox::Ok)->text(); });
    QCOMPARE(boxes, 1);
    QCOMPARE(okText, QStringLiteral("확인"));
}

void TranslationsTest::memoMenuIsKorean()
{
    auto form = ShowNewForm1();
    QMenu* menu = OpenMemoContextMenu(*form);
    QVERIFY(menu);
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // The shortcut follows a tab.
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    menu->close();
    QVERIFY2(texts.contains(QStringLiteral("실행 취소(&U)")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(texts.contains(QStringLiteral("모두 선택")), qPrintable(texts.join(QLatin1Char('|'))));
}

FORMSKETCH_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
