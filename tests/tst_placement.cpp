// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "design/PlacementState.h"

#include <QHeaderView>
#include <QImage>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <climits>
#include <cmath>

namespace {

// A point on the bare form, clear of the panel, so a press here reaches the form itself until a
// test places something over it.
constexpr QPoint FreeArea(150, 150);

// The widget's geometry, which may differ from the control's Left, Top, Width and Height: those
// keep what was set, a negative width included.
QRect QtBounds(const TControl* control)
{
    return control->Handle()->geometry();
}

} // namespace

// Each test shows a form of its own, drives it with presses, moves and releases, then compares
// three things: the registry of placed controls, the rectangles still standing on the canvas, and
// StartPoint and FocusRect, which are not members of the form. A rectangle drawn a second time is
// erased, so a band left standing means that a draw was not paired with its erase.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void eachPaletteButtonPlacesItsKind_data();
    void eachPaletteButtonPlacesItsKind();
    void placesWhatTheReleaseSays_data();
    void placesWhatTheReleaseSays();
    void doubleClickPlacesTwo();
    void readsModeAndPaletteAtRelease();
    void registryKeepsKeysInPlacementOrder();
    void bandStandsFromPressToRelease();
    void chordLeavesNoBandBehind();
    void bandIsNotDrawnOverPanelOrControls();
    void pressOnPanelOrControlStartsNoBand();
    void dragLeavingTheWindowKeepsCoordinates();
    void extremeBoundsSaturate();
    void listViewShowsItsDefaultStyle();
    void placingBeyondTheLimitIsRefusedAndSaid();
};

// What the user sees of each kind, found without the kinds table: the
// palette button by its caption, the placed control by its Qt class.
void PlacementTest::eachPaletteButtonPlacesItsKind_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("key");
    // Checked with inherits(), so a class derived from the one named here passes as well.
    QTest::addColumn<QByteArray>("qtClass");
    QTest::newRow("push button") << QStringLiteral("버튼") << QByteArray("TButton") << QByteArray("QPushButton");
    QTest::newRow("list view") << QStringLiteral("ListView") << QByteArray("TListView") << QByteArray("QListWidget");
    QTest::newRow("memo") << QStringLiteral("Memo") << QByteArray("TMemo") << QByteArray("QPlainTextEdit");
    QTest::newRow("group box") << QStringLiteral("GroupBox") << QByteArray("TGroupBox") << QByteArray("QGroupBox");
}

void PlacementTest::eachPaletteButtonPlacesItsKind()
{
    QFETCH(QString, caption);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, qtClass);

    auto form = ShowNewForm1();
    // The mode group's items are radio buttons in the strip too: only the
    // caption tells the palette's apart.
    QList<QRadioButton*> captioned;
    for (QRadioButton* button : form->Panel1->findChildren<QRadioButton*>()) {
        if (button->text() == caption)
            captioned.append(button);
    }
    // QCOMPARE leaves the test when it fails, so captioned[0] is only read when exactly one button
    // matched.
    QCOMPARE(captioned.size(), 1);
    // The click goes to the window, not to the button, so the point inside the button has to be
    // mapped to form coordinates first.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, captioned[0]->mapTo(form.get(), QPoint(6, 8)));
    QVERIFY(captioned[0]->isChecked());
    Drag(form.get(), FreeArea, FreeArea + QPoint(120, 60));

    TStringList& registry = TForm1Inspector::ControlList(*form);
    QCOMPARE(registry.Count(), 1);
    QCOMPARE(registry.Strings(0), key);
    QVERIFY(PlacedControl(*form, 0)->Handle()->inherits(qtClass.constData()));
    // Ties the two ways of finding a button together: the one found by caption must be the one the
    // kinds table leads to.
    QCOMPARE(PaletteButtonOf(*form, KindOf(key.constData())), captioned[0]);
}

