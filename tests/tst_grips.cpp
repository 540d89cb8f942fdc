// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "platform/painting/FocusRectLayer.h"
#include "platform/windowing/WindowServices.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <optional>

namespace {

const QRect Placed(200, 150, 100, 50);

// Runs `action` and counts the popup menus that opened meanwhile, closing
// each: some of Qt's context menus run a loop of their own until closed.
int MenusOpenedDuring(const std::function<void()>& action)
{
    int opened = 0;
    const auto closeOpenMenu = [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++opened;
            menu->close();
        }
    };
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, closeOpenMenu);
    poll.start();
    action();
    closeOpenMenu();
    return opened;
}

} // namespace

class GripsTest : public QObject {
    Q_OBJECT

private slots:
    void hoverShowsTheZoneCursor_data();
    void hoverShowsTheZoneCursor();
    void cursorStaysAfterThePointerLeaves();
    void gestureMovesOrResizes_data();
    void gestureMovesOrResizes();
    void frameIsDrawnOnEveryKind_data();
    void frameIsDrawnOnEveryKind();
    void screenShowsWhatIsPaintedDuringAGesture_data();
    void screenShowsWhatIsPaintedDuringAGesture();
    void movedControlIsOpaqueUpToItsKindsLimit_data();
    void movedControlIsOpaqueUpToItsKindsLimit();
    void gestureKeepsTheGrabbedPixelInTheClientArea_data();
    void gestureKeepsTheGrabbedPixelInTheClientArea();
    void escapeRestoresTheBounds();
    void sizeOfTheMomentCounts();
    void releaseAloneChangesNothing();
    void pressGoesToTheGripsOnly();
    void rightGestureOpensNoMenu_data();
    void rightGestureOpensNoMenu();
    void menuKeyDuringAGestureOpensNoMenu();
    void losingTheInputEndsTheGestureAsEscape_data();
    void losingTheInputEndsTheGestureAsEscape();
};

void GripsTest::hoverShowsTheZoneCursor_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<TCursor>("cursor");
    // Of the control and of the inner widget under the pointer; none: the widget's own.
    QTest::addColumn<std::optional<Qt::CursorShape>>("shape");

    const std::optional<Qt::CursorShape> def;
    struct Row {
        const char* name;
        QPoint at;
        TCursor cursor;
        std::optional<Qt::CursorShape> shape;
    };
    const Row rows[] = {
        { "inside", { 50, 25 }, crDefault, def },
        { "right edge", { 97, 25 }, crSizeWE, Qt::SizeHorCursor },
        { "just left of the right band", { 96, 25 }, crDefault, def },
        { "left edge", { 3, 25 }, crSizeWE, Qt::SizeHorCursor },
        { "top-left", { 2, 2 }, crSizeNWSE, Qt::SizeFDiagCursor },
        { "top-right", { 98, 1 }, crSizeNESW, Qt::SizeBDiagCursor },
        { "bottom", { 50, 48 }, crSizeNS, Qt::SizeVerCursor },
        { "bottom-left", { 2, 48 }, crSizeNESW, Qt::SizeBDiagCursor },
        { "bottom-right", { 99, 49 }, crSizeNWSE, Qt::SizeFDiagCursor },
    };
    for (const ControlKind& kind : ControlKinds) {
        for (const Row& row : rows)
            QTest::addRow("%s %s", kind.Key, row.name) << QByteArray(kind.Key) << row.at << row.cursor << row.shape;
    }
}

void GripsTest::hoverShowsTheZoneCursor()
{
    QFETCH(QByteArray, key);
    QFETCH(QPoint, at);
    QFETCH(TCursor, cursor);
    QFETCH(std::optional<Qt::CursorShape>, shape);

    auto form = ShowNewForm1();
    TControl* control = PlaceControl(*form, key.constData(), Placed);
    QWidget* widget = control->Handle();
    QWidget* under = widget->childAt(at) ? widget->childAt(at) : widget;
    const Qt::CursorShape ownShape = under->cursor().shape();

    Move(form.get(), widget->mapTo(form.get(), QPoint(50, 25)));
    Move(form.get(), widget->mapTo(form.get(), at));
    QCOMPARE(control->Cursor(), cursor);
    if (shape) {
        QCOMPARE(widget->cursor().shape(), *shape);
        QCOMPARE(under->cursor().shape(), *shape);
    } else {
        QCOMPARE(under->cursor().shape(), ownShape);
    }
}

