// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "platform/controls/TButton.h"
#include "platform/controls/TGroupBox.h"
#include "platform/controls/TListView.h"
#include "platform/controls/TMemo.h"
#include "platform/kernel/KeyInput.h"
#include "platform/painting/FocusRectLayer.h"
#include "platform/painting/OpaqueBackground.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>

#include <climits>
#include <map>
#include <stdexcept>

namespace {

struct Recorder {
    int calls = 0;
    TObject* sender = nullptr;
    void Notify(TObject* Sender)
    {
        ++calls;
        sender = Sender;
    }
    void Other(TObject*) { }
};

// A press handler that throws whatever it is told to.
struct Thrower {
    int kind = 0;
    int presses = 0;
    void Down(TObject*, TMouseButton, TShiftState, int, int)
    {
        ++presses;
        if (kind == 0)
            throw Exception(QStringLiteral("Out of paper"));
        if (kind == 1)
            throw std::range_error("range broke");
        throw 42;
    }
};

// Collects the regions a widget is asked to repaint.
class PaintRecorder : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The context switches of each of Qt's pooled worker threads, by thread id:
// a worker that took a task has switched once more at least.
std::map<QString, QByteArray> PooledThreadSwitches()
{
    std::map<QString, QByteArray> switches;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(id + QStringLiteral("/comm")));
        QFile status(tasks.filePath(id + QStringLiteral("/status")));
        if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != "Thread (pooled)" || !status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.contains("ctxt_switches"))
                switches[id] += line;
        }
    }
    return switches;
}

// Whether one of Qt's pooled workers has started, or taken a task, since
// `before` was read.
bool WorkersRanSince(const std::map<QString, QByteArray>& before)
{
    for (const auto& [id, switches] : PooledThreadSwitches()) {
        const auto known = before.find(id);
        if (known == before.end() || known->second != switches)
            return true;
    }
    return false;
}