void PlacementTest::placesWhatTheReleaseSays_data()
{
    QTest::addColumn<QByteArray>("checked"); // key of the checked palette button; empty for none
    QTest::addColumn<DesignMode>("mode");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // Where this is false the drag must still record its start and erase its band, but leave no
    // control.
    QTest::addColumn<bool>("places");

    const QPoint from(100, 120);
    // One row per entry of the kinds table, so a kind added there is tested without a change here.
    // The drag gives 260 - 100 = 160 by 200 - 120 = 80.
    for (const ControlKind& kind : ControlKinds)
        QTest::newRow(kind.Key) << QByteArray(kind.Key) << dmEdit << Qt::LeftButton << from << QPoint(260, 200) << true;
    // Press and release at one point still place a control, 0 by 0.
    QTest::newRow("click without drag") << QByteArray("TButton") << dmEdit << Qt::LeftButton << from << from << true;
    // Width 250 - 300 = -50 and height 180 - 300 = -120: the control keeps both, while its widget
    // is 0 by 0.
    QTest::newRow("up and left") << QByteArray("TMemo") << dmEdit << Qt::LeftButton << QPoint(300, 300) << QPoint(250, 180) << true;
    // Only the height is negative here, 290 - 300 = -10, so each extent has to be cut to zero by
    // itself: the widget is 50 by 0.
    QTest::newRow("up only") << QByteArray("TListView") << dmEdit << Qt::LeftButton << QPoint(300, 300) << QPoint(350, 290) << true;
    QTest::newRow("right button") << QByteArray("TButton") << dmEdit << Qt::RightButton << from << QPoint(180, 170) << true;
    QTest::newRow("middle button") << QByteArray("TGroupBox") << dmEdit << Qt::MiddleButton << from << QPoint(180, 170) << true;
    QTest::newRow("use mode") << QByteArray("TButton") << dmUse << Qt::LeftButton << from << QPoint(260, 200) << false;
    QTest::newRow("no kind checked") << QByteArray() << dmEdit << Qt::LeftButton << from << QPoint(260, 200) << false;
}

void PlacementTest::placesWhatTheReleaseSays()
{
    QFETCH(QByteArray, checked);
    QFETCH(DesignMode, mode);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, places);

    auto form = ShowNewForm1();
    // The empty key names no kind, so it must not reach KindOf; the form then stays as it opens,
    // with no palette button checked.
    if (!checked.isEmpty())
        PaletteButtonOf(*form, KindOf(checked.constData()))->SetChecked(true);
    // The mode's value doubles as its item index in the group.
    form->Rdg_Mode->SetItemIndex(mode);

    Drag(form.get(), from, to, button);

    TStringList& registry = TForm1Inspector::ControlList(*form);
    // Compared before the branch on places: a press records its point whatever the mode and the
    // palette say.
    QCOMPARE(StartPoint, (TPoint { from.x(), from.y() }));
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
    if (!places) {
        QCOMPARE(registry.Count(), 0);
        // A button created but never registered would escape the count above.
        QCOMPARE(form->findChildren<QPushButton*>().size(), 0);
        return;
    }
    QCOMPARE(registry.Count(), 1);
    QCOMPARE(registry.Strings(0), checked);
    TControl* control = PlacedControl(*form, 0);
    QVERIFY(control);
    // Compares addresses, not contents: both functions must lead to the same entry of the kinds
    // table.
    QCOMPARE(KindOfControl(control), &KindOf(checked.constData()));
    QCOMPARE(control->Left(), from.x());
    QCOMPARE(control->Top(), from.y());
    QCOMPARE(control->Width(), to.x() - from.x());
    QCOMPARE(control->Height(), to.y() - from.y());
    QCOMPARE(control->Parent(), form.get());
    QVERIFY(control->Handle()->isVisible());
    // Qt shows a negative extent as no area at all.
    QCOMPARE(QtBounds(control).topLeft(), from);
    QCOMPARE(QtBounds(control).width(), std::max(0, to.x() - from.x()));
    QCOMPARE(QtBounds(control).height(), std::max(0, to.y() - from.y()));
}

// A double click holds two presses and two releases at one point, and each pair places a memo. The
// first memo is 0 by 0, so it covers no pixel and cannot take the second press.
void PlacementTest::doubleClickPlacesTwo()
{
    auto form = ShowNewForm1();
    form->Rdo_Memo->SetChecked(true);
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, FreeArea);

    TStringList& registry = TForm1Inspector::ControlList(*form);
    QCOMPARE(registry.Count(), 2);
    for (int index = 0; index < 2; ++index) {
        const TControl* control = PlacedControl(*form, index);
        QCOMPARE(registry.Strings(index), QByteArray("TMemo"));
        // TRect serves only as four comparable numbers here, with width and height in the places
        // of right and bottom.
        QCOMPARE(TRect({ control->Left(), control->Top(), control->Width(), control->Height() }),
            TRect({ FreeArea.x(), FreeArea.y(), 0, 0 }));
    }
    QVERIFY(registry.Objects(0) != registry.Objects(1));
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
}

