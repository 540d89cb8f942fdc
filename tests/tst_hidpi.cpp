// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "RadioGroupLook.h"
#include "TestSupport.h"

#include <QImage>
#include <QPixmap>

// Run with QT_SCALE_FACTOR above 1 (ctest sets 2): everything the user
// drags or the layout says stays in layout pixels, only drawing is finer.
class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutKeepsItsPixelsAndDrawsFiner();
    void dragPlacesInLayoutPixels_data();
    void dragPlacesInLayoutPixels();
    void gripResizesInLayoutPixels();
    void modeSelectorHasRoomForItsItems();

private:
    qreal m_scale = 1;
};

void HiDpiTest::initTestCase()
{
    bool ok = false;
    m_scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    QVERIFY2(ok && m_scale > 1, "run this with QT_SCALE_FACTOR set above 1");
    auto form = ShowNewForm1();
    QCOMPARE(form->devicePixelRatioF(), m_scale);
}

void HiDpiTest::layoutKeepsItsPixelsAndDrawsFiner()
{
    auto form = ShowNewForm1();
    QCOMPARE(form->frameGeometry(), QRect(489, 193, 669, 387));
    QCOMPARE(form->Rdo_ListView->geometry(), QRect(304, 16, 113, 17));
    QCOMPARE(form->Rdg_Mode->geometry(), QRect(8, 6, 105, 51));
    QCOMPARE(form->font().pixelSize(), 11);

    const QImage caption = form->Rdo_ListView->grab().toImage();
    QCOMPARE(caption.size(), (QSize(113, 17) * m_scale));
    // Glyphs drawn at device resolution: a caption drawn small and then
    // enlarged would be made of whole blocks of one colour each.
    const int block = qRound(m_scale);
    int blocks = 0;
    int mixed = 0;
    for (int y = 0; y + block <= caption.height(); y += block) {
        for (int x = 0; x + block <= caption.width(); x += block) {
            const QRgb first = caption.pixel(x, y);
            bool uniform = true;
            for (int dy = 0; dy < block && uniform; ++dy)
                for (int dx = 0; dx < block && uniform; ++dx)
                    uniform = caption.pixel(x + dx, y + dy) == first;
            ++blocks;
            mixed += uniform ? 0 : 1;
        }
    }
    QVERIFY2(mixed * 20 > blocks, qPrintable(QStringLiteral("%1 of %2 blocks have detail finer than a layout pixel").arg(mixed).arg(blocks)));
}

void HiDpiTest::dragPlacesInLayoutPixels_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    QTest::newRow("button 100 wide") << QByteArray("TButton") << QPoint(100, 150) << QPoint(200, 200);
    QTest::newRow("odd sizes") << QByteArray("TListView") << QPoint(33, 77) << QPoint(134, 114);
    QTest::newRow("up and left") << QByteArray("TMemo") << QPoint(400, 300) << QPoint(300, 250);
}

void HiDpiTest::dragPlacesInLayoutPixels()
{
    QFETCH(QByteArray, key);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    auto form = ShowNewForm1();
    const QPoint delta = to - from;
    TControl* control = PlaceControl(*form, key.constData(), QRect(from, QSize(delta.x(), delta.y())));
    QVERIFY(control);
    QCOMPARE(control->Left(), from.x());
    QCOMPARE(control->Top(), from.y());
    QCOMPARE(control->Width(), delta.x());
    QCOMPARE(control->Height(), delta.y());
    if (delta.x() > 0 && delta.y() > 0) {
        QCOMPARE(control->Handle()->geometry(), QRect(from, QSize(delta.x(), delta.y())));
        QCOMPARE(control->Handle()->grab().size(), (QSize(delta.x(), delta.y()) * m_scale));
    }
}

void HiDpiTest::gripResizesInLayoutPixels()
{
    auto form = ShowNewForm1();
    TControl* control = PlaceControl(*form, "TButton", QRect(100, 150, 100, 50));
    QVERIFY(control);
    // From the bottom-right corner, 40 and 20 layout pixels out.
    DriveGesture(*form, control, { .at = QPoint(99, 49), .to = QPoint(139, 69) });
    QCOMPARE(control->Left(), 100);
    QCOMPARE(control->Top(), 150);
    QCOMPARE(control->Width(), 140);
    QCOMPARE(control->Height(), 70);
}

// The caption on the frame's top line and the items in rows of their own
// height below it, in the selector's bounds.
void HiDpiTest::modeSelectorHasRoomForItsItems()
{
    auto form = ShowNewForm1();
    QCOMPARE(form->Rdg_Mode->geometry(), QRect(8, 6, 105, 51));
    VerifyRadioGroupLook(form->Rdg_Mode);
}

FORMSKETCH_TEST_MAIN(HiDpiTest)
#include "tst_hidpi.moc"