// The switches once they have stood still a while: a worker that has just
// finished a task still switches on its way back to waiting, and on a busy
// machine that can come long after the task, as if it were new work.
std::map<QString, QByteArray> SettledPooledThreadSwitches()
{
    auto last = PooledThreadSwitches();
    for (int look = 0; look < 100; ++look) {
        QThread::msleep(20);
        auto now = PooledThreadSwitches();
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

// Whether Qt hands a tall fill to its workers at all here: it does so only
// where it was built with its GUI thread pool and the pool may run more
// than one thread. Where it does not, no fill of ours can be shown to stay
// off them.
bool TallFillsReachWorkers()
{
    QImage sheet(320, 400, QImage::Format_ARGB32_Premultiplied);
    const auto before = SettledPooledThreadSwitches();
    QPainter(&sheet).fillRect(sheet.rect(), QBrush(Qt::darkGray, Qt::Dense5Pattern));
    return WorkersRanSince(before);
}

constexpr const char* FillsStayOnThisThread = "Qt hands no tall fill to its worker threads here, so there is nothing to keep off them";

// A memo placed on `form` that holds `text` and the focus, its cursor at
// `position`.
TMemo* PlaceMemo(TForm1& form, const QString& text, int position)
{
    auto* memo = new TMemo(&form);
    memo->SetBounds(10, 100, 200, 100);
    memo->SetParent(&form);
    memo->setPlainText(text);
    memo->setFocus();
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(position);
    memo->setTextCursor(cursor);
    return memo;
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void eventSlotsCompareWhatTheyHold();
    void keysReachTheirHandlersAsTheirCodes_data();
    void keysReachTheirHandlersAsTheirCodes();
    void exceptionLeavingAHandlerIsShownAndTheLoopGoesOn_data();
    void exceptionLeavingAHandlerIsShownAndTheLoopGoesOn();
    void focusRectParityAndPixels();
    void thinFocusRectInvertsEachPixelOnce_data();
    void thinFocusRectInvertsEachPixelOnce();
    void focusRectRepaintsItsOutlineOnly();
    void focusRectPaintsOnTheGuiThreadOnly();
    void tallControlPaintsOnTheGuiThreadOnly();
    void accessibleRoles();
    void bandBeneathAControlStaysHidden_data();
    void bandBeneathAControlStaysHidden();
    void paintedWholeLooksAsQtsOwn_data();
    void paintedWholeLooksAsQtsOwn();
    void controlBoundsReadBackAsSet_data();
    void controlBoundsReadBackAsSet();
    void controlsAreOwnedWithoutAParent();
    void parentingLaterPutsAControlOnTop();
    void innerWidgetsDeliverInControlPixels();
    void stringListAppendsWhateverTheKey();
    void radioGroupClicksOnlyForTheUser();
    void memoRefusesALineTooLongWhereverTextComesIn_data();
    void memoRefusesALineTooLongWhereverTextComesIn();
    void memoCountsCharactersAndRefusesAPasteTooLarge_data();
    void memoCountsCharactersAndRefusesAPasteTooLarge();
};

void PlatformTest::keysReachTheirHandlersAsTheirCodes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code");

    const Qt::KeyboardModifiers none;
    QTest::newRow("F6") << int(Qt::Key_F6) << none << 0x75;
    QTest::newRow("F7") << int(Qt::Key_F7) << none << 0x76;
    QTest::newRow("Shift+F8") << int(Qt::Key_F8) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0x77;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << 0x0D;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0x0D;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 0x20;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 0x1B;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << 0x25;
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0x26;
    QTest::newRow("keypad Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0x27;
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0x28;
    QTest::newRow("F9") << int(Qt::Key_F9) << none << 0;
    QTest::newRow("Menu") << int(Qt::Key_Menu) << none << 0;
    QTest::newRow("A") << int(Qt::Key_A) << none << 0;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("unknown") << int(Qt::Key_unknown) << none << 0;
}

// A key reaches every handler and loop as its virtual-key code, whatever
// modifiers are held; keys the program has no use for have none.
void PlatformTest::keysReachTheirHandlersAsTheirCodes()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);
    const QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCOMPARE(int(ToVirtualKey(press)), code);
}

void PlatformTest::eventSlotsCompareWhatTheyHold()
{
    Recorder a, b;
    TNotifyEvent slot;
    QVERIFY(!slot);
    slot(nullptr); // an empty slot does nothing

    slot = TNotifyEvent(&a, &Recorder::Notify);
    QVERIFY(bool(slot));
    QCOMPARE(slot, TNotifyEvent(&a, &Recorder::Notify));
    QVERIFY(slot != TNotifyEvent(&b, &Recorder::Notify));
    QVERIFY(slot != TNotifyEvent(&a, &Recorder::Other));
    QVERIFY(slot != TNotifyEvent());

    QObject sender;
    slot(&sender);
    QCOMPARE(a.calls, 1);
    QCOMPARE(a.sender, &sender);
    QCOMPARE(b.calls, 0);

    slot = TNotifyEvent();
    QCOMPARE(slot, TNotifyEvent());
    QCOMPARE(TEventInspector::Object(slot), nullptr);
}

void PlatformTest::exceptionLeavingAHandlerIsShownAndTheLoopGoesOn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("platform exception") << 0 << "Out of paper";
    QTest::newRow("standard exception") << 1 << "range broke";
    QTest::newRow("anything else") << 2 << "";
}

void PlatformTest::exceptionLeavingAHandlerIsShownAndTheLoopGoesOn()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);

    TForm window(Application);
    Thrower thrower { kind };
    window.OnMouseDown = TMouseEvent(&thrower, &Thrower::Down);
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList texts;
    bool modal = false;
    const int boxes = DismissModalBoxes([&] { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50)); },
        [&](QMessageBox* box) {
            texts << box->text();
            modal = box->isModal();
        });
    QCOMPARE(boxes, 1);
    QCOMPARE(texts, QStringList { shown });
    QVERIFY(modal);

    // The loop went on: the next press is delivered and shown the same way.
    QCOMPARE(DismissModalBoxes([&] { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(60, 60)); }), 1);
    QCOMPARE(thrower.presses, 2);
}

