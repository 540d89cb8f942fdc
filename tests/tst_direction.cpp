// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
//
// Run with a right-to-left system locale (ctest sets Arabic and Hebrew):
// Qt's catalogue for it turns the application right to left, and the main
// window still reads left to right, while Qt's own windows follow the
// locale.
#include "TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>

class DirectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void radioButtonsReadLeftToRight();
    void windowIsDrawnAsLeftToRight();
    void placedControlsReadLeftToRight();
    void messageBoxFollowsTheLocale();
    void memoMenuFollowsTheLocale();
};

namespace {

// The leftmost and rightmost columns of a widget's own drawing that hold
// anything darker than its background.
std::pair<int, int> InkColumns(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, 0);
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) + 48 < qGray(background)) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    const qreal ratio = image.devicePixelRatio();
    return { int(left / ratio), int(right / ratio) };
}

QList<QRadioButton*> RadioButtons(TForm1& form)
{
    QList<QRadioButton*> buttons;
    for (TRadioButton* button : PaletteButtons(form))
        buttons.append(button);
    for (int index = 0; index < form.Rdg_Mode->Items().size(); ++index)
        buttons.append(form.Rdg_Mode->Item(index));
    return buttons;
}

} // namespace

void DirectionTest::initTestCase()
{
    QVERIFY(QLocale::system().textDirection() == Qt::RightToLeft);
    // Without Qt's catalogue for the language the application stays left to
    // right, and the comparison below would say only that it differs.
    const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath)
        + QStringLiteral("/qtbase_%1.qm").arg(QLocale::system().name().section(QLatin1Char('_'), 0, 0));
    QVERIFY2(QFileInfo::exists(catalogue),
        qPrintable(QStringLiteral("%1 is missing: install qt6-translations-l10n (scripts/deps build)").arg(catalogue)));
    Application->Initialize();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

// The indicator stands at the left end with the caption after it, as on
// the strip's left-to-right positions; mirrored, the indicator would be at
// the right end and a short caption would end there too.
void DirectionTest::radioButtonsReadLeftToRight()
{
    auto form = ShowNewForm1();
    for (QRadioButton* button : RadioButtons(*form)) {
        const QString caption = button->text();
        const auto [left, right] = InkColumns(button);
        QVERIFY2(left <= 2, qPrintable(QStringLiteral("%1: drawing starts at %2").arg(caption).arg(left)));
        const int captionEnd = button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
            + button->fontMetrics().horizontalAdvance(caption) + 12;
        QVERIFY2(right < captionEnd,
            qPrintable(QStringLiteral("%1: drawing ends at %2, past %3").arg(caption).arg(right).arg(captionEnd)));
        QCOMPARE(button->layoutDirection(), Qt::LeftToRight);
    }
}

// The window, its strip and a control of each kind, is under the locale's
// direction, to the pixel, what it is in a left-to-right application: a
// painter takes the application's direction unless it is given its
// widget's, and then aligns and lays out text the other way round.
void DirectionTest::windowIsDrawnAsLeftToRight()
{
    const auto grabWindow = [] {
        auto form = ShowNewForm1();
        int left = 20;
        for (const char* key : { "TButton", "TListView", "TMemo", "TGroupBox" }) {
            PlaceControl(*form, key, QRect(left, 100, 150, 80));
            left += 160;
        }
        return form->grab().toImage();
    };
    const QImage mirrored = grabWindow();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const QImage leftToRight = grabWindow();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(mirrored.size(), leftToRight.size());
    int differing = 0;
    QRect where;
    for (int y = 0; y < mirrored.height(); ++y) {
        for (int x = 0; x < mirrored.width(); ++x) {
            if (mirrored.pixel(x, y) != leftToRight.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, within %2,%3 %4x%5").arg(differing).arg(where.x()).arg(where.y()).arg(where.width()).arg(where.height())));
}

void DirectionTest::placedControlsReadLeftToRight()
{
    auto form = ShowNewForm1();
    int left = 20;
    for (const char* key : { "TButton", "TListView", "TMemo", "TGroupBox" }) {
        TControl* control = PlaceControl(*form, key, QRect(left, 100, 150, 80));
        left += 160;
        QVERIFY(control);
        QCOMPARE(control->Handle()->layoutDirection(), Qt::LeftToRight);
    }
}

void DirectionTest::messageBoxFollowsTheLocale()
{
    auto form = ShowNewForm1();
    TControl* button = PlaceControl(*form, "TButton", QRect(100, 100, 100, 50));
    ChooseMode(*form, 1);
    const QPoint center = button->Handle()->mapTo(form.get(), QPoint(50, 25));
    Qt::LayoutDirection direction = Qt::LeftToRight;
    const int boxes = DismissModalBoxes([&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, center); },
        [&](QMessageBox* box) { direction = box->layoutDirection(); });
    QCOMPARE(boxes, 1);
    QCOMPARE(direction, Qt::RightToLeft);
}

void DirectionTest::memoMenuFollowsTheLocale()
{
    auto form = ShowNewForm1();
    QMenu* menu = OpenMemoContextMenu(*form);
    QVERIFY(menu);
    const Qt::LayoutDirection direction = menu->layoutDirection();
    menu->close();
    QCOMPARE(direction, Qt::RightToLeft);
}

FORMSKETCH_TEST_MAIN(DirectionTest)
#include "tst_direction.moc"
