// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "platform/windowing/WindowServices.h"

#include <QThread>

namespace {

// Notes how deep in nested loops every press reaches the control: each
// gesture runs a loop of its own, so a press delivered deeper than the test
// itself starts a gesture inside another. Such a press is noted and then
// dropped, so that a burst that would nest fails the test at once instead
// of running out of stack.
class PressDepth : public QObject {
public:
    explicit PressDepth(QWidget* on)
        : control(on)
        , level(QThread::currentThread()->loopLevel())
    {
        qApp->installEventFilter(this);
    }
    QWidget* control;
    int level;
    int deepest = -1;
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()
            || (watched != control && !control->isAncestorOf(static_cast<QWidget*>(watched))))
            return false;
        ++presses;
        const int depth = QThread::currentThread()->loopLevel();
        deepest = qMax(deepest, depth);
        return depth > level;
    }
};

// Queues a call for the event loop, as the window system queues input.
template <typename Call>
void Queue(Call call)
{
    QMetaObject::invokeMethod(qApp, call, Qt::QueuedConnection);
}

} // namespace

class BurstTest : public QObject {
    Q_OBJECT

private slots:
    void clicksQueuedAtOnceRunOneGestureAtATime_data();
    void clicksQueuedAtOnceRunOneGestureAtATime();
};

void BurstTest::clicksQueuedAtOnceRunOneGestureAtATime_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("travel");
    // Clicks without motion, and drags of a pixel each that walk the
    // control back and forth.
    QTest::newRow("clicks on a button") << QStringLiteral("TButton") << 1000 << 0;
    QTest::newRow("drags of a memo") << QStringLiteral("TMemo") << 1000 << 1;
}

// Press, move and release of many clicks all wait in the queue before the
// loop runs, as a burst from automation or a loaded machine does: every
// press starts its gesture only once the one before has returned, in
// order, so no loop is entered within another, and the control ends where
// the last gesture put it.
void BurstTest::clicksQueuedAtOnceRunOneGestureAtATime()
{
    QFETCH(QString, key);
    QFETCH(int, clicks);
    QFETCH(int, travel);
    auto form = ShowNewForm1();
    TControl* control = PlaceControl(*form, qPrintable(key), QRect(200, 150, 100, 50));
    PressDepth depth(control->Handle());

    QWidget* window = form.get();
    QPoint at(250, 175);
    for (int i = 0; i < clicks; ++i) {
        const QPoint to = at + QPoint((i / 50) % 2 ? -travel : travel, 0);
        Queue([=] { Press(window, at); });
        Queue([=] { Move(window, to); });
        Queue([=] { Release(window, to); });
        at = to;
    }
    const TBounds expected { 200 + (at.x() - 250), 150, 100, 50 };
    QTRY_COMPARE_WITH_TIMEOUT(depth.presses, clicks, 60000);
    QCOMPARE(depth.deepest, depth.level);
    QCOMPARE(BoundsOf(control), expected);
    QCOMPARE(OutstandingDCs(), 0);

    // What comes after the burst is handled as usual.
    DriveGesture(*form, control, { QPoint(50, 25), QPoint(60, 35) });
    QCOMPARE(BoundsOf(control), (TBounds { expected.Left + 10, 160, 100, 50 }));
}

FORMSKETCH_TEST_MAIN(BurstTest)
#include "tst_burst.moc"
