// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "design/PlacementState.h"
#include "platform/controls/TButton.h"

#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Checks how switching between Edit and Use mode rewires placed controls, and what those controls
// then do. Tests place controls on a fresh form, switch with ChooseMode, and compare handlers
// through VerifyWiring or drive real mouse and key input. Controls are found again by their index
// in the form's registry, so the order of placing matters. This text is the one a button's message
// box must show; DismissModalBoxes runs an action and returns how many boxes it opened.
const QString Message = QStringLiteral("Button을 Click함");

// Where PlaceOneOfEach puts the control of each kind, side by side in the
// table's order; the registry index is the table's index.
QRect SlotOf(int index)
{
    return QRect(40 + 140 * index, 90, 100, 50);
}

// Subtracts the table's start from the entry's address, which works only because KindOf returns a
// reference into ControlKinds itself. A copy would give a meaningless number.
int IndexOf(const char* key)
{
    return int(&KindOf(key) - ControlKinds.data());
}

// Registry and table indexes agree only if the form had no controls before, so call this first on
// a new form.
void PlaceOneOfEach(TForm1& form)
{
    for (std::size_t i = 0; i < ControlKinds.size(); ++i)
        PlaceControl(form, ControlKinds[i].Key, SlotOf(int(i)));
}

QPoint CenterOf(TForm1& form, const TControl* control)
{
    return control->Handle()->mapTo(&form, control->Handle()->rect().center());
}

// Every registered control wired as the mode says; cursors checked apart.
void VerifyWiring(TForm1& form, DesignMode mode)
{
    TStringList& registry = TForm1Inspector::ControlList(form);
    for (int i = 0; i < registry.Count(); ++i) {
        // The expectation is worked out from the key stored in the registry, not from the
        // control's own class, and then set against the handlers the control really has.
        const Wiring want = WiringFor(form, registry.Strings(i), mode);
        const Wiring wired = WiringOf(PlacedControl(form, i));
        QCOMPARE(wired.down, want.down);
        QCOMPARE(wired.move, want.move);
        QCOMPARE(wired.up, want.up);
        QCOMPARE(wired.click, want.click);
        // Compares the objects behind the click handlers as well, so that the right method bound
        // to another object is reported separately.
        QCOMPARE(TEventInspector::Object(wired.click), TEventInspector::Object(want.click));
    }
}

} // namespace

// The slots share no form: each opens a new one, which starts in Edit mode with an empty registry.
// Those with a _data twin run once for each of its rows.
class ModesTest : public QObject {
    Q_OBJECT

private slots:
    void wiringFollowsEverySwitch_data();
    void wiringFollowsEverySwitch();
    void keyboardSwitchesTheMode();
    void reapplyingTheModeChangesNothing();
    void unknownKeysAreLeftAlone();
    void everyButtonShowsOneBoxPerClick();
    void buttonPlacedAfterReturningToEditIsLikeTheOthers();
    void messageBoxIsModal();
    void useModeControlsAreOrdinary();
    void tabLeavesAMemo_data();
    void tabLeavesAMemo();
    void returnClicksAFocusedButton_data();
    void returnClicksAFocusedButton();
};

void ModesTest::wiringFollowsEverySwitch_data()
{
    // The switches made, from the Edit mode the window opens in.
    QTest::addColumn<QList<DesignMode>>("modes");
    QTest::newRow("use") << QList<DesignMode> { dmUse };
    QTest::newRow("use, edit") << QList<DesignMode> { dmUse, dmEdit };
    QTest::newRow("use, edit, use") << QList<DesignMode> { dmUse, dmEdit, dmUse };
    QTest::newRow("use, edit, use, edit") << QList<DesignMode> { dmUse, dmEdit, dmUse, dmEdit };
}