void PlatformTest::focusRectParityAndPixels()
{
    auto form = ShowNewForm1();
    TCanvas* canvas = form->Canvas();
    const QImage clean = form->grab().toImage();
    const TRect band { 300, 250, 100, 100 }; // never normalised: drawn like (100,100)-(300,250)
    const TRect other { 120, 120, 130, 130 };

    canvas->DrawFocusRect(band);
    canvas->DrawFocusRect(other);
    QCOMPARE(FocusRectsOn(*canvas), (QList<TRect> { band, other }));
    const QImage drawn = form->grab().toImage();
    const QRegion outline = TFocusRectLayer::Outline(band, form->size()) ^ TFocusRectLayer::Outline(other, form->size());
    int inverted = 0;
    int parity = -1;
    for (int y = 0; y < clean.height(); ++y) {
        for (int x = 0; x < clean.width(); ++x) {
            const bool differs = drawn.pixel(x, y) != clean.pixel(x, y);
            if (differs) {
                QVERIFY2(outline.contains(QPoint(x, y)), "only outline pixels change");
                QCOMPARE(drawn.pixel(x, y) & 0xffffff, ~clean.pixel(x, y) & 0xffffff);
                if (parity < 0)
                    parity = (x + y) % 2;
                QCOMPARE((x + y) % 2, parity); // dotted: every other pixel
                ++inverted;
            }
        }
    }
    QVERIFY(inverted > 300);

    canvas->DrawFocusRect(band);
    QCOMPARE(FocusRectsOn(*canvas), QList<TRect> { other });
    canvas->DrawFocusRect(other);
    QVERIFY(FocusRectsOn(*canvas).isEmpty());
    QCOMPARE(form->grab().toImage(), clean);
}

void PlatformTest::thinFocusRectInvertsEachPixelOnce_data()
{
    QTest::addColumn<TRect>("rect");
    // Where sides meet or coincide, a pixel inverted twice would show as
    // not inverted at all.
    QTest::newRow("1 x 1") << TRect { 100, 100, 101, 101 };
    QTest::newRow("1 x 1, the other parity") << TRect { 101, 100, 102, 101 };
    QTest::newRow("one column") << TRect { 100, 100, 101, 109 };
    QTest::newRow("one row") << TRect { 100, 100, 109, 101 };
    QTest::newRow("two rows") << TRect { 100, 100, 109, 102 };
    QTest::newRow("two columns") << TRect { 100, 100, 102, 109 };
    QTest::newRow("3 x 3") << TRect { 100, 100, 103, 103 };
    QTest::newRow("past the right and bottom edges") << TRect { 600, 350, 5000, 5000 };
}

void PlatformTest::thinFocusRectInvertsEachPixelOnce()
{
    QFETCH(TRect, rect);
    auto form = ShowNewForm1();
    TCanvas* canvas = form->Canvas();
    const QImage clean = form->grab().toImage();
    // The dots' parity, from a rectangle with a pixel of each.
    const TRect probe { 200, 200, 202, 201 };
    canvas->DrawFocusRect(probe);
    const QImage probed = form->grab().toImage();
    const int parity = probed.pixel(200, 200) != clean.pixel(200, 200) ? 0 : 1;
    canvas->DrawFocusRect(probe);

    canvas->DrawFocusRect(rect);
    const QImage drawn = form->grab().toImage();
    const QRegion outline = TFocusRectLayer::Outline(rect, form->size());
    for (int y = 0; y < clean.height(); ++y) {
        for (int x = 0; x < clean.width(); ++x) {
            const bool dot = outline.contains(QPoint(x, y)) && (x + y) % 2 == parity;
            const QRgb expected = dot ? ~clean.pixel(x, y) : clean.pixel(x, y);
            QVERIFY2((drawn.pixel(x, y) & 0xffffff) == (expected & 0xffffff),
                qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(dot ? "not inverted" : "changed")));
        }
    }
}