// Mode and palette are changed between press and release, in both directions, to show that only
// their values at the release decide.
void PlacementTest::readsModeAndPaletteAtRelease()
{
    auto form = ShowNewForm1();
    TStringList& registry = TForm1Inspector::ControlList(*form);

    // Nothing checked at the press, a kind checked before the release.
    Press(form.get(), FreeArea);
    Move(form.get(), FreeArea + QPoint(40, 30));
    form->Rdo_Groupbox->SetChecked(true);
    Release(form.get(), FreeArea + QPoint(40, 30));
    QCOMPARE(registry.Count(), 1);
    QCOMPARE(registry.Strings(0), QByteArray("TGroupBox"));

    // Away from the group box just placed, which takes presses on it.
    const QPoint Elsewhere(300, 250);
    // Edit at the press, Use before the release.
    Press(form.get(), Elsewhere);
    form->Rdg_Mode->SetItemIndex(dmUse);
    Release(form.get(), Elsewhere + QPoint(20, 20));
    QCOMPARE(registry.Count(), 1);

    // Use at the press, Edit again before the release, another kind.
    Press(form.get(), Elsewhere);
    // The group still stood at Use, from the step before, when this press came.
    form->Rdg_Mode->SetItemIndex(dmEdit);
    form->Rdo_ListView->SetChecked(true);
    Release(form.get(), Elsewhere + QPoint(20, 20));
    QCOMPARE(registry.Count(), 2);
    QCOMPARE(registry.Strings(1), QByteArray("TListView"));
}

void PlacementTest::registryKeepsKeysInPlacementOrder()
{
    auto form = ShowNewForm1();
    // Keys repeat, and the palette order is not the placement order.
    const char* placements[] = { "TButton", "TButton", "TButton", "TMemo", "TListView", "TGroupBox" };
    int offset = 0;
    for (const char* key : placements) {
        PaletteButtonOf(*form, KindOf(key))->SetChecked(true);
        Drag(form.get(), QPoint(80 + offset, 100), QPoint(120 + offset, 140));
        // Each control is 40 wide, so steps of 50 leave a gap of 10 and no press lands on a
        // control placed earlier.
        offset += 50;
    }

    TStringList& registry = TForm1Inspector::ControlList(*form);
    QCOMPARE(registry.Count(), int(std::size(placements)));
    // Repeated keys must still stand for separate objects; three entries sharing one button would
    // pass the key check alone.
    QSet<TObject*> seen;
    for (int index = 0; index < registry.Count(); ++index) {
        QCOMPARE(registry.Strings(index), QByteArray(placements[index]));
        TControl* control = PlacedControl(*form, index);
        // The left edge tells which drag made the control, so keys and objects are shown to share
        // one order: index 3 must lie at 80 + 150 = 230.
        QCOMPARE(control->Left(), 80 + 50 * index);
        QVERIFY(!seen.contains(registry.Objects(index)));
        seen.insert(registry.Objects(index));
    }
}

void PlacementTest::bandStandsFromPressToRelease()
{
    auto form = ShowNewForm1();
    Press(form.get(), FreeArea);
    // The press alone already draws a band, with both corners at the pressed point. Comparing the
    // whole list also proves that no second rectangle stands.
    QCOMPARE(FocusRectsOn(*form->Canvas()), QList<TRect> { FocusRect });
    QCOMPARE(FocusRect, (TRect { FreeArea.x(), FreeArea.y(), FreeArea.x(), FreeArea.y() }));

    // Down and right, then up and left, then up and right of the start: the corners stay in drag
    // order and are not sorted. A move that failed to erase the previous band would leave two
    // entries in the list.
    for (const QPoint to : { QPoint(200, 210), QPoint(90, 100), QPoint(400, 120) }) {
        Move(form.get(), to);
        QCOMPARE(FocusRectsOn(*form->Canvas()), QList<TRect> { FocusRect });
        QCOMPARE(FocusRect, (TRect { FreeArea.x(), FreeArea.y(), to.x(), to.y() }));
    }
    Release(form.get(), QPoint(400, 120));
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
    // The band keeps its last value until the next press.
    QCOMPARE(FocusRect, (TRect { FreeArea.x(), FreeArea.y(), 400, 120 }));
}