void ModesTest::wiringFollowsEverySwitch()
{
    QFETCH(QList<DesignMode>, modes);
    auto form = ShowNewForm1();
    PlaceOneOfEach(*form);
    VerifyWiring(*form, dmEdit);
    // Leave a sizing shape on the button, as leaving by its border does.
    const int buttonIndex = IndexOf("TButton");
    const QPoint buttonAt = SlotOf(buttonIndex).topLeft();
    TControl* button = PlacedControl(*form, buttonIndex);
    // 97 of 100 columns across is on the right border, which gives the sizing shape. The second
    // move, to 120, is off the button in the gap, and the shape has to stay so that the mode
    // switch has something to reset.
    Move(form.get(), buttonAt + QPoint(97, 25));
    Move(form.get(), buttonAt + QPoint(120, 25));
    QCOMPARE(button->Cursor(), crSizeWE);

    for (const DesignMode mode : modes) {
        ChooseMode(*form, mode);
        VerifyWiring(*form, mode);
        // Use mode resets the pointer; Edit mode leaves it until the next hover.
        for (int i = 0; i < int(ControlKinds.size()); ++i)
            QCOMPARE(PlacedControl(*form, i)->Cursor(), crDefault);
        QCOMPARE(button->Handle()->cursor().shape(), Qt::ArrowCursor);
    }
    if (modes.last() == dmEdit) {
        // Row 48 of 50 is on the bottom border, so hovering works again in Edit mode. The gesture
        // then starts in the middle of the button, which moves it by 10 instead of sizing it.
        Move(form.get(), buttonAt + QPoint(50, 48));
        QCOMPARE(button->Cursor(), crSizeNS);
        DriveGesture(*form, button, { QPoint(50, 25), QPoint(60, 30) });
        QCOMPARE(button->Left(), buttonAt.x() + 10);
    } else {
        // The same border point as at the start, which in Use mode must no longer change the
        // cursor.
        QTest::mouseMove(form->windowHandle(), buttonAt + QPoint(97, 25));
        QCOMPARE(button->Cursor(), crDefault);
    }
}

void ModesTest::keyboardSwitchesTheMode()
{
    auto form = ShowNewForm1();
    PlaceOneOfEach(*form);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Rdg_Mode->Item(0)->setFocus();

    QTest::keyClick(form->Rdg_Mode->Item(0), Qt::Key_Down);
    QCOMPARE(form->Rdg_Mode->ItemIndex(), int(dmUse));
    VerifyWiring(*form, dmUse);
    // Down moved the focus to the other item, so the next key goes to whatever holds the focus now
    // and not to item 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(form->Rdg_Mode->ItemIndex(), int(dmEdit));
    VerifyWiring(*form, dmEdit);
}

void ModesTest::reapplyingTheModeChangesNothing()
{
    auto form = ShowNewForm1();
    PlaceOneOfEach(*form);
    for (const DesignMode mode : { dmEdit, dmUse }) {
        ChooseMode(*form, mode);
        ChooseMode(*form, mode); // a click on the chosen item
        // Calls the form's handler directly as well, in case the selector does not notify for an
        // item that is already chosen.
        form->Rdg_ModeClick(form->Rdg_Mode);
        VerifyWiring(*form, mode);
    }
    // One control of each kind was placed, and reapplying the mode must neither add nor drop an
    // entry.
    QCOMPARE(TForm1Inspector::ControlList(*form).Count(), 4);
}