void PlatformTest::focusRectRepaintsItsOutlineOnly()
{
    auto form = ShowNewForm1();
    PaintRecorder recorder;
    form->installEventFilter(&recorder);
    const TRect band { 50, 100, 400, 300 };
    form->Canvas()->DrawFocusRect(band);
    QTRY_VERIFY(!recorder.painted.isEmpty());
    QCOMPARE(recorder.painted, TFocusRectLayer::Outline(band, form->size()));

    recorder.painted = {};
    form->Canvas()->DrawFocusRect(TRect { INT_MIN, INT_MIN, INT_MAX, INT_MAX });
    QTest::qWait(20);
    QVERIFY2(recorder.painted.isEmpty(), "an outline entirely off the window repaints nothing");
}

void PlatformTest::focusRectPaintsOnTheGuiThreadOnly()
{
    // Edges one pixel wide and hundreds of rows tall: handing their rows to
    // worker threads costs many times the drawing, most of all when the
    // machine is busy.
    if (!TallFillsReachWorkers())
        QSKIP(FillsStayOnThisThread);
    auto form = ShowNewForm1();
    PaintRecorder recorder;
    form->installEventFilter(&recorder);
    QCoreApplication::processEvents();
    const auto before = SettledPooledThreadSwitches();
    for (const TRect& band : { TRect { 20, 70, 300, 370 }, TRect { 20, 70, 320, 380 } }) {
        for (int draw = 0; draw < 2; ++draw) {
            form->Canvas()->DrawFocusRect(band);
            QCoreApplication::processEvents();
        }
    }
    QVERIFY(recorder.painted.contains(QPoint(20, 300)));
    QVERIFY2(!WorkersRanSince(before), "painting the band woke Qt's worker threads");
}

void PlatformTest::tallControlPaintsOnTheGuiThreadOnly()
{
    // A control's background is filled over its whole height. A plain
    // colour Qt fills on this thread; any other brush, as a style may give,
    // it would hand to its workers when tall, as with the band.
    if (!TallFillsReachWorkers())
        QSKIP(FillsStayOnThisThread);
    auto form = ShowNewForm1();
    auto* sheet = new QWidget(form.get());
    sheet->setGeometry(20, 70, 300, 300);
    QPalette patterned = sheet->palette();
    patterned.setBrush(sheet->backgroundRole(), QBrush(Qt::darkGray, Qt::Dense5Pattern));
    sheet->setPalette(patterned);
    PaintBackgroundFirst(sheet);
    sheet->show();
    QCoreApplication::processEvents();
    const auto before = SettledPooledThreadSwitches();
    for (int repaint = 0; repaint < 4; ++repaint) {
        sheet->update();
        QCoreApplication::processEvents();
    }
    QVERIFY2(!WorkersRanSince(before), "painting the control's background woke Qt's worker threads");

    // The same pixels as one fill of the whole sheet.
    QImage expected(sheet->size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter(&expected).fillRect(expected.rect(), patterned.brush(sheet->backgroundRole()));
    QCOMPARE(sheet->grab().toImage().convertToFormat(expected.format()), expected);
}

void PlatformTest::accessibleRoles()
{
    auto form = ShowNewForm1();
    TControl* button = PlaceControl(*form, "TButton", QRect(20, 70, 80, 30));
    const auto roleOf = [](QObject* object) { return QAccessible::queryAccessibleInterface(object)->role(); };
    QCOMPARE(roleOf(form.get()), QAccessible::Window);
    QCOMPARE(roleOf(form->Panel1), QAccessible::Pane);
    QCOMPARE(roleOf(button->Handle()), QAccessible::Button);
    QCOMPARE(roleOf(form->Rdg_Mode), QAccessible::Grouping);
}

void PlatformTest::bandBeneathAControlStaysHidden_data()
{
    AddRowPerKind();
}

void PlatformTest::bandBeneathAControlStaysHidden()
{
    // Each control paints its whole background, so the band the form draws
    // beneath it does not show through, while it shows beside it. The band
    // runs along the control's top row, where a style's rounded corners
    // leave pixels that the face does not cover.
    QFETCH(QByteArray, key);
    auto form = ShowNewForm1();
    PlaceControl(*form, key.constData(), QRect(40, 80, 200, 150));
    QCoreApplication::processEvents();
    const QImage before = form->grab().toImage();
    form->Canvas()->DrawFocusRect(TRect { 20, 80, 300, 200 });
    QCoreApplication::processEvents();
    const QImage after = form->grab().toImage();
    const QRect outline(20, 80, 280, 120);
    const QRect control(40, 80, 200, 150);
    int changedBeside = 0;
    for (int x = outline.left(); x <= outline.right(); ++x) {
        const QPoint top(x, outline.top());
        if (control.contains(top))
            QCOMPARE(after.pixel(top), before.pixel(top));
        else
            changedBeside += after.pixel(top) != before.pixel(top);
    }
    QVERIFY(changedBeside > 0);
}

void PlatformTest::paintedWholeLooksAsQtsOwn_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("push button") << QByteArray("TButton");
    QTest::newRow("group box") << QByteArray("TGroupBox");
}