void GripsTest::cursorStaysAfterThePointerLeaves()
{
    auto form = ShowNewForm1();
    TControl* memo = PlaceControl(*form, "TMemo", Placed);
    Move(form.get(), Placed.topLeft() + QPoint(97, 25));
    Move(form.get(), Placed.topLeft() + QPoint(130, 25));
    QCOMPARE(memo->Cursor(), crSizeWE);
    QCOMPARE(static_cast<QPlainTextEdit*>(memo->Handle())->viewport()->cursor().shape(), Qt::SizeHorCursor);
}

void GripsTest::gestureMovesOrResizes_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<TBounds>("bounds"); // afterwards

    const Qt::KeyboardModifiers none;
    QTest::newRow("move") << QPoint(50, 25) << QPoint(80, 45) << Qt::LeftButton << none << TBounds { 230, 170, 100, 50 };
    QTest::newRow("move, right button") << QPoint(50, 25) << QPoint(20, 5) << Qt::RightButton << none << TBounds { 170, 130, 100, 50 };
    QTest::newRow("move, middle button") << QPoint(50, 25) << QPoint(60, 35) << Qt::MiddleButton << none << TBounds { 210, 160, 100, 50 };
    QTest::newRow("move, modifiers") << QPoint(50, 25) << QPoint(60, 35) << Qt::LeftButton << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << TBounds { 210, 160, 100, 50 };
    QTest::newRow("right edge") << QPoint(97, 25) << QPoint(127, 40) << Qt::LeftButton << none << TBounds { 200, 150, 130, 50 };
    QTest::newRow("right edge, right button") << QPoint(97, 25) << QPoint(77, 40) << Qt::RightButton << none << TBounds { 200, 150, 80, 50 };
    QTest::newRow("left edge") << QPoint(1, 25) << QPoint(-9, 0) << Qt::LeftButton << none << TBounds { 190, 150, 110, 50 };
    QTest::newRow("top edge") << QPoint(50, 0) << QPoint(70, 10) << Qt::LeftButton << none << TBounds { 200, 160, 100, 40 };
    QTest::newRow("bottom edge") << QPoint(50, 48) << QPoint(50, 70) << Qt::LeftButton << none << TBounds { 200, 150, 100, 72 };
    QTest::newRow("top-left") << QPoint(2, 2) << QPoint(-8, -18) << Qt::LeftButton << none << TBounds { 190, 130, 110, 70 };
    QTest::newRow("top-right") << QPoint(98, 1) << QPoint(108, 11) << Qt::LeftButton << none << TBounds { 200, 160, 110, 40 };
    QTest::newRow("bottom-left") << QPoint(2, 48) << QPoint(12, 58) << Qt::LeftButton << none << TBounds { 210, 150, 90, 60 };
    QTest::newRow("bottom-right") << QPoint(99, 49) << QPoint(89, 69) << Qt::LeftButton << none << TBounds { 200, 150, 90, 70 };
    QTest::newRow("right edge past the left") << QPoint(97, 25) << QPoint(-60, 25) << Qt::LeftButton << none << TBounds { 200, 150, 0, 50 };
    QTest::newRow("top-left past the opposite corner") << QPoint(2, 2) << QPoint(180, 120) << Qt::LeftButton << none << TBounds { 300, 200, 0, 0 };
}