void ModesTest::unknownKeysAreLeftAlone()
{
    auto form = ShowNewForm1();
    PlaceControl(*form, "TButton", SlotOf(0));

    // Entries only a fault could make; their controls must not be touched.
    struct Sentinel {
        void Down(TObject*, TMouseButton, TShiftState, int, int) { }
        void Move(TObject*, TShiftState, int, int) { }
        void Click(TObject*) { }
    } sentinel;
    // Near misses of real keys: other letter case, a trailing space, and a TMemo with a NUL byte
    // after it. The explicit length of 6 keeps that NUL in the array, so a comparison that stops
    // at the first NUL would wrongly take it for TMemo.
    const QByteArray strangers[] = { "tbutton", "TBUTTON", "TButton ", QByteArray("TMemo\0", 6), "", "TForm1" };
    QList<TButton*> untouched;
    for (const QByteArray& key : strangers) {
        auto* control = new TButton(form.get());
        control->SetBounds(600, 300, 20, 20);
        control->SetParent(form.get());
        control->OnMouseDown = TMouseEvent(&sentinel, &Sentinel::Down);
        control->OnMouseMove = TMouseMoveEvent(&sentinel, &Sentinel::Move);
        control->OnMouseUp = TMouseEvent(&sentinel, &Sentinel::Down);
        control->OnClick = TNotifyEvent(&sentinel, &Sentinel::Click);
        control->SetCursor(crSizeNS);
        // Put into the registry directly, past the usual placing, which is how a key without a
        // kind gets there.
        TForm1Inspector::ControlList(*form).AddObject(key, control->AsObject());
        untouched.append(control);
    }
    // Placed after the strangers so that a known entry stands on both sides of them.
    PlaceControl(*form, "TMemo", SlotOf(2));

    for (const DesignMode mode : { dmUse, dmEdit, dmUse }) {
        ChooseMode(*form, mode);
        for (TButton* control : untouched) {
            QCOMPARE(control->OnMouseDown, TMouseEvent(&sentinel, &Sentinel::Down));
            QCOMPARE(control->OnMouseMove, TMouseMoveEvent(&sentinel, &Sentinel::Move));
            QCOMPARE(control->OnMouseUp, TMouseEvent(&sentinel, &Sentinel::Down));
            QCOMPARE(control->OnClick, TNotifyEvent(&sentinel, &Sentinel::Click));
            QCOMPARE(control->Cursor(), crSizeNS);
        }
        // The known entries on either side of them are still rewired.
        const int last = TForm1Inspector::ControlList(*form).Count() - 1;
        QCOMPARE(bool(PlacedControl(*form, 0)->OnClick), mode == dmUse);
        QCOMPARE(bool(PlacedControl(*form, last)->OnMouseDown), mode == dmEdit);
    }
}

void ModesTest::everyButtonShowsOneBoxPerClick()
{
    auto form = ShowNewForm1();
    QList<TControl*> buttons;
    // The buttons take registry indexes 0 to 2, the memo 3 and the group box 4. The loops below
    // count on this order.
    for (int i = 0; i < 3; ++i)
        buttons.append(PlaceControl(*form, "TButton", QRect(40 + 150 * i, 100, 100, 40)));
    PlaceControl(*form, "TMemo", QRect(40, 200, 100, 60));
    PlaceControl(*form, "TGroupBox", QRect(200, 200, 100, 60));

    // Edit mode: no message, from any control. Each press moves its control
    // a little, so that it is known to have reached it.
    for (int i = 0; i < 5; ++i) {
        TControl* control = PlacedControl(*form, i);
        const int left = control->Left();
        // The gesture runs from (50, 20) to (60, 20), starting away from the borders, so it moves
        // the control 10 to the right and must open no box.
        QCOMPARE(DismissModalBoxes([&] { DriveGesture(*form, control, { QPoint(50, 20), QPoint(60, 20) }); }), 0);
        QCOMPARE(control->Left(), left + 10);
    }

    ChooseMode(*form, dmUse);
    for (TControl* button : buttons) {
        // Clicked twice, so that a handler that works only once, or is added again by a click,
        // shows up in the count of boxes.
        for (int click = 0; click < 2; ++click) {
            QStringList texts;
            int okButtons = 0;
            const int boxes = DismissModalBoxes([&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CenterOf(*form, button)); },
                [&](QMessageBox* box) {
                    texts << box->text();
                    okButtons = int(box->buttons().size());
                });
            // The count is per click: two boxes would mean that the click was handled twice.
            QCOMPARE(boxes, 1);
            QCOMPARE(texts, QStringList { Message });
            QCOMPARE(okButtons, 1);
        }
    }
    // The keyboard clicks a focused button too.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    buttons[1]->Handle()->setFocus();
    QCOMPARE(DismissModalBoxes([&] { QTest::keyClick(buttons[1]->Handle(), Qt::Key_Space); }), 1);
    // A memo and a group box never answer with a message.
    for (int i = 3; i < 5; ++i)
        QCOMPARE(DismissModalBoxes([&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CenterOf(*form, PlacedControl(*form, i))); }), 0);
}