void PlatformTest::paintedWholeLooksAsQtsOwn()
{
    // Buttons and group boxes paint their face themselves, between their
    // background and their focus rectangles: pixel for pixel what a bare
    // Qt widget of the class shows over its own filled background.
    QFETCH(QByteArray, key);
    auto form = ShowNewForm1();
    QWidget* placed = PlaceControl(*form, key.constData(), QRect(40, 80, 120, 40))->Handle();
    // Off the control, so that neither shows the hovered look.
    Move(form.get(), QPoint(300, 300));
    QWidget* bare = nullptr;
    if (auto* button = qobject_cast<QPushButton*>(placed))
        bare = new QPushButton(button->text(), form.get());
    else
        bare = new QGroupBox(qobject_cast<QGroupBox*>(placed)->title(), form.get());
    bare->setAutoFillBackground(true);
    bare->setGeometry(40, 200, 120, 40);
    bare->show();
    QCoreApplication::processEvents();
    const QImage expected = bare->grab().toImage();
    const QImage shown = placed->grab().toImage();
    QCOMPARE(shown, expected.convertToFormat(shown.format()));
    // A face, not only a background that both would share.
    int drawn = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            drawn += expected.pixel(x, y) != expected.pixel(expected.width() / 2, expected.height() / 2);
    }
    QVERIFY(drawn > 100);
}

void PlatformTest::controlBoundsReadBackAsSet_data()
{
    // Bounds as set; then what Qt is given on a 600 by 400 form, and where
    // the shown widget's origin lies in the control's own pixels.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("shown");
    QTest::addColumn<QPoint>("origin");

    QTest::newRow("ordinary") << 10 << 20 << 30 << 40 << QRect(10, 20, 30, 40) << QPoint(0, 0);
    QTest::newRow("empty") << 10 << 20 << 0 << 0 << QRect(10, 20, 0, 0) << QPoint(0, 0);
    QTest::newRow("negative extent") << 100 << 100 << -30 << -1 << QRect(100, 100, 0, 0) << QPoint(0, 0);
    QTest::newRow("negative position") << -20 << -10 << 50 << 30 << QRect(-8, -8, 38, 28) << QPoint(12, 2);
    QTest::newRow("far beyond the form") << -5000 << 100 << 6000 << 40 << QRect(-8, 100, 616, 40) << QPoint(4992, 0);
    QTest::newRow("extremes") << INT_MIN << INT_MAX << INT_MAX << INT_MIN << QRect(-8, 408, 7, 0) << QPoint(2147483640, -2147483239);
}