void GripsTest::gestureMovesOrResizes()
{
    QFETCH(QPoint, at);
    QFETCH(QPoint, to);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(TBounds, bounds);

    auto form = ShowNewForm1();
    TControl* bystander = PlaceControl(*form, "TMemo", QRect(450, 250, 80, 60));
    TControl* control = PlaceControl(*form, "TButton", Placed);
    const TRect frame = control->ClientRect();
    QList<TRect> framesDuring;
    TBounds boundsDuring;

    DriveGesture(*form, control,
        { at, to, button, modifiers, [&] {
             framesDuring = TControlInspector::StandingFocusRects(*control);
             boundsDuring = BoundsOf(control);
         } });

    QCOMPARE(boundsDuring, bounds); // it followed the pointer live
    QCOMPARE(BoundsOf(control), bounds);
    QCOMPARE(control->Handle()->geometry(), QRect(bounds.Left, bounds.Top, bounds.Width, bounds.Height));
    QCOMPARE(framesDuring, QList<TRect> { frame });
    QVERIFY(TControlInspector::StandingFocusRects(*control).isEmpty());
    QCOMPARE(OutstandingDCs(), 0);
    QCOMPARE(BoundsOf(bystander), (TBounds { 450, 250, 80, 60 }));
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
    QCOMPARE(TForm1Inspector::ControlList(*form).Count(), 2);
}

void GripsTest::frameIsDrawnOnEveryKind_data()
{
    AddRowPerKind();
}

// Buttons and group boxes draw the frame in their own paint, the others on
// a sheet over their inner widgets: either way it shows on screen as a
// dotted inversion of the client area's outline, and nothing else changes.
void GripsTest::frameIsDrawnOnEveryKind()
{
    QFETCH(QByteArray, key);
    auto form = ShowNewForm1();
    TControl* control = PlaceControl(*form, key.constData(), Placed);
    // The press would focus it, and its focus look (a memo's caret) is no frame.
    control->Handle()->setFocusPolicy(Qt::NoFocus);
    const QRect area = control->Handle()->geometry();
    const QImage clean = form->grab(area).toImage();
    QImage during;

    // Held in place: the frame stands, and the control has not moved.
    DriveGesture(*form, control, { QPoint(50, 25), QPoint(50, 25), Qt::LeftButton, {}, [&] { during = form->grab(area).toImage(); } });

    // Layout pixel k starts at device pixel ceil(k * ratio).
    const qreal ratio = form->devicePixelRatioF();
    const auto device = [&](int x, int y) { return QPoint(int(std::ceil(x * ratio)), int(std::ceil(y * ratio))); };
    const QRegion outline = TFocusRectLayer::Outline(control->ClientRect(), area.size());
    int inverted = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QRgb before = clean.pixel(device(x, y));
            const QRgb now = during.pixel(device(x, y));
            if (now == before)
                continue;
            QVERIFY2(outline.contains(QPoint(x, y)), qPrintable(QStringLiteral("(%1, %2) changed off the outline").arg(x).arg(y)));
            QCOMPARE(now & 0xffffff, ~before & 0xffffff);
            ++inverted;
        }
    }
    // Every other pixel of the outline, all the way round.
    QCOMPARE(inverted, (2 * (area.width() + area.height()) - 4) / 2);
    QCOMPARE(form->grab(area).toImage(), clean);
}

void GripsTest::screenShowsWhatIsPaintedDuringAGesture_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("to");

    struct Row {
        const char* name;
        QPoint at;
        QPoint to;
    };
    // Old and new place overlap in every row, and the resizes both grow and
    // shrink, so the window's pixels are partly kept and partly painted anew.
    const Row rows[] = {
        { "moved down and right", { 50, 25 }, { 73, 42 } },
        { "moved up and left", { 50, 25 }, { 31, 14 } },
        { "grown", { 99, 49 }, { 120, 61 } },
        { "shrunk", { 99, 49 }, { 70, 30 } },
    };
    for (const ControlKind& kind : ControlKinds) {
        for (const Row& row : rows)
            QTest::addRow("%s %s", kind.Key, row.name) << QByteArray(kind.Key) << row.at << row.to;
    }
}

