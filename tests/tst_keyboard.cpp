// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "app/Form1Layout.h"
#include "platform/logic/ScreenReaderText.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

// The free surface starts below the strip, where the band's anchor starts.
int StripBottom()
{
    const auto strip = std::ranges::find(Form1Layout, std::string_view("Panel1"), &TComponentLayout::Name);
    if (strip == Form1Layout.end())
        qFatal("the layout has no strip");
    return strip->Top + strip->Height;
}

constexpr int ToTheLastColumn = std::numeric_limits<int>::max();

// The left button pressed, released or clicked at a point of the window,
// or the pointer moved there, for "press 400,300", "release 400,300",
// "click 400,300" or "move 400,300"; false for anything else.
bool UseMouse(const QString& input)
{
    const QStringList words = input.split(QLatin1Char(' '));
    const QStringList at = words.value(1).split(QLatin1Char(','));
    if (words.size() != 2 || at.size() != 2)
        return false;
    QWindow* window = QApplication::activeWindow()->windowHandle();
    const QPoint point(at[0].toInt(), at[1].toInt());
    if (words[0] == QLatin1String("press"))
        QTest::mousePress(window, Qt::LeftButton, {}, point);
    else if (words[0] == QLatin1String("release"))
        QTest::mouseRelease(window, Qt::LeftButton, {}, point);
    else if (words[0] == QLatin1String("click"))
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
    else if (words[0] == QLatin1String("move"))
        QTest::mouseMove(window, point);
    else
        return false;
    return true;
}

// Sends each key of `keys` ("Shift+Right", "Return", ...) to the widget
// with the focus, as the keyboard does, and the mouse input among them to
// the window; "?" runs `during` instead.
void Type(const QStringList& keys, const std::function<void()>& during = {})
{
    for (const QString& key : keys) {
        if (key == QLatin1String("?")) {
            during();
            continue;
        }
        if (UseMouse(key))
            continue;
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
    }
}

// Presses `first`, which opens a loop of its own, and types `then` once it runs.
void TypeIntoLoop(const QString& first, const QStringList& then, const std::function<void()>& during = {})
{
    bool typed = false;
    QTimer::singleShot(0, [&] {
        Type(then, during);
        typed = true;
    });
    Type({ first });
    QTRY_VERIFY(typed);
}

QStringList Repeat(const QString& key, int times)
{
    QStringList keys;
    for (int i = 0; i < times; ++i)
        keys.append(key);
    return keys;
}

std::unique_ptr<TForm1> ShowActiveForm1()
{
    auto form = ShowNewForm1();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("main window did not become active");
    return form;
}

QString DescriptionOf(const TControl* control)
{
    return control->Handle()->accessibleDescription();
}

// Bounds as a screen reader is to say them.
QString Said(const TBounds& bounds)
{
    return QStringLiteral("Left %1, Top %2, Width %3, Height %4")
        .arg(bounds.Left)
        .arg(bounds.Top)
        .arg(bounds.Width)
        .arg(bounds.Height);
}

// What a placed control tells a screen reader in Edit mode: its bounds,
// and the keys that move and size it.
QString PlacedDescription(const TBounds& bounds)
{
    return Said(bounds) + QStringLiteral(". F7 moves it, F8 sizes it");
}

// The three controls keysThatDidSomethingStillDoIt places, and how many
// message boxes its keys opened.
struct KeysScene {
    TForm1& form;
    TControl* memo;
    TControl* list;
    TControl* button;
    int boxes = 0;
};

// Keys typed into one place in one mode, and what they leave to be seen.
struct KeysCase {
    const char* name;
    DesignMode mode;
    QWidget* (*focus)(const KeysScene&);
    QStringList keys;
    QString (*seen)(const KeysScene&);
    QString result;
};

QWidget* MemoOf(const KeysScene& scene) { return scene.memo->Handle(); }
QWidget* ListOf(const KeysScene& scene) { return scene.list->Handle(); }
QWidget* ButtonOf(const KeysScene& scene) { return scene.button->Handle(); }
QWidget* FirstPaletteItem(const KeysScene& scene) { return PaletteButtonOf(scene.form, KindOf("TButton")); }
QWidget* FirstModeItem(const KeysScene& scene) { return scene.form.Rdg_Mode->Item(0); }