void PlatformTest::controlBoundsReadBackAsSet()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRect, shown);
    QFETCH(QPoint, origin);

    auto form = ShowNewForm1();
    form->resize(600, 400);
    auto* memo = new TMemo(form.get());
    memo->SetLeft(left);
    memo->SetTop(top);
    memo->SetWidth(width);
    memo->SetHeight(height);
    memo->SetParent(form.get());
    QCOMPARE(memo->Left(), left);
    QCOMPARE(memo->Top(), top);
    QCOMPARE(memo->Width(), width);
    QCOMPARE(memo->Height(), height);
    QCOMPARE(memo->geometry(), shown);
    QCOMPARE(memo->ToControlPixels(TPoint {}), (TPoint { origin.x(), origin.y() }));
    QCOMPARE(memo->Parent(), form.get());

    // A wider form shows more of a control that reaches beyond it.
    form->resize(800, 400);
    if (left == -5000)
        QCOMPARE(memo->geometry(), QRect(-8, 100, 816, 40));
}

void PlatformTest::controlsAreOwnedWithoutAParent()
{
    QPointer<QWidget> unparented, parented;
    {
        auto form = ShowNewForm1();
        auto* button = new TButton(form.get());
        QCOMPARE(button->Parent(), nullptr);
        QVERIFY(!button->isVisible());
        // Not a window of its own at any time, though it has no parent yet.
        QVERIFY(!button->isWindow());
        unparented = button;
        auto* group = new TGroupBox(form.get());
        group->SetParent(form.get());
        parented = group;
    }
    QVERIFY(unparented.isNull());
    QVERIFY(parented.isNull());

    // Made before its owner is first shown, or while it is hidden, it does
    // not show when the owner does.
    auto form = std::make_unique<TForm1>(Application);
    form->DoCreate();
    auto* early = new TButton(form.get());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->hide();
    auto* hidden = new TMemo(form.get());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(!early->isVisible());
    QVERIFY(!hidden->isVisible());
}

void PlatformTest::parentingLaterPutsAControlOnTop()
{
    // Made first, parented last: it lies above the one parented between.
    auto form = ShowNewForm1();
    auto* early = new TButton(form.get());
    early->SetBounds(100, 100, 80, 40);
    auto* between = new TButton(form.get());
    between->SetBounds(120, 110, 80, 40);
    between->SetParent(form.get());
    early->SetParent(form.get());
    QCOMPARE(form->childAt(130, 120), early);
    QCOMPARE(early->Parent(), form.get());
    QVERIFY(early->isVisible());
}

void PlatformTest::innerWidgetsDeliverInControlPixels()
{
    auto form = ShowNewForm1();
    auto* list = new TListView(form.get());
    list->SetBounds(100, 100, 200, 150);
    list->SetParent(form.get());

    struct Seen {
        int presses = 0, moves = 0, releases = 0;
        TPoint at;
        TObject* sender = nullptr;
        void Down(TObject* s, TMouseButton, TShiftState, int X, int Y) { ++presses, at = { X, Y }, sender = s; }
        void Move(TObject*, TShiftState, int X, int Y) { ++moves, at = { X, Y }; }
        void Up(TObject*, TMouseButton, TShiftState, int X, int Y) { ++releases, at = { X, Y }; }
    } seen;
    list->OnMouseDown = TMouseEvent(&seen, &Seen::Down);
    list->OnMouseMove = TMouseMoveEvent(&seen, &Seen::Move);
    list->OnMouseUp = TMouseEvent(&seen, &Seen::Up);

    // Scroll bar, viewport: each reports in the list view's own pixels.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    for (QWidget* inner : { static_cast<QWidget*>(list->verticalScrollBar()), list->viewport() }) {
        const QPoint inList = inner->mapTo(list, QPoint(10, 5));
        const QPoint inForm = list->mapTo(form.get(), inList);
        Move(form.get(), inForm);
        QCOMPARE(seen.at, (TPoint { inList.x(), inList.y() }));
        Press(form.get(), inForm);
        QCOMPARE(seen.sender, list->AsObject());
        QCOMPARE(seen.at, (TPoint { inList.x(), inList.y() }));
        Release(form.get(), inForm);
        QCOMPARE(seen.at, (TPoint { inList.x(), inList.y() }));
    }
    QCOMPARE(seen.presses, 2);
    QCOMPARE(seen.releases, 2);
    QVERIFY(seen.moves >= 2);
    QVERIFY(list->viewport()->hasMouseTracking());
}