void ModesTest::buttonPlacedAfterReturningToEditIsLikeTheOthers()
{
    auto form = ShowNewForm1();
    TControl* early = PlaceControl(*form, "TButton", QRect(40, 100, 100, 40));
    ChooseMode(*form, dmUse);
    ChooseMode(*form, dmEdit);
    // Placed after a round trip through Use mode, while the early button lived through both
    // switches. Their handlers must be equal all the same.
    TControl* late = PlaceControl(*form, "TButton", QRect(300, 100, 100, 40));
    VerifyWiring(*form, dmEdit);
    QCOMPARE(late->OnClick, early->OnClick);

    ChooseMode(*form, dmUse);
    for (TControl* button : { early, late })
        QCOMPARE(DismissModalBoxes([&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CenterOf(*form, button)); }), 1);
    ChooseMode(*form, dmEdit);
    // Starts on the right border, at 97 of 100, and goes 20 further, so the width grows from 100
    // to 120.
    DriveGesture(*form, late, { QPoint(97, 20), QPoint(117, 20) });
    QCOMPARE(late->Width(), 120);
}

void ModesTest::messageBoxIsModal()
{
    auto form = ShowNewForm1();
    TControl* button = PlaceControl(*form, "TButton", QRect(40, 100, 100, 40));
    // Leaves a palette choice standing, so that the click on the bare form has a kind to place if
    // it gets through the box.
    form->Rdo_Memo->SetChecked(true);
    ChooseMode(*form, dmUse);
    ChooseMode(*form, dmEdit);
    ChooseMode(*form, dmUse);
    // StartPoint is shared state outside the form. It is saved here because a click that got
    // through could change it without placing anything.
    const TPoint anchor = StartPoint;
    // Starting values that fail the checks below if no box ever opens and the callback never runs.
    int placedWhileShown = -1;
    bool applicationModal = false;
    DismissModalBoxes([&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CenterOf(*form, button)); },
        [&](QMessageBox* box) {
            applicationModal = box->windowModality() == Qt::ApplicationModal;
            // The main window takes no input while the box is up.
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(400, 300));
            // Aims at the Edit item. Had it got through, the selector would no longer be at Use
            // when it is checked at the end.
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Rdg_Mode->Item(0)->mapTo(form.get(), QPoint(8, 7)));
            placedWhileShown = TForm1Inspector::ControlList(*form).Count();
        });
    QVERIFY(applicationModal);
    QCOMPARE(placedWhileShown, 1);
    QCOMPARE(StartPoint, anchor);
    QCOMPARE(form->Rdg_Mode->ItemIndex(), int(dmUse));
}

void ModesTest::useModeControlsAreOrdinary()
{
    auto form = ShowNewForm1();
    PlaceOneOfEach(*form);
    ChooseMode(*form, dmUse);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));

    TControl* memo = PlacedControl(*form, IndexOf("TMemo"));
    // Kept to show later that dragging inside the memo leaves its position and size alone.
    const TBounds memoBounds = BoundsOf(memo);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CenterOf(*form, memo));
    QVERIFY(memo->Handle()->hasFocus());
    QTest::keyClicks(memo->Handle(), QStringLiteral("abc "));
    // Hangul arrives committed by the input method, as on a desktop.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("한글"));
    QApplication::sendEvent(memo->Handle(), &composed);
    // The cast relies on a memo's handle being a QPlainTextEdit. Typed and committed text must end
    // up together, in order.
    QCOMPARE(static_cast<QPlainTextEdit*>(memo->Handle())->toPlainText(), QStringLiteral("abc 한글"));
    // A drag is the memo's own: it selects text, and the memo stays put.
    Drag(form.get(), CenterOf(*form, memo), CenterOf(*form, memo) + QPoint(30, 20));
    QCOMPARE(BoundsOf(memo), memoBounds);

    TControl* list = PlacedControl(*form, IndexOf("TListView"));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CenterOf(*form, list));
    QVERIFY(list->Handle()->hasFocus());

    auto* button = static_cast<QPushButton*>(PlacedControl(*form, IndexOf("TButton"))->Handle());
    const QPoint onButton = CenterOf(*form, PlacedControl(*form, IndexOf("TButton")));
    bool downWhilePressed = false;
    QCOMPARE(DismissModalBoxes([&] {
        // Press and release are sent apart so that the button can be looked at in between. The
        // state is stored before the release, since the message box is open from the click until
        // it is dismissed.
        Press(form.get(), onButton);
        downWhilePressed = button->isDown();
        Release(form.get(), onButton);
    }),
        1);
    QVERIFY(downWhilePressed);
}