QString MemoText(const KeysScene& scene) { return static_cast<QPlainTextEdit*>(scene.memo->Handle())->toPlainText(); }
QString CurrentRow(const KeysScene& scene)
{
    return static_cast<QListWidget*>(scene.list->Handle())->currentItem()->text();
}
QString CheckedKind(const KeysScene& scene)
{
    const ControlKind* kind = CheckedControlKind(scene.form);
    return QString::fromLatin1(kind ? kind->Key : "none");
}
QString ChosenMode(const KeysScene& scene) { return QStringLiteral("mode %1").arg(scene.form.Rdg_Mode->ItemIndex()); }
QString BoxesOpened(const KeysScene& scene) { return QStringLiteral("boxes %1").arg(scene.boxes); }

const std::vector<KeysCase>& KeysCases()
{
    static const std::vector<KeysCase> cases {
        { "memo in Edit mode", dmEdit, MemoOf, { "A", "B", "Left", "C", "Return", "Right", "D" }, MemoText, "ac\nbd" },
        { "memo in Use mode, F7 and F8 typed through", dmUse, MemoOf, { "A", "F7", "F8", "B" }, MemoText, "ab" },
        { "list view", dmEdit, ListOf, { "Right", "Right", "Left" }, CurrentRow, "row 1" },
        { "palette arrows", dmEdit, FirstPaletteItem, { "Right", "Right" }, CheckedKind, "TMemo" },
        { "palette Space", dmEdit, FirstPaletteItem, { "Space" }, CheckedKind, "TButton" },
        { "palette Return", dmEdit, FirstPaletteItem, { "Return", "Right" }, CheckedKind, "TListView" },
        { "palette F6 in Use mode", dmUse, FirstPaletteItem, { "F6", "Right" }, CheckedKind, "TListView" },
        { "mode arrows", dmEdit, FirstModeItem, { "Down" }, ChosenMode, "mode 1" },
        { "button F7 in Use mode", dmUse, ButtonOf, { "F7", "Shift+Right", "F8", "Left" }, BoxesOpened, "boxes 0" },
        { "button Space in Use mode", dmUse, ButtonOf, { "Space" }, BoxesOpened, "boxes 1" },
        { "button Return in Use mode", dmUse, ButtonOf, { "Return" }, BoxesOpened, "boxes 1" },
    };
    return cases;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // The descriptions are kept for a screen reader that listens.
    void initTestCase() { QAccessible::setActive(true); }
    void placesFromTheKeyboard_data();
    void placesFromTheKeyboard();
    void escapeLeavesTheBandNowhere();
    void mouseInputLeavesTheBandAlone_data();
    void mouseInputLeavesTheBandAlone();
    void movesAndSizesFromTheKeyboard_data();
    void movesAndSizesFromTheKeyboard();
    void keysThatDidSomethingStillDoIt_data();
    void keysThatDidSomethingStillDoIt();
    void mouseInputDuringAKeyGestureIsDropped_data();
    void mouseInputDuringAKeyGestureIsDropped();
    void menuKeyDuringAKeyGestureOpensNoMenu_data();
    void menuKeyDuringAKeyGestureOpensNoMenu();
    void placedControlsAreNamedAndDescribed();
    void describedOnceAReaderListens();
    void stepsAreSaidAsTheyAreTaken();
};