// A second button goes down while the first is still dragging. Both releases place a control,
// hence two, and the band standing at the second press must be erased as well as the later ones.
void PlacementTest::chordLeavesNoBandBehind()
{
    auto form = ShowNewForm1();
    form->Rdo_Button->SetChecked(true);
    Press(form.get(), QPoint(100, 100), Qt::LeftButton);
    Move(form.get(), QPoint(150, 150));
    Press(form.get(), QPoint(200, 200), Qt::RightButton);
    Move(form.get(), QPoint(260, 260));
    Release(form.get(), QPoint(260, 260), Qt::RightButton);
    Move(form.get(), QPoint(300, 280));
    Release(form.get(), QPoint(300, 280), Qt::LeftButton);

    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
    QCOMPARE(TForm1Inspector::ControlList(*form).Count(), 2);
}

void PlacementTest::bandIsNotDrawnOverPanelOrControls()
{
    auto form = ShowNewForm1();
    form->Rdo_Button->SetChecked(true);
    // Puts a button over x 200 to 299 and y 150 to 249, which the band below has to pass behind.
    Drag(form.get(), QPoint(200, 150), QPoint(300, 250));
    const QImage before = form->grab().toImage();

    // From the free area up across the panel and through the button.
    Press(form.get(), QPoint(100, 200));
    // The band's right and bottom are exclusive, so the outline runs along x = 100 and 249 and y =
    // 20 and 199.
    Move(form.get(), QPoint(250, 20));
    const QImage during = form->grab().toImage();

    // Layout pixel k starts at device pixel ceil(k * ratio), both where the
    // raster engine fills it and where a device pixel's event maps back to k.
    const qreal ratio = form->devicePixelRatioF();
    // With a ratio of 1.5, layout pixel 199 starts at 298.5, so device pixel 299 is sampled.
    const auto device = [&](int x, int y) { return QPoint(int(std::ceil(x * ratio)), int(std::ceil(y * ratio))); };
    const auto changed = [&](int x, int y) { return before.pixel(device(x, y)) != during.pixel(device(x, y)); };
    int changedOnSurface = 0;
    for (int x = 100; x < 200; ++x) {
        if (changed(x, 199)) {
            ++changedOnSurface;
            // The inversion also flips the alpha bits, so only the colour bits are compared.
            QCOMPARE(during.pixel(device(x, 199)) & 0xffffff, ~before.pixel(device(x, 199)) & 0xffffff);
        }
    }
    // The edge covers x 100 to 199 before it meets the button: 100 pixels, of which every second
    // one is inverted.
    QVERIFY2(changedOnSurface == 50, "the bottom edge on the free area is dotted: every other pixel inverted");
    for (int x = 200; x < 250; ++x)
        QVERIFY2(!changed(x, 199), "nothing is drawn over the placed button");
    for (int y = 150; y < 200; ++y)
        QVERIFY2(!changed(249, y), "nothing is drawn over the placed button");
    for (int x = 100; x < 250; ++x)
        QVERIFY2(!changed(x, 20), "nothing is drawn over the panel");

    Release(form.get(), QPoint(250, 20));
    // The release does place a second button, but its height is 20 - 200 = -180, so it shows no
    // area and the picture must match the earlier one exactly.
    QCOMPARE(form->grab().toImage(), before);
}

void PlacementTest::pressOnPanelOrControlStartsNoBand()
{
    auto form = ShowNewForm1();
    form->Rdo_Groupbox->SetChecked(true);
    Drag(form.get(), QPoint(300, 150), QPoint(400, 250));
    ChooseMode(*form, dmUse); // the group box is an ordinary one now and ignores presses
    // In Use mode this places nothing, but it sets StartPoint to a known (50, 100) for the
    // comparisons below.
    Drag(form.get(), QPoint(50, 100), QPoint(60, 110));
    const TPoint anchor = StartPoint;

    for (const QPoint at : { QPoint(150, 40), QPoint(640, 5), QPoint(350, 200) }) {
        Press(form.get(), at);
        Move(form.get(), at + QPoint(5, 5));
        QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
        // Use mode would keep the count at 1 in either case; the unmoved anchor is what shows that
        // the form did not handle the press.
        QCOMPARE(StartPoint, anchor);
        Release(form.get(), at + QPoint(5, 5));
    }
    QCOMPARE(TForm1Inspector::ControlList(*form).Count(), 1);
}

