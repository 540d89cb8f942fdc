// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "design/PlacementState.h"

#include <QHeaderView>
#include <QImage>
#include <QListView>
#include <QPushButton>

#include <climits>
#include <typeinfo>

namespace {

constexpr QPoint FreeArea(150, 150);

TRadioButton* PaletteButton(TForm1& form, int kind)
{
    TRadioButton* buttons[] = { form.Rdo_Button, form.Rdo_ListView, form.Rdo_Memo, form.Rdo_Groupbox };
    return kind < 0 ? nullptr : buttons[kind];
}

QRect QtBounds(const TControl* control)
{
    return control->Handle()->geometry();
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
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
};

void PlacementTest::placesWhatTheReleaseSays_data()
{
    QTest::addColumn<int>("kind");          // palette index, -1 for none checked
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QByteArray>("key");    // empty: nothing is placed

    const QPoint from(100, 120);
    QTest::newRow("button") << 0 << 0 << int(Qt::LeftButton) << from << QPoint(260, 200) << QByteArray("TButton");
    QTest::newRow("list view") << 1 << 0 << int(Qt::LeftButton) << from << QPoint(260, 200) << QByteArray("TListView");
    QTest::newRow("memo") << 2 << 0 << int(Qt::LeftButton) << from << QPoint(260, 200) << QByteArray("TMemo");
    QTest::newRow("group box") << 3 << 0 << int(Qt::LeftButton) << from << QPoint(260, 200) << QByteArray("TGroupBox");
    QTest::newRow("click without drag") << 0 << 0 << int(Qt::LeftButton) << from << from << QByteArray("TButton");
    QTest::newRow("up and left") << 2 << 0 << int(Qt::LeftButton) << QPoint(300, 300) << QPoint(250, 180) << QByteArray("TMemo");
    QTest::newRow("up only") << 1 << 0 << int(Qt::LeftButton) << QPoint(300, 300) << QPoint(350, 290) << QByteArray("TListView");
    QTest::newRow("right button") << 0 << 0 << int(Qt::RightButton) << from << QPoint(180, 170) << QByteArray("TButton");
    QTest::newRow("middle button") << 3 << 0 << int(Qt::MiddleButton) << from << QPoint(180, 170) << QByteArray("TGroupBox");
    QTest::newRow("use mode") << 0 << 1 << int(Qt::LeftButton) << from << QPoint(260, 200) << QByteArray();
    QTest::newRow("no kind checked") << -1 << 0 << int(Qt::LeftButton) << from << QPoint(260, 200) << QByteArray();
}

void PlacementTest::placesWhatTheReleaseSays()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QByteArray, key);

    auto form = ShowNewForm1();
    if (TRadioButton* palette = PaletteButton(*form, kind))
        palette->SetChecked(true);
    form->Rdg_Mode->SetItemIndex(mode);

    Drag(form.get(), from, to, Qt::MouseButton(button));

    TStringList& registry = TForm1Inspector::ControlList(*form);
    QCOMPARE(StartPoint, (TPoint { from.x(), from.y() }));
    QVERIFY(form->Canvas()->FocusRects().isEmpty());
    if (key.isEmpty()) {
        QCOMPARE(registry.Count(), 0);
        QCOMPARE(form->findChildren<QPushButton*>().size(), 0);
        return;
    }
    QCOMPARE(registry.Count(), 1);
    QCOMPARE(registry.Strings(0), key);
    TControl* control = PlacedControl(*form, 0);
    QVERIFY(control);
    QCOMPARE(QByteArray(typeid(*control).name()).contains(key), true);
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
        QCOMPARE(TRect({ control->Left(), control->Top(), control->Width(), control->Height() }),
            TRect({ FreeArea.x(), FreeArea.y(), 0, 0 }));
    }
    QVERIFY(registry.Objects(0) != registry.Objects(1));
    QVERIFY(form->Canvas()->FocusRects().isEmpty());
}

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
    form->Rdg_Mode->SetItemIndex(dmEdit);
    form->Rdo_ListView->SetChecked(true);
    Release(form.get(), Elsewhere + QPoint(20, 20));
    QCOMPARE(registry.Count(), 2);
    QCOMPARE(registry.Strings(1), QByteArray("TListView"));
}

void PlacementTest::registryKeepsKeysInPlacementOrder()
{
    auto form = ShowNewForm1();
    const struct {
        TRadioButton* palette;
        const char* key;
    } placements[] = {
        { form->Rdo_Button, "TButton" }, { form->Rdo_Button, "TButton" }, { form->Rdo_Button, "TButton" },
        { form->Rdo_Memo, "TMemo" }, { form->Rdo_ListView, "TListView" }, { form->Rdo_Groupbox, "TGroupBox" },
    };
    int offset = 0;
    for (const auto& placement : placements) {
        placement.palette->SetChecked(true);
        Drag(form.get(), QPoint(80 + offset, 100), QPoint(120 + offset, 140));
        offset += 50;
    }

    TStringList& registry = TForm1Inspector::ControlList(*form);
    QCOMPARE(registry.Count(), int(std::size(placements)));
    QSet<TObject*> seen;
    for (int index = 0; index < registry.Count(); ++index) {
        QCOMPARE(registry.Strings(index), QByteArray(placements[index].key));
        TControl* control = PlacedControl(*form, index);
        QCOMPARE(control->Left(), 80 + 50 * index);
        QVERIFY(!seen.contains(registry.Objects(index)));
        seen.insert(registry.Objects(index));
    }
}