void KeyboardTest::placesFromTheKeyboard_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QStringList>("anchor"); // keys before the anchor is fixed
    QTest::addColumn<QStringList>("corner"); // keys after it
    QTest::addColumn<TBounds>("bounds");

    struct Row {
        const char* name;
        QStringList anchor;
        QStringList corner;
        TBounds bounds;
    };
    const Row rows[] = {
        { "right and down", Repeat("Shift+Right", 4) + QStringList { "Right" } + Repeat("Shift+Down", 3),
            Repeat("Shift+Right", 10) + Repeat("Shift+Down", 5) + QStringList { "Left" },
            { 41, StripBottom() + 30, 99, 50 } },
        { "left and up", Repeat("Shift+Right", 30) + Repeat("Shift+Down", 14),
            Repeat("Shift+Left", 12) + Repeat("Up", 3), { 300, StripBottom() + 140, -120, -3 } },
        { "no extent", { "Shift+Right", "Shift+Down" }, {}, { 10, StripBottom() + 10, 0, 0 } },
        // The corner may cross the strip, as the pointer may; both stop at
        // the window's edge. A width of ToTheLastColumn reaches its last column.
        { "held on the window", Repeat("Shift+Up", 3) + QStringList { "Shift+Left" },
            Repeat("Shift+Right", 80) + Repeat("Shift+Up", 10), { 0, StripBottom(), ToTheLastColumn, -StripBottom() } },
    };
    for (const ControlKind& kind : ControlKinds) {
        for (const Row& row : rows)
            QTest::addRow("%s, %s", kind.Key, row.name) << QByteArray(kind.Key) << row.anchor << row.corner << row.bounds;
    }
}

// The band from the keyboard places what a release would: the same
// bounds, one registry entry, the Edit-mode wiring, and no band behind.
void KeyboardTest::placesFromTheKeyboard()
{
    QFETCH(QByteArray, key);
    QFETCH(QStringList, anchor);
    QFETCH(QStringList, corner);
    QFETCH(TBounds, bounds);

    auto form = ShowActiveForm1();
    if (bounds.Width == ToTheLastColumn)
        bounds.Width = form->ClientWidth() - 1 - bounds.Left;
    TRadioButton* item = PaletteButtonOf(*form, KindOf(key));
    item->setFocus();
    TypeIntoLoop(QStringLiteral("F6"), anchor + QStringList { "Return" } + corner + QStringList { "?", "Return" },
        [&] {
            QCOMPARE(FocusRectsOn(*form->Canvas()).size(), 1);
            // Said at each step instead: a reader echoes a changed
            // description of the focus's window, or drops it.
            QVERIFY(form->accessibleDescription().isEmpty());
        });

    QVERIFY(item->Checked());
    TStringList& registry = TForm1Inspector::ControlList(*form);
    QCOMPARE(registry.Count(), 1);
    QCOMPARE(registry.Strings(0), key);
    TControl* control = PlacedControl(*form, 0);
    QCOMPARE(BoundsOf(control), bounds);
    QCOMPARE(WiringOf(control), WiringFor(*form, key, dmEdit));
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
    QVERIFY(form->accessibleDescription().isEmpty());
    QCOMPARE(QApplication::focusWidget(), item);
}

void KeyboardTest::escapeLeavesTheBandNowhere()
{
    for (const bool anchored : { false, true }) {
        auto form = ShowActiveForm1();
        PaletteButtonOf(*form, KindOf("TMemo"))->setFocus();
        // The item's new check mark aside, the window is as it was.
        const QRect surface(0, StripBottom(), form->ClientWidth(), form->ClientHeight() - StripBottom());
        const QImage before = form->grab(surface).toImage();
        QStringList keys = Repeat("Shift+Right", 5) + Repeat("Shift+Down", 5);
        if (anchored)
            keys += QStringList { "Return" } + Repeat("Shift+Right", 8) + Repeat("Shift+Down", 4);
        TypeIntoLoop(QStringLiteral("F6"), keys + QStringList { "Escape" });

        QCOMPARE(TForm1Inspector::ControlList(*form).Count(), 0);
        QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
        QCOMPARE(form->grab(surface).toImage(), before);
    }
}