void ModesTest::tabLeavesAMemo_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("focus"); // the placed control focused afterwards

    const Qt::KeyboardModifiers none;
    // Shift turns Tab into Backtab on the way from the keyboard.
    QTest::newRow("Tab") << Qt::Key_Tab << none << 2;
    QTest::newRow("Ctrl+Tab") << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("Ctrl+Shift+Tab") << Qt::Key_Backtab << (Qt::ControlModifier | Qt::ShiftModifier) << 0;
}

// Tab is for moving the focus on, as everywhere else on the window; the
// memo keeps Return for its lines.
void ModesTest::tabLeavesAMemo()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, focus);

    auto form = ShowNewForm1();
    PlaceControl(*form, "TButton", QRect(40, 100, 100, 40));
    TControl* memo = PlaceControl(*form, "TMemo", QRect(180, 100, 150, 100));
    PlaceControl(*form, "TButton", QRect(360, 100, 100, 40));
    ChooseMode(*form, dmUse);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* edit = static_cast<QPlainTextEdit*>(memo->Handle());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CenterOf(*form, memo));
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("ab"));
    // Return is typed into the memo itself and must add a line, unlike Tab, which must leave.
    QTest::keyClick(edit, Qt::Key_Return);

    QTest::keyClick(edit, key, modifiers);
    QCOMPARE(QApplication::focusWidget(), PlacedControl(*form, focus)->Handle());
    // The text is compared after the focus has moved, so a Tab that both moved on and inserted a
    // character would still fail.
    QCOMPARE(edit->toPlainText(), QStringLiteral("ab\n"));
}

void ModesTest::returnClicksAFocusedButton_data()
{
    QTest::addColumn<DesignMode>("mode");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("repeats"); // auto-repeated presses while the key is held
    QTest::addColumn<int>("boxes");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    QTest::newRow("use, Space") << dmUse << Qt::Key_Space << none << 0 << 1;
    QTest::newRow("use, Return") << dmUse << Qt::Key_Return << none << 0 << 1;
    QTest::newRow("use, Enter") << dmUse << Qt::Key_Enter << keypad << 0 << 1;
    // One real press and three repeats are four key events, yet only one box may open.
    QTest::newRow("use, Return held") << dmUse << Qt::Key_Return << none << 3 << 1;
    QTest::newRow("edit, Space") << dmEdit << Qt::Key_Space << none << 0 << 0;
    QTest::newRow("edit, Return") << dmEdit << Qt::Key_Return << none << 0 << 0;
    QTest::newRow("edit, Enter") << dmEdit << Qt::Key_Enter << keypad << 0 << 0;
}

// Return clicks a focused push button as Space does, outside a dialog too:
// in Use mode that is the message, once per key press; in Edit mode a
// button answers no click.
void ModesTest::returnClicksAFocusedButton()
{
    QFETCH(DesignMode, mode);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, repeats);
    QFETCH(int, boxes);

    auto form = ShowNewForm1();
    QWidget* button = PlaceControl(*form, "TButton", QRect(40, 100, 100, 40))->Handle();
    ChooseMode(*form, mode);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    button->setFocus();
    // Makes sure that the rows expecting no box get that result from the mode and not from a
    // button without focus.
    QVERIFY(button->hasFocus());

    QStringList texts;
    const int opened = DismissModalBoxes(
        [&] {
            QTest::keyPress(button, key, modifiers);
            for (int repeat = 0; repeat < repeats; ++repeat) {
                // The last argument marks the event as an auto-repeat, as sent while a key is
                // held. It goes straight to the button, whatever has the focus by then.
                QKeyEvent again(QEvent::KeyPress, key, modifiers, QString(), true);
                QApplication::sendEvent(button, &again);
            }
            QTest::keyRelease(button, key, modifiers);
        },
        [&](QMessageBox* box) { texts << box->text(); });
    QCOMPARE(opened, boxes);
    // Builds a list of as many copies of the message as boxes are expected, which is an empty list
    // for the Edit rows.
    QCOMPARE(texts, QStringList(boxes, Message));
}

FORMSKETCH_TEST_MAIN(ModesTest)
#include "tst_modes.moc"