void PlatformTest::stringListAppendsWhateverTheKey()
{
    TStringList list;
    QObject a, b;
    QCOMPARE(list.AddObject("TButton", &a), 0);
    QCOMPARE(list.AddObject("TButton", &b), 1);
    QCOMPARE(list.AddObject("zzz", &a), 2);
    QCOMPARE(list.Count(), 3);
    QCOMPARE(list.Strings(1), QByteArray("TButton"));
    QCOMPARE(list.Objects(1), &b);
    QByteArray copy = list.Strings(2);
    copy[0] = 'Z';
    QCOMPARE(list.Strings(2), QByteArray("zzz"));
}

void PlatformTest::radioGroupClicksOnlyForTheUser()
{
    auto form = ShowNewForm1();
    TRadioGroup* group = form->Rdg_Mode;
    QList<int> indexAtClick;
    struct Probe {
        TRadioGroup* group;
        QList<int>* seen;
        void Click(TObject*) { seen->append(group->ItemIndex()); }
    } probe { group, &indexAtClick };
    group->OnClick = TNotifyEvent(&probe, &Probe::Click);

    group->SetItemIndex(1);
    group->SetItemIndex(0);
    QVERIFY(indexAtClick.isEmpty());

    ChooseMode(*form, 1);
    QCOMPARE(indexAtClick, QList<int> { 1 });
    group->Item(1)->setFocus();
    QTest::keyClick(group->Item(1), Qt::Key_Up);
    QCOMPARE(group->ItemIndex(), 0);
    QCOMPARE(indexAtClick, (QList<int> { 1, 0 }));
}

void PlatformTest::memoRefusesALineTooLongWhereverTextComesIn_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Ctrl+V") << QStringLiteral("ctrl+v");
    QTest::newRow("Shift+Insert") << QStringLiteral("shift+insert");
    QTest::newRow("context menu") << QStringLiteral("menu");
    QTest::newRow("drop") << QStringLiteral("drop");
}

// Wherever text comes into a memo, a line longer than Qt can lay out is
// refused whole, the user is told, and the memo and the clipboard stay as
// they were; text that fits goes in as before.
void PlatformTest::memoRefusesALineTooLongWhereverTextComesIn()
{
    QFETCH(QString, way);
    auto form = ShowNewForm1();
    TMemo* memo = PlaceMemo(*form, QStringLiteral("first\nab|cd\nlast"), 8);

    const auto bring = [&](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        if (way == QLatin1String("ctrl+v")) {
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("shift+insert")) {
            QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == QLatin1String("menu")) {
            std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
            for (QAction* action : menu->actions()) {
                if (action->objectName() == QLatin1String("edit-paste"))
                    action->trigger();
            }
        } else {
            QMimeData dropped;
            dropped.setText(text);
            const QPoint at = memo->cursorRect(memo->textCursor()).center();
            QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
            QCoreApplication::sendEvent(memo->viewport(), &enter);
            QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
            QCoreApplication::sendEvent(memo->viewport(), &drop);
        }
    };

    // Joined to "ab" and "cd" on its line, one character too many.
    const QString tooLong(qsizetype(TMemo::LineLimit) - 4, QLatin1Char('x'));
    QStringList told;
    QCOMPARE(DismissModalBoxes([&] { bring(tooLong); }, [&](QMessageBox* box) { told << box->text(); }), 1);
    QCOMPARE(told, QStringList { QString::fromUtf8("한 줄이 100,000자를 넘어 붙여넣지 않음") });
    QCOMPARE(memo->toPlainText(), QStringLiteral("first\nab|cd\nlast"));
    QCOMPARE(QGuiApplication::clipboard()->text().size(), tooLong.size());

    // Lines of their own go in as they are, the ends joined to the line
    // around the cursor.
    const QString fits = QStringLiteral("12\n") + QString(1000, QLatin1Char('y')) + QStringLiteral("\n34");
    QCOMPARE(DismissModalBoxes([&] { bring(fits); }), 0);
    QCOMPARE(memo->toPlainText().size(), 16 + fits.size());
    QVERIFY(memo->toPlainText().startsWith(QStringLiteral("first\nab12\nyyy")));
    QVERIFY(memo->toPlainText().endsWith(QStringLiteral("yyy\n34|cd\nlast")));
}