void KeyboardTest::mouseInputLeavesTheBandAlone_data()
{
    QTest::addColumn<QStringList>("before"); // input before F6
    QTest::addColumn<QStringList>("keys"); // input once F6 has begun
    QTest::addColumn<QList<TBounds>>("placed");

    const QStringList anchor { "Shift+Right", "Shift+Right", "Shift+Down", "Shift+Down", "Return" };
    const QStringList corner { "Shift+Right", "Shift+Right", "Shift+Right", "Shift+Down", "Shift+Down" };
    const TBounds band { 20, 82, 30, 20 };
    const TBounds clicked { 400, 300, 0, 0 };
    // Each row places this button first.
    const TBounds button { 500, 100, 60, 30 };
    // The band takes no mouse input while it is drawn, nor does a click
    // that a button lets go of take it away.
    QTest::newRow("click while the anchor moves")
        << QStringList {} << QStringList { "Shift+Right", "click 400,300", "Shift+Down", "Escape" } << QList<TBounds> { button };
    QTest::newRow("click while the corner moves")
        << QStringList {} << anchor + QStringList { "Right", "click 400,300", "Left" } + corner + QStringList { "Return" }
        << QList<TBounds> { button, band };
    // Input that comes before the band's loop has returned waits for it.
    QTest::newRow("click as the band is placed")
        << QStringList {} << anchor + corner + QStringList { "Return", "click 400,300" } << QList<TBounds> { button, band, clicked };
    QTest::newRow("click as the band is taken away")
        << QStringList {} << QStringList { "Shift+Right", "Escape", "click 400,300" } << QList<TBounds> { button, clicked };
    // A key that comes then reaches the focus: there F8 widens the button
    // ("?"), and the click waits until the band's loop has returned too.
    QTest::newRow("click and F8 as the band is taken away")
        << QStringList {} << QStringList { "Shift+Right", "Escape", "click 400,300", "?" }
        << QList<TBounds> { { 500, 100, 61, 30 }, clicked };
    // A press the band dropped is no drag of the form's: held past the
    // band's end, it draws nothing, and its release places nothing.
    QTest::newRow("press while the band is drawn, released after it")
        << QStringList {} << QStringList { "Shift+Right", "press 400,300", "Escape", "move 430,320", "release 450,340" }
        << QList<TBounds> { button };
    // The mouse's band is drawn already: F6 starts no second one.
    QTest::newRow("F6 during a drag")
        << QStringList { "press 400,300" } << QStringList { "Escape", "release 450,340" }
        << QList<TBounds> { button, { 400, 300, 50, 40 } };
}

void KeyboardTest::mouseInputLeavesTheBandAlone()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, keys);
    QFETCH(QList<TBounds>, placed);

    auto form = ShowActiveForm1();
    TControl* button = PlaceControl(*form, "TButton", QRect(500, 100, 60, 30));
    TRadioButton* item = PaletteButtonOf(*form, KindOf("TMemo"));
    item->SetChecked(true);
    item->setFocus();
    Type(before);
    TypeIntoLoop(QStringLiteral("F6"), keys, [&] {
        button->Handle()->setFocus();
        TypeIntoLoop(QStringLiteral("F8"), { "Right", "Right", "Return" });
        // Whatever else comes before the band's loop returns.
        QCoreApplication::processEvents();
    });
    QCoreApplication::processEvents();

    QList<TBounds> seen;
    for (int i = 0; i < TForm1Inspector::ControlList(*form).Count(); ++i)
        seen.append(BoundsOf(PlacedControl(*form, i)));
    QCOMPARE(seen, placed);
    QCOMPARE(FocusRectsOn(*form->Canvas()), QList<TRect> {});
}