// The window system shows the window's own pixels, kept between paints;
// whatever Qt keeps, moves or paints again of them while a control follows
// the pointer, they are what a paint of the whole window gives, frame and all.
void GripsTest::screenShowsWhatIsPaintedDuringAGesture()
{
    QFETCH(QByteArray, key);
    QFETCH(QPoint, at);
    QFETCH(QPoint, to);
    auto form = ShowNewForm1();
    // Scaled, a frame's dots fall on the device pixels of whatever it is
    // painted on, and a grab lays them from another origin than the window.
    if (form->devicePixelRatioF() != 1.0)
        QSKIP("the window's pixels are compared unscaled only");
    TControl* control = PlaceControl(*form, key.constData(), Placed);
    control->Handle()->setFocusPolicy(Qt::NoFocus);
    const auto shownAndPainted = [&] {
        QCoreApplication::sendPostedEvents(form.get(), QEvent::UpdateRequest);
        // The raster engine's backing store is an image: what the window shows.
        const auto* store = dynamic_cast<const QImage*>(form->backingStore()->paintDevice());
        const QImage painted = form->grab().toImage();
        return std::pair(store ? store->convertToFormat(painted.format()) : QImage(), painted);
    };
    std::pair<QImage, QImage> during;

    DriveGesture(*form, control, { at, to, Qt::LeftButton, {}, [&] { during = shownAndPainted(); } });

    QVERIFY(BoundsOf(control) != (TBounds { Placed.left(), Placed.top(), Placed.width(), Placed.height() }));
    QCOMPARE(during.first, during.second);
    const auto [shownAfter, paintedAfter] = shownAndPainted();
    QCOMPARE(shownAfter, paintedAfter);
}

void GripsTest::movedControlIsOpaqueUpToItsKindsLimit_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("pastTheLimit");
    QTest::addColumn<bool>("opaque");
    for (const ControlKind& kind : ControlKinds) {
        QTest::addRow("%s moved among as many as its limit", kind.Key) << QByteArray(kind.Key) << QPoint(73, 42) << 0 << true;
        QTest::addRow("%s moved among one more", kind.Key) << QByteArray(kind.Key) << QPoint(73, 42) << 1 << false;
        QTest::addRow("%s resized", kind.Key) << QByteArray(kind.Key) << QPoint(120, 61) << -100 << false;
    }
}