void PlacementTest::bandStandsFromPressToRelease()
{
    auto form = ShowNewForm1();
    Press(form.get(), FreeArea);
    QCOMPARE(form->Canvas()->FocusRects(), QList<TRect> { FocusRect });
    QCOMPARE(FocusRect, (TRect { FreeArea.x(), FreeArea.y(), FreeArea.x(), FreeArea.y() }));

    for (const QPoint to : { QPoint(200, 210), QPoint(90, 100), QPoint(400, 120) }) {
        Move(form.get(), to);
        QCOMPARE(form->Canvas()->FocusRects(), QList<TRect> { FocusRect });
        QCOMPARE(FocusRect, (TRect { FreeArea.x(), FreeArea.y(), to.x(), to.y() }));
    }
    Release(form.get(), QPoint(400, 120));
    QVERIFY(form->Canvas()->FocusRects().isEmpty());
    // The band keeps its last value until the next press.
    QCOMPARE(FocusRect, (TRect { FreeArea.x(), FreeArea.y(), 400, 120 }));
}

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

    QVERIFY(form->Canvas()->FocusRects().isEmpty());
    QCOMPARE(TForm1Inspector::ControlList(*form).Count(), 2);
}

void PlacementTest::bandIsNotDrawnOverPanelOrControls()
{
    auto form = ShowNewForm1();
    form->Rdo_Button->SetChecked(true);
    Drag(form.get(), QPoint(200, 150), QPoint(300, 250));
    const QImage before = form->grab().toImage();

    // From the free area up across the panel and through the button.
    Press(form.get(), QPoint(100, 200));
    Move(form.get(), QPoint(250, 20));
    const QImage during = form->grab().toImage();

    const auto changed = [&](int x, int y) { return before.pixel(x, y) != during.pixel(x, y); };
    int changedOnSurface = 0;
    for (int x = 100; x < 200; ++x) {
        if (changed(x, 199)) {
            ++changedOnSurface;
            QCOMPARE(during.pixel(x, 199) & 0xffffff, ~before.pixel(x, 199) & 0xffffff);
        }
    }
    QVERIFY2(changedOnSurface == 50, "the bottom edge on the free area is dotted: every other pixel inverted");
    for (int x = 200; x < 250; ++x)
        QVERIFY2(!changed(x, 199), "nothing is drawn over the placed button");
    for (int y = 150; y < 200; ++y)
        QVERIFY2(!changed(249, y), "nothing is drawn over the placed button");
    for (int x = 100; x < 250; ++x)
        QVERIFY2(!changed(x, 20), "nothing is drawn over the panel");

    Release(form.get(), QPoint(250, 20));
    QCOMPARE(form->grab().toImage(), before);
}

void PlacementTest::pressOnPanelOrControlStartsNoBand()
{
    auto form = ShowNewForm1();
    form->Rdo_Groupbox->SetChecked(true);
    Drag(form.get(), QPoint(300, 150), QPoint(400, 250));
    ChooseMode(*form, dmUse); // the group box is an ordinary one now and ignores presses
    Drag(form.get(), QPoint(50, 100), QPoint(60, 110));
    const TPoint anchor = StartPoint;

    for (const QPoint at : { QPoint(150, 40), QPoint(640, 5), QPoint(350, 200) }) {
        Press(form.get(), at);
        Move(form.get(), at + QPoint(5, 5));
        QVERIFY(form->Canvas()->FocusRects().isEmpty());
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
    Move(form.get(), QPoint(-40, 10));
    QCOMPARE(FocusRect, (TRect { 100, 300, -40, 10 }));
    Move(form.get(), QPoint(900, 700));
    Release(form.get(), QPoint(900, 700));
    const TControl* memo = PlacedControl(*form, 0);
    QCOMPARE(memo->Width(), 800);
    QCOMPARE(memo->Height(), 400);
}

void PlacementTest::extremeBoundsSaturate()
{
    auto form = ShowNewForm1();
    form->Rdo_Button->SetChecked(true);
    form->FormMouseDown(form.get(), mbLeft, {}, INT_MIN, INT_MAX);
    form->FormMouseUp(form.get(), mbLeft, {}, INT_MAX, INT_MIN);
    const TControl* button = PlacedControl(*form, 0);
    QCOMPARE(button->Left(), INT_MIN);
    QCOMPARE(button->Top(), INT_MAX);
    QCOMPARE(button->Width(), INT_MAX);
    QCOMPARE(button->Height(), INT_MIN);
    QVERIFY(form->Canvas()->FocusRects().isEmpty());
}

// Nothing is set on a new control, so a list view shows its default style:
// icons, which have no columns and so no header over an empty framed area.
void PlacementTest::listViewShowsItsDefaultStyle()
{
    auto form = ShowNewForm1();
    QWidget* placed = PlaceControl(*form, "TListView", QRect(100, 100, 200, 120))->Handle();
    auto* list = qobject_cast<QListView*>(placed);
    QVERIFY2(list, placed->metaObject()->className());
    QCOMPARE(list->viewMode(), QListView::IconMode);
    QVERIFY(list->findChildren<QHeaderView*>().isEmpty());
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(list->frameShape(), QFrame::StyledPanel);
    QCOMPARE(list->viewport()->geometry(), list->contentsRect());
}

FORMSKETCH_TEST_MAIN(PlacementTest)
#include "tst_placement.moc"