void KeyboardTest::movesAndSizesFromTheKeyboard_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("start"); // F7 moves, F8 sizes
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<TBounds>("bounds");

    struct Row {
        const char* name;
        const char* start;
        QStringList keys;
        TBounds bounds;
    };
    // Each control starts at 200, 150, 100 x 50.
    const Row rows[] = {
        { "move", "F7", { "Right", "Right", "Shift+Down", "Shift+Left", "Return" }, { 192, 160, 100, 50 } },
        { "move ended by Space", "F7", { "Up", "Space" }, { 200, 149, 100, 50 } },
        { "move put back", "F7", { "Shift+Right", "Shift+Down", "Escape" }, { 200, 150, 100, 50 } },
        // The spot held, the control's middle, stops at the window's edge.
        { "move held on the window", "F7", Repeat("Shift+Left", 40) + QStringList { "Return" }, { -50, 150, 100, 50 } },
        { "right edge", "F8", { "Right", "Shift+Right", "Left", "Return" }, { 200, 150, 109, 50 } },
        { "left edge", "F8", { "Left", "Shift+Left", "Return" }, { 190, 150, 110, 50 } },
        { "top edge", "F8", { "Up", "Shift+Down", "Return" }, { 200, 160, 100, 40 } },
        { "bottom edge", "F8", { "Down", "Down", "Return" }, { 200, 150, 100, 51 } },
        { "bottom-right corner", "F8", { "Right", "Down", "Shift+Right", "Shift+Down", "Up", "Return" },
            { 200, 150, 110, 59 } },
        { "top-left corner", "F8", { "Up", "Left", "Shift+Left", "Shift+Up", "Return" }, { 190, 140, 110, 60 } },
        { "top-right corner", "F8", { "Right", "Up", "Shift+Right", "Shift+Up", "Return" }, { 200, 140, 110, 60 } },
        { "bottom-left corner", "F8", { "Down", "Left", "Shift+Left", "Shift+Down", "Return" },
            { 190, 150, 110, 60 } },
        // A dragged edge stops at the opposite one.
        { "shrunk to nothing", "F8", QStringList { "Right" } + Repeat("Shift+Left", 12) + QStringList { "Return" },
            { 200, 150, 0, 50 } },
        { "size put back", "F8", { "Right", "Down", "Shift+Right", "Shift+Down", "Escape" }, { 200, 150, 100, 50 } },
    };
    for (const ControlKind& kind : ControlKinds) {
        for (const Row& row : rows)
            QTest::addRow("%s, %s", kind.Key, row.name)
                << QByteArray(kind.Key) << QString::fromLatin1(row.start) << row.keys << row.bounds;
    }
}

// The gesture of the keys is the pointer's: its bounds from those at the
// start, held on the window, framed while it lasts, put back by Escape.
void KeyboardTest::movesAndSizesFromTheKeyboard()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, start);
    QFETCH(QStringList, keys);
    QFETCH(TBounds, bounds);

    auto form = ShowActiveForm1();
    TControl* control = PlaceControl(*form, key, QRect(200, 150, 100, 50));
    QWidget* widget = control->Handle();
    // A group box is reached by Tab as the others are, in Edit mode.
    QVERIFY(widget->focusPolicy() & Qt::TabFocus);
    widget->setFocus();
    QVERIFY(widget->hasFocus());
    const TRect frame = control->ClientRect();
    QList<TRect> framesDuring;
    keys.insert(1, QStringLiteral("?"));
    TypeIntoLoop(start, keys, [&] { framesDuring = TControlInspector::StandingFocusRects(*control); });

    QCOMPARE(framesDuring, QList<TRect> { frame });
    QCOMPARE(BoundsOf(control), bounds);
    QVERIFY(TControlInspector::StandingFocusRects(*control).isEmpty());
    QCOMPARE(DescriptionOf(control), PlacedDescription(bounds));
    QVERIFY(widget->hasFocus());
    QCOMPARE(WiringOf(control), WiringFor(*form, key, dmEdit));
}

void KeyboardTest::keysThatDidSomethingStillDoIt_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(KeysCases().size()); ++row)
        QTest::newRow(KeysCases()[row].name) << row;
}