void PlatformTest::memoCountsCharactersAndRefusesAPasteTooLarge_data()
{
    QTest::addColumn<QString>("text");
    // The lines the memo holds once the text is in, or the box that refuses it.
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("refusal");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const auto limit = qsizetype(TMemo::PasteLineLimit);
    // Joined to "ab" and "|cd" on the memo's line.
    QTest::newRow("a line of emoji, two units each, that fits")
        << emoji.repeated(qsizetype(TMemo::LineLimit) - 5) << 1 << QString();
    QTest::newRow("a line of emoji one character too long")
        << emoji.repeated(qsizetype(TMemo::LineLimit) - 4) << 0
        << QString::fromUtf8("한 줄이 100,000자를 넘어 붙여넣지 않음");
    QTest::newRow("as many lines as a paste may bring") << QString(limit - 1, QLatin1Char('\n')) << int(limit)
                                                        << QString();
    QTest::newRow("one line too many") << QString(limit, QLatin1Char('\n')) << 0
                                       << QString::fromUtf8("200,000줄을 넘어 붙여넣지 않음");
    QTest::newRow("CR LF pairs are one break each") << QStringLiteral("\r\n").repeated(limit - 1) << int(limit)
                                                    << QString();
    // 200,000 lines of 99 characters and a break, and one character more.
    QTest::newRow("one character too many")
        << QString(99, QLatin1Char('x')).append(QLatin1Char('\n')).repeated(limit - 1).append(QString(101, QLatin1Char('x')))
        << 0 << QString::fromUtf8("모두 20,000,000자를 넘어 붙여넣지 않음");
}

// A paste is measured in characters, as the box says, and one that would
// stop the window for long, by its lines or its size, is refused whole; the
// memo and the clipboard keep what they had.
void PlatformTest::memoCountsCharactersAndRefusesAPasteTooLarge()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(QString, refusal);
    auto form = ShowNewForm1();
    TMemo* memo = PlaceMemo(*form, QStringLiteral("ab|cd"), 2);
    QGuiApplication::clipboard()->setText(text);

    QStringList told;
    const int boxes = DismissModalBoxes([&] { QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier); },
        [&](QMessageBox* box) { told << box->text(); });
    if (refusal.isEmpty()) {
        QCOMPARE(boxes, 0);
        QCOMPARE(memo->document()->blockCount(), lines);
        QVERIFY(memo->toPlainText().startsWith(QStringLiteral("ab")));
        QVERIFY(memo->toPlainText().endsWith(QStringLiteral("|cd")));
        QVERIFY(memo->toPlainText().size() > 5);
    } else {
        QCOMPARE(boxes, 1);
        QCOMPARE(told, QStringList { refusal });
        QCOMPARE(memo->toPlainText(), QStringLiteral("ab|cd"));
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

FORMSKETCH_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