// Qt looks at every child of the form to carry a moved opaque control's
// pixels; past the kind's limit that costs more than painting it again.
// Any object the form holds counts: Qt's walk looks at each.
void GripsTest::movedControlIsOpaqueUpToItsKindsLimit()
{
    QFETCH(QByteArray, key);
    QFETCH(QPoint, to);
    QFETCH(int, pastTheLimit);
    QFETCH(bool, opaque);
    auto form = ShowNewForm1();
    TControl* control = PlaceControl(*form, key.constData(), Placed);
    const qsizetype children = control->OpaqueMoveLimit() + pastTheLimit;
    while (form->children().size() < children)
        new QObject(form.get());
    QCOMPARE(form->children().size(), children);
    std::optional<bool> during;

    const QPoint at = to.x() > 100 ? QPoint(99, 49) : QPoint(50, 25);
    DriveGesture(*form, control, { at, to, Qt::LeftButton, {}, [&] { during = control->Handle()->testAttribute(Qt::WA_OpaquePaintEvent); } });

    QCOMPARE(during, std::optional(opaque));
    QVERIFY(!control->Handle()->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(BoundsOf(control) != (TBounds { Placed.left(), Placed.top(), Placed.width(), Placed.height() }));
}

void GripsTest::gestureKeepsTheGrabbedPixelInTheClientArea_data()
{
    QTest::addColumn<QPoint>("at"); // in the control's pixels
    QTest::addColumn<QPoint>("travel"); // far beyond the client area
    QTest::addColumn<QPoint>("held"); // where the pointer counts, in the client area
    QTest::addColumn<TBounds>("bounds"); // afterwards

    // The client area is made 600 x 400: its last pixel is (599, 399).
    const QPoint moveAt(50, 25); // at (250, 175) in the client area
    QTest::newRow("move, up and left") << moveAt << QPoint(-1000, -1000) << QPoint(0, 0) << TBounds { -50, -25, 100, 50 };
    QTest::newRow("move, up and right") << moveAt << QPoint(1000, -1000) << QPoint(599, 0) << TBounds { 549, -25, 100, 50 };
    QTest::newRow("move, down and left") << moveAt << QPoint(-1000, 1000) << QPoint(0, 399) << TBounds { -50, 374, 100, 50 };
    QTest::newRow("move, down and right") << moveAt << QPoint(1000, 1000) << QPoint(599, 399) << TBounds { 549, 374, 100, 50 };
    QTest::newRow("left edge") << QPoint(1, 25) << QPoint(-1000, 0) << QPoint(0, 175) << TBounds { -1, 150, 301, 50 };
    QTest::newRow("top edge") << QPoint(50, 0) << QPoint(0, -1000) << QPoint(250, 0) << TBounds { 200, 0, 100, 200 };
    QTest::newRow("right edge") << QPoint(97, 25) << QPoint(1000, 0) << QPoint(599, 175) << TBounds { 200, 150, 402, 50 };
    QTest::newRow("bottom edge") << QPoint(50, 48) << QPoint(0, 1000) << QPoint(250, 399) << TBounds { 200, 150, 100, 251 };
    QTest::newRow("top-left") << QPoint(2, 2) << QPoint(-1000, -1000) << QPoint(0, 0) << TBounds { -2, -2, 302, 202 };
    QTest::newRow("top-right") << QPoint(98, 1) << QPoint(1000, -1000) << QPoint(599, 0) << TBounds { 200, -1, 401, 201 };
    QTest::newRow("bottom-left") << QPoint(2, 48) << QPoint(-1000, 1000) << QPoint(0, 399) << TBounds { -2, 150, 302, 251 };
    QTest::newRow("bottom-right") << QPoint(99, 49) << QPoint(1000, 1000) << QPoint(599, 399) << TBounds { 200, 150, 400, 250 };
}

// However far out the pointer goes, the gesture follows it only as far as
// the client area's edge, so the pixel the user grabbed stays in the
// window; a press there takes the control up again and brings it back.
void GripsTest::gestureKeepsTheGrabbedPixelInTheClientArea()
{
    QFETCH(QPoint, at);
    QFETCH(QPoint, travel);
    QFETCH(QPoint, held);
    QFETCH(TBounds, bounds);

    auto form = ShowNewForm1();
    form->resize(600, 400);
    TControl* control = PlaceControl(*form, "TButton", Placed);
    TBounds boundsDuring;
    DriveGesture(*form, control, { at, at + travel, Qt::LeftButton, {}, [&] { boundsDuring = BoundsOf(control); } });
    QCOMPARE(boundsDuring, bounds);
    QCOMPARE(BoundsOf(control), bounds);

    // QTest takes (0, 0) for the window's centre: press the pixel beside it.
    const QPoint pressed = held.isNull() ? QPoint(1, 1) : held;
    const QPoint grabbed = control->Handle()->mapFrom(form.get(), pressed);
    DriveGesture(*form, control, { grabbed, grabbed + (Placed.topLeft() + at - held) });
    QCOMPARE(BoundsOf(control), (TBounds { 200, 150, 100, 50 }));
}

void GripsTest::escapeRestoresTheBounds()
{
    auto form = ShowNewForm1();
    TControl* control = PlaceControl(*form, "TGroupBox", Placed);
    for (const QPoint at : { QPoint(50, 25), QPoint(99, 49) }) {
        TBounds boundsDuring;
        DriveGesture(*form, control, { at, at + QPoint(40, 30), Qt::LeftButton, {}, [&] { boundsDuring = BoundsOf(control); }, true });
        QVERIFY(boundsDuring != (TBounds { 200, 150, 100, 50 }));
        QCOMPARE(BoundsOf(control), (TBounds { 200, 150, 100, 50 }));
        QVERIFY(TControlInspector::StandingFocusRects(*control).isEmpty());
        QCOMPARE(OutstandingDCs(), 0);
    }
}

void GripsTest::sizeOfTheMomentCounts()
{
    auto form = ShowNewForm1();
    TControl* control = PlaceControl(*form, "TListView", Placed);
    DriveGesture(*form, control, { QPoint(97, 25), QPoint(57, 25) });
    QCOMPARE(control->Width(), 60);

    Move(form.get(), Placed.topLeft() + QPoint(57, 25));
    QCOMPARE(control->Cursor(), crSizeWE);
    Move(form.get(), Placed.topLeft() + QPoint(56, 25));
    QCOMPARE(control->Cursor(), crDefault);

    DriveGesture(*form, control, { QPoint(57, 25), QPoint(77, 30) });
    QCOMPARE(BoundsOf(control), (TBounds { 200, 150, 80, 50 }));
    DriveGesture(*form, control, { QPoint(56, 25), QPoint(66, 35) });
    QCOMPARE(BoundsOf(control), (TBounds { 210, 160, 80, 50 }));
}

void GripsTest::releaseAloneChangesNothing()
{
    auto form = ShowNewForm1();
    TControl* control = PlaceControl(*form, "TButton", Placed);
    Move(form.get(), Placed.topLeft() + QPoint(97, 25));
    for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton })
        QTest::mouseRelease(control->Handle(), button, {}, QPoint(50, 25));
    QCOMPARE(BoundsOf(control), (TBounds { 200, 150, 100, 50 }));
    QCOMPARE(control->Cursor(), crSizeWE);
    QVERIFY(TControlInspector::StandingFocusRects(*control).isEmpty());
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
}