// Where a key meant something before, it means the same now, and no band
// or gesture starts there.
void KeyboardTest::keysThatDidSomethingStillDoIt()
{
    QFETCH(int, row);
    const KeysCase& keysCase = KeysCases()[row];

    auto form = ShowActiveForm1();
    KeysScene scene { .form = *form,
        .memo = PlaceControl(*form, "TMemo", QRect(40, 100, 150, 100)),
        .list = PlaceControl(*form, "TListView", QRect(220, 100, 150, 100)),
        .button = PlaceControl(*form, "TButton", QRect(400, 100, 100, 40)) };
    auto* listWidget = static_cast<QListWidget*>(scene.list->Handle());
    listWidget->addItems({ "row 0", "row 1", "row 2" });
    listWidget->setCurrentRow(0);
    const QList<TBounds> placedBefore { BoundsOf(scene.memo), BoundsOf(scene.list), BoundsOf(scene.button) };
    if (keysCase.mode != dmEdit)
        ChooseMode(*form, keysCase.mode);

    keysCase.focus(scene)->setFocus();
    scene.boxes = DismissModalBoxes([&] { Type(keysCase.keys); });
    QCoreApplication::processEvents();

    QCOMPARE(keysCase.seen(scene), keysCase.result);
    QCOMPARE(TForm1Inspector::ControlList(*form).Count(), 3);
    QCOMPARE((QList<TBounds> { BoundsOf(scene.memo), BoundsOf(scene.list), BoundsOf(scene.button) }), placedBefore);
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
}

void KeyboardTest::mouseInputDuringAKeyGestureIsDropped_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("onPalette"); // else on the placed memo
    QTest::addColumn<QStringList>("keys"); // "?" drags with the mouse
    QTest::addColumn<QList<TBounds>>("placed");

    // The memo starts at 200, 150, 100 x 50.
    QTest::newRow("band") << "F6" << true << QStringList { "Shift+Right", "Return", "Shift+Right", "?", "Return" }
                          << QList<TBounds> { { 200, 150, 100, 50 }, { 10, StripBottom(), 10, 0 } };
    QTest::newRow("move") << "F7" << false << QStringList { "Right", "?", "Return" }
                          << QList<TBounds> { { 201, 150, 100, 50 } };
    QTest::newRow("size") << "F8" << false << QStringList { "Right", "Right", "?", "Return" }
                          << QList<TBounds> { { 200, 150, 101, 50 } };
}

// While the keys drive a band, a move or a resize, a drag is dropped, not
// kept for later: on the free surface, with the memo's kind chosen, it
// places nothing, and on the memo it moves nothing, then or afterwards.
void KeyboardTest::mouseInputDuringAKeyGestureIsDropped()
{
    QFETCH(QString, start);
    QFETCH(bool, onPalette);
    QFETCH(QStringList, keys);
    QFETCH(QList<TBounds>, placed);

    auto form = ShowActiveForm1();
    TControl* memo = PlaceControl(*form, "TMemo", QRect(200, 150, 100, 50));
    if (onPalette)
        PaletteButtonOf(*form, KindOf("TMemo"))->setFocus();
    else
        memo->Handle()->setFocus();
    TypeIntoLoop(start, keys, [&] {
        Drag(form.get(), QPoint(400, 250), QPoint(480, 320));
        Drag(form.get(), QPoint(250, 175), QPoint(350, 260));
    });
    QTest::qWait(50);

    TStringList& registry = TForm1Inspector::ControlList(*form);
    QList<TBounds> seen;
    for (int i = 0; i < registry.Count(); ++i)
        seen.append(BoundsOf(PlacedControl(*form, i)));
    QCOMPARE(seen, placed);
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
    QVERIFY(TControlInspector::StandingFocusRects(*memo).isEmpty());
}

void KeyboardTest::menuKeyDuringAKeyGestureOpensNoMenu_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("keys"); // "?" presses the Menu key
    QTest::addColumn<TBounds>("bounds");

    // The memo starts at 200, 150, 100 x 50.
    QTest::newRow("move") << "F7" << QStringList { "Right", "?", "Down", "Return" } << TBounds { 201, 151, 100, 50 };
    QTest::newRow("size") << "F8" << QStringList { "Right", "?", "Right", "Return" } << TBounds { 200, 150, 101, 50 };
}