void PlacementTest::dragLeavingTheWindowKeepsCoordinates()
{
    auto form = ShowNewForm1();
    form->Rdo_Memo->SetChecked(true);
    Press(form.get(), QPoint(100, 300));
    // Positions outside the window, negative ones too, must reach the band unclamped.
    Move(form.get(), QPoint(-40, 10));
    QCOMPARE(FocusRect, (TRect { 100, 300, -40, 10 }));
    Move(form.get(), QPoint(900, 700));
    Release(form.get(), QPoint(900, 700));
    const TControl* memo = PlacedControl(*form, 0);
    // 900 - 100 = 800 and, below, 700 - 300 = 400, both counted from the press and not cut at the
    // window's edge.
    QCOMPARE(memo->Width(), 800);
    QCOMPARE(memo->Height(), 400);
}

void PlacementTest::extremeBoundsSaturate()
{
    auto form = ShowNewForm1();
    form->Rdo_Button->SetChecked(true);
    // The handlers are called directly, so that the extreme values arrive unchanged.
    form->FormMouseDown(form.get(), mbLeft, {}, INT_MIN, INT_MAX);
    form->FormMouseUp(form.get(), mbLeft, {}, INT_MAX, INT_MIN);
    const TControl* button = PlacedControl(*form, 0);
    QCOMPARE(button->Left(), INT_MIN);
    QCOMPARE(button->Top(), INT_MAX);
    // INT_MAX - INT_MIN is 4294967295, too large for an int: it must stop at INT_MAX, where
    // wrapping would give -1. The height stops at INT_MIN in the same way.
    QCOMPARE(button->Width(), INT_MAX);
    QCOMPARE(button->Height(), INT_MIN);
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
}

// Nothing is set on a new control, so a list view shows its default style:
// icons, which have no columns and so no header over an empty framed area.
void PlacementTest::listViewShowsItsDefaultStyle()
{
    auto form = ShowNewForm1();
    QWidget* placed = PlaceControl(*form, "TListView", QRect(100, 100, 200, 120))->Handle();
    auto* list = qobject_cast<QListView*>(placed);
    // The cast gives null for any other widget class, and the message then names the class that
    // was found.
    QVERIFY2(list, placed->metaObject()->className());
    QCOMPARE(list->viewMode(), QListView::IconMode);
    QVERIFY(list->findChildren<QHeaderView*>().isEmpty());
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(list->frameShape(), QFrame::StyledPanel);
    // The viewport fills all the space inside the frame, so no header or scroll bar takes a strip
    // of it.
    QCOMPARE(list->viewport()->geometry(), list->contentsRect());
}

// As many controls as Qt's recursive repaint of a form's children holds:
// the whole form repainted at that count is survived, and the next release
// places nothing, leaves no band and says why.
void PlacementTest::placingBeyondTheLimitIsRefusedAndSaid()
{
    // Has to agree with the limit the form enforces and with the number in the message expected
    // below.
    constexpr int Limit = 20000;
    auto form = ShowNewForm1();
    form->Rdo_Button->SetChecked(true);
    // Stacked in the bottom-right corner, away from the drag below.
    const QPoint corner = form->rect().bottomRight() - QPoint(40, 40);
    for (int i = 0; i < Limit; ++i) {
        // A grid of 10 by 10 positions, 3 pixels apart, used over and over: i = 37 lies 21 to the
        // right and 9 down. Offsets end at 27 and each button adds 3, so all stay within the 40
        // pixels kept free at the corner.
        const int x = corner.x() + i % 10 * 3;
        const int y = corner.y() + i / 10 % 10 * 3;
        // Calls the handlers directly, because a mouse event at a position already taken would go
        // to the button lying there.
        form->FormMouseDown(form.get(), mbLeft, ssLeft, x, y);
        form->FormMouseUp(form.get(), mbLeft, {}, x + 3, y + 3);
    }
    TStringList& registry = TForm1Inspector::ControlList(*form);
    QCOMPARE(registry.Count(), Limit);
    QCoreApplication::processEvents();
    form->repaint();

    // Counted after the fill, so that a control created but not registered would show up as an
    // extra child.
    const qsizetype children = form->children().size();
    QStringList told;
    // The release opens a modal box and does not return until it is closed, so the drag has to run
    // inside the helper that closes it.
    DismissModalBoxes([&] { Drag(form.get(), FreeArea, FreeArea + QPoint(60, 40)); },
        [&](QMessageBox* box) { told << box->text(); });
    // Comparing the whole list also checks that the user is told exactly once.
    QCOMPARE(told, QStringList { QString::fromUtf8("컨트롤 20,000개를 넘어 놓지 않음") });
    QCOMPARE(registry.Count(), Limit);
    QCOMPARE(form->children().size(), children);
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());
}

FORMSKETCH_TEST_MAIN(PlacementTest)
#include "tst_placement.moc"