void GripsTest::pressGoesToTheGripsOnly()
{
    auto form = ShowNewForm1();
    // Each gesture moves its control a little, so that the press is known
    // to have reached the grips: a press that went nowhere would also
    // leave the button unclicked and the row unselected.
    auto* button = dynamic_cast<QPushButton*>(PlaceControl(*form, "TButton", Placed)->Handle());
    QSignalSpy clicks(button, &QPushButton::clicked);
    QVERIFY(!button->isDown());
    DriveGesture(*form, dynamic_cast<TControl*>(button), { QPoint(50, 25), QPoint(60, 30), Qt::LeftButton, {}, [&] { QVERIFY(!button->isDown()); } });
    QCOMPARE(button->geometry(), Placed.translated(10, 5));
    QCOMPARE(clicks.count(), 0);

    const QRect listBounds(350, 250, 150, 100);
    TControl* listControl = PlaceControl(*form, "TListView", listBounds);
    auto* list = dynamic_cast<QListWidget*>(listControl->Handle());
    list->addItem(QStringLiteral("row"));
    const QPoint onRow = list->viewport()->mapTo(list, list->visualItemRect(list->item(0)).center());
    DriveGesture(*form, listControl, { onRow, onRow + QPoint(10, 5) });
    QCOMPARE(list->geometry(), listBounds.translated(10, 5));
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->currentItem(), nullptr);
}

void GripsTest::rightGestureOpensNoMenu_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("part");
    QTest::newRow("memo") << QByteArray("TMemo") << QByteArray("viewport");
    QTest::newRow("memo scroll bar") << QByteArray("TMemo") << QByteArray("scroll bar");
    QTest::newRow("memo frame") << QByteArray("TMemo") << QByteArray("frame");
    QTest::newRow("list view") << QByteArray("TListView") << QByteArray("viewport");
    QTest::newRow("list view scroll bar") << QByteArray("TListView") << QByteArray("scroll bar");
}