// The Menu key is held off in the loop with every other key: the memo the
// keys move opens no menu, whose popup would end the loop and put the memo
// back.
void KeyboardTest::menuKeyDuringAKeyGestureOpensNoMenu()
{
    QFETCH(QString, start);
    QFETCH(QStringList, keys);
    QFETCH(TBounds, bounds);

    auto form = ShowActiveForm1();
    TControl* memo = PlaceControl(*form, "TMemo", QRect(200, 150, 100, 50));
    memo->Handle()->setFocus();
    QWidget* popup = nullptr;
    TypeIntoLoop(start, keys, [&] {
        PressMenuKey(memo->Handle());
        popup = QApplication::activePopupWidget();
    });
    QCOMPARE(popup, nullptr);
    QCOMPARE(BoundsOf(memo), bounds);
}

// A screen reader tells placed controls apart by name, in the order they
// were placed, and learns where each is, however it got there.
void KeyboardTest::placedControlsAreNamedAndDescribed()
{
    auto form = ShowActiveForm1();
    const QRect bounds[] = { { 20, 80, 100, 40 }, { 140, 80, 120, 90 }, { 280, 80, 120, 90 }, { 420, 80, 150, 120 },
        { 20, 200, 90, 30 } };
    const char* keys[] = { "TButton", "TListView", "TMemo", "TGroupBox", "TButton" };
    const QString names[] = { "버튼 1", "ListView 2", "Memo 3", "GroupBox 4", "버튼 5" };
    const QString said[] = { "Left 20, Top 80, Width 100, Height 40", "Left 140, Top 80, Width 120, Height 90",
        "Left 280, Top 80, Width 120, Height 90", "Left 420, Top 80, Width 150, Height 120",
        "Left 20, Top 200, Width 90, Height 30" };
    for (int i = 0; i < 5; ++i) {
        TControl* control = PlaceControl(*form, keys[i], bounds[i]);
        QCOMPARE(control->Handle()->accessibleName(), names[i]);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control->Handle());
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), names[i]);
        QCOMPARE(accessible->text(QAccessible::Description), said[i] + QStringLiteral(". F7 moves it, F8 sizes it"));
    }
    TControl* groupBox = PlacedControl(*form, 3);
    QCOMPARE(QAccessible::queryAccessibleInterface(groupBox->Handle())->role(), QAccessible::Grouping);

    // Moved by the mouse, and by a band dragged up and to the left.
    DriveGesture(*form, groupBox, { .at = QPoint(75, 60), .to = QPoint(45, 80) });
    QCOMPARE(DescriptionOf(groupBox), QStringLiteral("Left 390, Top 100, Width 150, Height 120. F7 moves it, F8 sizes it"));
    TControl* backwards = PlaceControl(*form, "TMemo", QRect(300, 350, -100, -50));
    QCOMPARE(BoundsOf(backwards), (TBounds { 300, 350, -100, -50 }));
    QCOMPARE(DescriptionOf(backwards), QStringLiteral("Left 300, Top 350, Width -100, Height -50. F7 moves it, F8 sizes it"));
    QCOMPARE(backwards->Handle()->accessibleName(), QStringLiteral("Memo 6"));

    // Someone using the form hears an ordinary control; the palette tells
    // what F6 does there.
    ChooseMode(*form, dmUse);
    QCOMPARE(DescriptionOf(groupBox), QString());
    ChooseMode(*form, dmEdit);
    QCOMPARE(DescriptionOf(groupBox), PlacedDescription({ 390, 100, 150, 120 }));
    QCOMPARE(form->Rdo_Memo->accessibleDescription(), QStringLiteral("F6 draws one with the arrow keys"));
}

// While no screen reader listens, nothing is described; when one starts
// to, every placed control is told as its mode says.
void KeyboardTest::describedOnceAReaderListens()
{
    auto form = ShowActiveForm1();
    QAccessible::setActive(false);
    TControl* memo = PlaceControl(*form, "TMemo", QRect(40, 100, 150, 80));
    TControl* button = PlaceControl(*form, "TButton", QRect(300, 120, 90, 30));
    button->SetBounds(310, 130, 90, 30);
    QCOMPARE(DescriptionOf(memo), QString());
    QCOMPARE(DescriptionOf(button), QString());
    QAccessible::setActive(true);
    QCOMPARE(DescriptionOf(memo), QStringLiteral("Left 40, Top 100, Width 150, Height 80. F7 moves it, F8 sizes it"));
    QCOMPARE(DescriptionOf(button), QStringLiteral("Left 310, Top 130, Width 90, Height 30. F7 moves it, F8 sizes it"));

    QAccessible::setActive(false);
    ChooseMode(*form, dmUse);
    QCOMPARE(DescriptionOf(memo), QStringLiteral("Left 40, Top 100, Width 150, Height 80. F7 moves it, F8 sizes it"));
    QAccessible::setActive(true);
    QCOMPARE(DescriptionOf(memo), QString());
}

// Each step of a gesture or a band from the keys is said unasked, once:
// by an announcement from Qt 6.8 on, and before by a notification shown
// with the text.
void KeyboardTest::stepsAreSaidAsTheyAreTaken()
{
    static QStringList said;
    said.clear();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Announcement)
            said.append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
    });
#else
    // Qt 6.4 tells no update to a handler while no reader listens; the
    // notification is watched coming into view instead.
    struct ShownNotifications : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show
                && watched->objectName() == QLatin1StringView("formsketch_spoken_notification"))
                said.append(static_cast<QWidget*>(watched)->accessibleName());
            return false;
        }
    } notifications;
    qApp->installEventFilter(&notifications);
#endif
    QAccessible::setActive(true);
    auto form = ShowActiveForm1();
    TControl* control = PlaceControl(*form, "TButton", QRect(200, 150, 100, 50));
    control->Handle()->setFocus();
    TypeIntoLoop(QStringLiteral("F7"), { "Right", "Shift+Down", "Escape" });
    TypeIntoLoop(QStringLiteral("F8"), { "Left", "Left", "Return" });
    PaletteButtonOf(*form, KindOf("TButton"))->setFocus();
    TypeIntoLoop(QStringLiteral("F6"), { "Shift+Right", "Shift+Down", "Return", "Shift+Right", "Shift+Down", "Return" });
    QAccessible::setActive(false);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler(nullptr);
#else
    qApp->removeEventFilter(&notifications);
#endif

    const QString sizing = QStringLiteral("Sizing 버튼 1, Left 200, Top 150, Width 100, Height 50. The first arrow "
                                          "along each axis picks the edge on its side, the next ones move it; ")
        + QStringLiteral("Return ends, Escape puts it back");
    const QStringList want {
        "Moving 버튼 1, Left 200, Top 150, Width 100, Height 50. The arrows move it, Return ends, Escape puts it back",
        "Left 201, Top 150, Width 100, Height 50",
        "Left 201, Top 160, Width 100, Height 50",
        "버튼 1 put back, Left 200, Top 150, Width 100, Height 50",
        sizing,
        "Left edge",
        "Left 199, Top 150, Width 101, Height 50",
        "버튼 1 sized, Left 199, Top 150, Width 101, Height 50",
        QStringLiteral("버튼 band, anchor at Left 0, Top %1. The arrows move the anchor, Return fixes it, Escape gives up")
            .arg(StripBottom()),
        QStringLiteral("Left 10, Top %1, Width 0, Height 0").arg(StripBottom()),
        QStringLiteral("Left 10, Top %1, Width 0, Height 0").arg(StripBottom() + 10),
        QStringLiteral("Anchor fixed at Left 10, Top %1. The arrows move the far corner, Return places the control")
            .arg(StripBottom() + 10),
        QStringLiteral("Left 10, Top %1, Width 10, Height 0").arg(StripBottom() + 10),
        QStringLiteral("Left 10, Top %1, Width 10, Height 10").arg(StripBottom() + 10),
        QStringLiteral("버튼 2 placed, Left 10, Top %1, Width 10, Height 10").arg(StripBottom() + 10),
    };
    QCOMPARE(said, want);
}

FORMSKETCH_TEST_MAIN(KeyboardTest)

#include "tst_keyboard.moc"