// Qt follows a right press with a context-menu event whether or not the
// press was taken; in Edit mode the press is the grip gesture and no more.
// In Use mode the memo's own menu is there, as on any memo.
void GripsTest::rightGestureOpensNoMenu()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, part);
    auto form = ShowNewForm1();
    const QRect bounds(150, 100, 200, 150);
    TControl* control = PlaceControl(*form, key.constData(), bounds);
    auto* area = dynamic_cast<QAbstractScrollArea*>(control->Handle());
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QWidget* inner = part == "viewport" ? area->viewport()
        : part == "scroll bar"          ? static_cast<QWidget*>(area->verticalScrollBar())
                                        : area;
    const QPoint at = part == "frame" ? QPoint(10, 0) : inner->mapTo(area, inner->rect().center());
    QCOMPARE(area->childAt(at), part == "frame" ? nullptr : inner);

    const int menus = MenusOpenedDuring(
        [&] { DriveGesture(*form, control, { at, at + QPoint(30, 20), Qt::RightButton }); });
    QCOMPARE(menus, 0);
    const QRect moved = part == "frame" ? bounds.adjusted(0, 20, 0, 0) : bounds.translated(30, 20);
    QCOMPARE(BoundsOf(control), (TBounds { moved.x(), moved.y(), moved.width(), moved.height() }));

    if (key == "TMemo" && part == "viewport") {
        ChooseMode(*form, 1);
        const QPoint onViewport = area->mapTo(form.get(), at);
        QCOMPARE(MenusOpenedDuring([&] {
            Press(form.get(), onViewport, Qt::RightButton);
            Release(form.get(), onViewport, Qt::RightButton);
        }),
            1);
    }
}

// The Menu key is held off with every other key while the pointer moves a
// control: the memo with the focus opens no menu, whose popup would take
// the pointer and so put the control back.
void GripsTest::menuKeyDuringAGestureOpensNoMenu()
{
    auto form = ShowNewForm1();
    TControl* memo = PlaceControl(*form, "TMemo", QRect(350, 250, 150, 100));
    TControl* button = PlaceControl(*form, "TButton", Placed);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const int menus = MenusOpenedDuring([&] {
        DriveGesture(*form, button,
            { QPoint(50, 25), QPoint(60, 30), Qt::LeftButton, {}, [&] { PressMenuKey(memo->Handle()); } });
    });
    QCOMPARE(menus, 0);
    QCOMPARE(BoundsOf(button), (TBounds { 210, 155, 100, 50 }));
}

void GripsTest::losingTheInputEndsTheGestureAsEscape_data()
{
    QTest::addColumn<QString>("takenBy");
    QTest::newRow("another window") << QStringLiteral("window");
    QTest::newRow("a popup") << QStringLiteral("popup");
}

// When something else takes the input while a gesture runs, the release
// may never reach us: the gesture ends at once as Escape ends it, and what
// follows is handled as usual.
void GripsTest::losingTheInputEndsTheGestureAsEscape()
{
    QFETCH(QString, takenBy);
    auto form = ShowNewForm1();
    form->activateWindow();
    QTRY_VERIFY(form->isActiveWindow());
    TControl* control = PlaceControl(*form, "TButton", Placed);
    QWidget other;
    other.resize(50, 50);
    QMenu menu;
    menu.addAction(QStringLiteral("popup"));
    TBounds boundsBefore;
    DriveGesture(*form, control, { QPoint(50, 25), QPoint(90, 55), Qt::LeftButton, {}, [&] {
                                      boundsBefore = BoundsOf(control);
                                      if (takenBy == "window") {
                                          other.show();
                                          other.activateWindow();
                                          QTRY_VERIFY(!form->isActiveWindow());
                                      } else {
                                          menu.popup(form->mapToGlobal(QPoint(400, 300)));
                                          QTRY_VERIFY(menu.isVisible());
                                      }
                                  } });
    menu.close();
    QCOMPARE(boundsBefore, (TBounds { 240, 180, 100, 50 }));
    QCOMPARE(BoundsOf(control), (TBounds { 200, 150, 100, 50 }));
    QVERIFY(TControlInspector::StandingFocusRects(*control).isEmpty());
    QCOMPARE(OutstandingDCs(), 0);

    // Input flows again: the next gesture moves the control.
    DriveGesture(*form, control, { QPoint(50, 25), QPoint(60, 35) });
    QCOMPARE(BoundsOf(control), (TBounds { 210, 160, 100, 50 }));
}

FORMSKETCH_TEST_MAIN(GripsTest)
#include "tst_grips.moc"
