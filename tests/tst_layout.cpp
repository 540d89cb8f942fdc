// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "RadioGroupLook.h"
#include "TestSupport.h"

#include "platform/forms/LayoutBuilder.h"
#include "platform/forms/TPanel.h"
#include "platform/kernel/Exception.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRadioButton>

namespace {

// Checks the layout of the window from ShowNewForm1 and how its palette buttons and mode selector
// answer the mouse, the keyboard and accessibility queries. One test instead builds a small window
// of its own from a layout table through CreateComponents. Component lets a data row name the
// class it expects, and IsA turns that name into a cast. Mouse clicks go to the top-level window
// at mapped coordinates, so Qt itself finds the child under the point, overlaps included.
enum class Component {
    Panel,
    RadioButton,
    RadioGroup
};

// The cast's pointer becomes the answer, so a null widget gives false just as one of another class
// does. A class derived from the expected one passes too.
bool IsA(QWidget* widget, Component component)
{
    switch (component) {
    case Component::Panel:
        return dynamic_cast<TPanel*>(widget);
    case Component::RadioButton:
        return dynamic_cast<TRadioButton*>(widget);
    case Component::RadioGroup:
        return dynamic_cast<TRadioGroup*>(widget);
    }
    return false;
}

} // namespace

// Qt Test runs each private slot as a test, and one with a _data twin once per row of that twin's
// table. Each test makes its own window, so the check and mode states left by one never reach the
// next.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void window();
    void components_data();
    void components();
    void componentsAreHandedOutOnlyAsTheirRowMadeThem_data();
    void componentsAreHandedOutOnlyAsTheirRowMadeThem();
    void focusFollowsTabOrder();
    void arrowKeysMoveTheCheckWithinAGroup();
    void paletteAndModeAreIndependentGroups();
    void paletteAnswersAnywhereInItsBounds_data();
    void paletteAnswersAnywhereInItsBounds();
    void paletteReportsItsBoundsToAccessibility();
    void modeSelectorAnswersAnywhereInItsRows_data();
    void modeSelectorAnswersAnywhereInItsRows();
    void panelFollowsTheWindowWidthOnly();
    void registryIsCreatedEmpty();
    void modeSelectorHasRoomForItsItems();
    void shownSelectorArrangesNewItemsAtOnce();
};

void LayoutTest::window()
{
    auto form = ShowNewForm1();
    QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    // Offscreen windows have no frame, so the client area is the outer size.
    QCOMPARE(form->frameGeometry(), QRect(489, 193, 669, 387));
    QCOMPARE(form->font().pixelSize(), 11);
    QVERIFY2(QFontInfo(form->font()).family().contains(QStringLiteral("CJK")),
        "the captions are not in a CJK font: install fonts-noto-cjk (scripts/deps build)");
    // A family name alone does not prove that the glyphs exist, so the font is asked for four
    // syllables that the Korean captions use.
    for (const char32_t hangul : { U'뉴', U'버', U'사', U'모' })
        QVERIFY(QFontMetrics(form->font()).inFontUcs4(hangul));
    QVERIFY(!form->windowIcon().isNull());
    // value(0) gives an invalid size for an icon without sizes, so that case fails the comparison
    // instead of reading past the list.
    QCOMPARE(form->windowIcon().availableSizes().value(0), QSize(32, 32));
}

void LayoutTest::components_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Component>("component");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    // Aligned to the top: the width is the client area's, whatever the
    // frame takes of the outer size.
    QTest::addColumn<bool>("fullWidth");
    QTest::addColumn<QString>("caption");

    using enum Component;
    // The width of 0 is a placeholder: components() replaces it with the form's width because
    // fullWidth is true. The empty parent matches the form, whose object name is expected to be
    // empty, and the caption is not compared for a panel.
    QTest::newRow("Panel1") << "Panel1" << Panel << "" << QRect(0, 0, 0, 62) << true << "";
    QTest::newRow("Rdo_Button") << "Rdo_Button" << RadioButton << "Panel1" << QRect(200, 16, 113, 17) << false << "버튼";
    QTest::newRow("Rdo_ListView") << "Rdo_ListView" << RadioButton << "Panel1" << QRect(304, 16, 113, 17) << false << "ListView";
    QTest::newRow("Rdo_Memo") << "Rdo_Memo" << RadioButton << "Panel1" << QRect(408, 16, 113, 17) << false << "Memo";
    QTest::newRow("Rdg_Mode") << "Rdg_Mode" << RadioGroup << "Panel1" << QRect(8, 6, 105, 51) << false << "뉴 컨트롤 모드";
    QTest::newRow("Rdo_Groupbox") << "Rdo_Groupbox" << RadioButton << "Panel1" << QRect(504, 16, 113, 17) << false << "GroupBox";
}

void LayoutTest::components()
{
    QFETCH(QString, name);
    QFETCH(Component, component);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(bool, fullWidth);
    QFETCH(QString, caption);

    auto form = ShowNewForm1();
    auto* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QVERIFY(IsA(widget, component));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Done before the geometry is compared, so a full-width row still has its left, top and height
    // checked against the table.
    if (fullWidth)
        bounds.setWidth(form->width());
    QCOMPARE(widget->geometry(), bounds);
    // Palette buttons are Qt buttons and give their caption as text(), while the group has its own
    // Caption(). A widget that is neither, such as the panel, passes without a caption check.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), caption);
    else if (auto* group = dynamic_cast<TRadioGroup*>(widget))
        QCOMPARE(group->Caption(), caption);
    QVERIFY(widget->isVisible());
}

void LayoutTest::componentsAreHandedOutOnlyAsTheirRowMadeThem_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<Component>("asked");
    // Empty when the component is handed out.
    QTest::addColumn<QString>("error");

    using enum Component;
    QTest::newRow("panel") << QByteArray("Strip") << Panel << "";
    QTest::newRow("button in the panel") << QByteArray("Choice") << RadioButton << "";
    QTest::newRow("group") << QByteArray("Modes") << RadioGroup << "";
    // The expected text covers two different failures: a name without a row, and a row whose class
    // is not the one asked for. The second message names both classes.
    QTest::newRow("no such row") << QByteArray("Missing") << RadioButton << "The layout of Window has no component Missing";
    QTest::newRow("group asked as a button") << QByteArray("Modes") << RadioButton << "The layout of Window makes Modes a TRadioGroup, not a TRadioButton";
    QTest::newRow("button asked as a panel") << QByteArray("Choice") << Panel << "The layout of Window makes Choice a TRadioButton, not a TPanel";
}

void LayoutTest::componentsAreHandedOutOnlyAsTheirRowMadeThem()
{
    QFETCH(QByteArray, name);
    QFETCH(Component, asked);
    QFETCH(QString, error);

    static constexpr const char* items[] = { "One", "Two" };
    // Choice names Strip as its parent, and Strip's row comes before it. The parent "Window" is
    // the name given to CreateComponents below, which is also the one the error messages quote.
    static constexpr TComponentLayout layout[] = {
        { "Strip", TComponentClass::TPanel, "Window", 0, 0, 200, 40, nullptr, 0 },
        { "Choice", TComponentClass::TRadioButton, "Strip", 100, 10, 80, 17, "Choice", 0 },
        { "Modes", TComponentClass::TRadioGroup, "Window", 0, 50, 100, 60, "Modes", 1, alNone, items, 0 },
    };
    QWidget window;
    const TComponents components = CreateComponents(&window, "Window", layout);

    QWidget* got = nullptr;
    // Get takes its class as a template argument, which a data row cannot supply, so the row's
    // value is switched to one of three calls.
    try {
        switch (asked) {
        case Component::Panel:
            got = components.Get<TPanel>(name.constData());
            break;
        case Component::RadioButton:
            got = components.Get<TRadioButton>(name.constData());
            break;
        case Component::RadioGroup:
            got = components.Get<TRadioGroup>(name.constData());
            break;
        }
    } catch (const Exception& e) {
        // Also reached when a row that should succeed throws: its expected error is empty, so the
        // comparison fails and shows the message.
        QCOMPARE(e.Message, error);
        return;
    }
    // Getting here means that nothing was thrown, which is right only for rows with an empty
    // error.
    QVERIFY2(error.isEmpty(), "no exception");
    QVERIFY(got);
    QCOMPARE(got->objectName(), QString::fromUtf8(name));
    QVERIFY(IsA(got, asked));
}

void LayoutTest::focusFollowsTabOrder()
{
    auto form = ShowNewForm1();
    // The selector's two items come between Memo and GroupBox although the selector stands
    // leftmost in the strip: focus order follows the order of the components, not their position.
    const QList<QWidget*> expected { form->Rdo_Button, form->Rdo_ListView, form->Rdo_Memo,
        form->Rdg_Mode->Item(0), form->Rdg_Mode->Item(1), form->Rdo_Groupbox };
    QList<QWidget*> chain;
    QWidget* widget = form->Rdo_Button;
    // The focus chain is a ring, so the walk ends when it is back at its first widget. Widgets
    // that take no focus, such as containers, are in the ring as well and are left out of the
    // list.
    do {
        if (widget->focusPolicy() != Qt::NoFocus)
            chain.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != form->Rdo_Button);
    QCOMPARE(chain, expected);

    // Tab stops at the checked button of each exclusive group, as Qt does.
    form->activateWindow();
    // Without an active window setFocus() does not take effect yet and focusWidget() may be null,
    // so the key clicks below would have no target.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Rdo_Memo->SetChecked(true);
    form->Rdo_Memo->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Rdg_Mode->Item(0));
    // GroupBox is next in the chain, but it is unchecked and shares a group with Memo. The Tab
    // therefore passes it and wraps round to Memo, the palette's checked button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Rdo_Memo);
}

void LayoutTest::arrowKeysMoveTheCheckWithinAGroup()
{
    auto form = ShowNewForm1();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QList<TRadioButton*> palette = PaletteButtons(*form);
    form->Rdo_Button->SetChecked(true);
    form->Rdo_Button->setFocus();

    // Qt moves focus and check together to the nearest sibling that way,
    // if there is one (the strip is a row: up and down go nowhere);
    // neither group ever reaches into the other.
    const struct {
        Qt::Key key;
        int palette;
    } steps[] = { { Qt::Key_Right, 1 }, { Qt::Key_Right, 2 }, { Qt::Key_Right, 3 }, { Qt::Key_Right, 3 }, { Qt::Key_Left, 2 }, { Qt::Key_Up, 2 }, { Qt::Key_Left, 1 } };
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(QApplication::focusWidget(), palette[step.palette]);
        for (int index = 0; index < palette.size(); ++index)
            QCOMPARE(palette[index]->Checked(), index == step.palette);
        // Checked after each key, so a palette arrow that leaked into the mode selector is caught
        // at the step that did it.
        QCOMPARE(form->Rdg_Mode->ItemIndex(), int(dmEdit));
    }

    form->Rdg_Mode->Item(0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), form->Rdg_Mode->Item(1));
    QCOMPARE(form->Rdg_Mode->ItemIndex(), int(dmUse));
    QVERIFY(!form->Rdg_Mode->Item(0)->isChecked());
    // The palette's last choice must survive the mode change, just as the mode survived the
    // palette's arrows.
    QVERIFY(form->Rdo_ListView->Checked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(form->Rdg_Mode->ItemIndex(), int(dmEdit));
}

void LayoutTest::paletteAndModeAreIndependentGroups()
{
    auto form = ShowNewForm1();
    const QList<TRadioButton*> palette = PaletteButtons(*form);
    // The palette opens with nothing chosen, while the mode selector opens with its first item
    // checked.
    for (TRadioButton* button : palette)
        QVERIFY(!button->Checked());
    QCOMPARE(form->Rdg_Mode->ItemIndex(), int(dmEdit));
    QCOMPARE(form->Rdg_Mode->Items(), QStringList({ QStringLiteral("Edit모드"), QStringLiteral("사용모드") }));
    QVERIFY(form->Rdg_Mode->Item(0)->isChecked());

    // Memo is clicked first so that the click on the first button has a check to take away. The
    // point (6, 8) is near the left end and at half the height of a 17 pixel row.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Rdo_Memo->mapTo(form.get(), QPoint(6, 8)));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Rdo_Button->mapTo(form.get(), QPoint(6, 8)));
    QVERIFY(form->Rdo_Button->Checked());
    QVERIFY(!form->Rdo_Memo->Checked() && !form->Rdo_ListView->Checked() && !form->Rdo_Groupbox->Checked());

    // Each group is changed while the other holds a choice: first the mode with a palette button
    // checked, then the palette in Use mode.
    ChooseMode(*form, dmUse);
    QVERIFY(form->Rdo_Button->Checked());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Rdo_Groupbox->mapTo(form.get(), QPoint(6, 8)));
    QCOMPARE(form->Rdg_Mode->ItemIndex(), int(dmUse));
    QVERIFY(form->Rdo_Groupbox->Checked() && !form->Rdo_Button->Checked());
}

void LayoutTest::paletteAnswersAnywhereInItsBounds_data()
{
    QTest::addColumn<QPoint>("at"); // in the strip's pixels
    // The palette button (left to right) checked afterwards; -1: the one
    // checked before stays.
    QTest::addColumn<int>("checked");

    // Each button spans 113 columns from its left edge; where two overlap,
    // the one created later lies on top.
    QTest::newRow("버튼, indicator") << QPoint(206, 24) << 0;
    QTest::newRow("버튼, right of its caption") << QPoint(255, 24) << 0;
    QTest::newRow("버튼, top row") << QPoint(280, 16) << 0;
    QTest::newRow("버튼, bottom row") << QPoint(280, 32) << 0;
    QTest::newRow("버튼, last column clear of ListView") << QPoint(303, 24) << 0;
    QTest::newRow("ListView over 버튼, first column") << QPoint(304, 24) << 1;
    QTest::newRow("ListView over 버튼, last column") << QPoint(312, 24) << 1;
    QTest::newRow("ListView, right of its caption") << QPoint(385, 24) << 1;
    QTest::newRow("ListView, last column clear of Memo") << QPoint(407, 24) << 1;
    QTest::newRow("Memo over ListView, first column") << QPoint(408, 24) << 2;
    QTest::newRow("Memo over ListView, last column") << QPoint(416, 24) << 2;
    QTest::newRow("Memo, right of its caption") << QPoint(490, 24) << 2;
    QTest::newRow("Memo, last column clear of GroupBox") << QPoint(503, 24) << 2;
    QTest::newRow("GroupBox over Memo, first column") << QPoint(504, 24) << 3;
    QTest::newRow("GroupBox over Memo, last column") << QPoint(520, 24) << 3;
    QTest::newRow("GroupBox, right of its caption") << QPoint(595, 24) << 3;
    QTest::newRow("GroupBox, last column") << QPoint(616, 24) << 3;
    QTest::newRow("left of 버튼") << QPoint(199, 24) << -1;
    // GroupBox covers columns 504 to 616, so 617 is the first one clear of it. The rows with -1
    // each lie one pixel outside the strip of buttons.
    QTest::newRow("right of GroupBox") << QPoint(617, 24) << -1;
    QTest::newRow("above the row") << QPoint(280, 15) << -1;
    QTest::newRow("below the row") << QPoint(280, 33) << -1;
}

// A click anywhere in a palette button's laid-out bounds checks it, not
// only one on its indicator or caption.
void LayoutTest::paletteAnswersAnywhereInItsBounds()
{
    QFETCH(QPoint, at);
    QFETCH(int, checked);

    auto form = ShowNewForm1();
    const QList<TRadioButton*> palette = PaletteButtons(*form);
    // Some other button checked first, so that a click that does nothing shows.
    const int before = checked == 0 ? 3 : 0;
    palette[before]->SetChecked(true);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Panel1->mapTo(form.get(), at));
    const int want = checked < 0 ? before : checked;
    // Looks at all the buttons, so a second one left checked fails as surely as a wrong one.
    for (int index = 0; index < palette.size(); ++index)
        QCOMPARE(palette[index]->Checked(), index == want);
}

void LayoutTest::modeSelectorAnswersAnywhereInItsRows_data()
{
    QTest::addColumn<int>("item");
    // In the item's pixels; a negative x or y counts back from its right or
    // bottom edge, since the rows follow the selector's size and font.
    QTest::addColumn<QPoint>("at");

    for (const int item : { int(dmEdit), int(dmUse) }) {
        const QByteArray name = item == dmEdit ? "Edit모드" : "사용모드";
        // (6, -8) means column 6, eight pixels up from the bottom edge. In the same way (-1, 0)
        // becomes the last column of the top row.
        QTest::newRow(name + ", indicator") << item << QPoint(6, -8);
        QTest::newRow(name + ", right of its caption") << item << QPoint(-2, -8);
        QTest::newRow(name + ", top-right corner") << item << QPoint(-1, 0);
        QTest::newRow(name + ", bottom-left corner") << item << QPoint(0, -1);
    }
}

// As the palette's buttons do, the mode selector's items answer a click
// anywhere in their rows, not only on their circle and caption.
void LayoutTest::modeSelectorAnswersAnywhereInItsRows()
{
    QFETCH(int, item);
    QFETCH(QPoint, at);

    auto form = ShowNewForm1();
    TRadioGroup* selector = form->Rdg_Mode;
    const int other = item == dmEdit ? dmUse : dmEdit;
    // Starts from the other item so that the click has to change something. The counting handler
    // is attached only afterwards, so this change cannot add to the count.
    selector->SetItemIndex(other);
    int clicks = 0;
    struct Counter {
        int* clicks;
        void Click(TObject*) { ++*clicks; }
    } counter { &clicks };
    selector->OnClick = TNotifyEvent(&counter, &Counter::Click);

    QRadioButton* row = selector->Item(item);
    // Turns the table's offsets into real pixels: with a row 90 wide, an x of -2 becomes 88. The
    // check that follows makes sure that the point did not fall outside the row, for example in
    // one lower than 8 pixels.
    const QPoint inRow(at.x() < 0 ? row->width() + at.x() : at.x(), at.y() < 0 ? row->height() + at.y() : at.y());
    QVERIFY(row->rect().contains(inRow));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, row->mapTo(form.get(), inRow));
    QCOMPARE(selector->ItemIndex(), item);
    // One click must notify once; the index alone would not show a second notification.
    QCOMPARE(clicks, 1);

    // Left of the rows, inside the frame, nothing answers.
    const QRadioButton* otherRow = selector->Item(other);
    // Two pixels left of the unchosen row, at half its height. Beside the chosen row an unwanted
    // answer would leave the index as it was and go unnoticed.
    const QPoint indent(otherRow->x() - 2, otherRow->y() + otherRow->height() / 2);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, selector->mapTo(form.get(), indent));
    QCOMPARE(selector->ItemIndex(), item);
}

// A screen reader (and anything that clicks where it says) is told the
// bounds that answer a click.
void LayoutTest::paletteReportsItsBoundsToAccessibility()
{
    auto form = ShowNewForm1();
    for (TRadioButton* button : PaletteButtons(*form)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::RadioButton);
        // Accessibility rectangles are in screen coordinates, hence mapToGlobal. The size is the
        // laid-out 113 by 17, not just the space the indicator and caption take.
        QCOMPARE(accessible->rect(), QRect(button->mapToGlobal(QPoint(0, 0)), QSize(113, 17)));
    }
}

void LayoutTest::panelFollowsTheWindowWidthOnly()
{
    auto form = ShowNewForm1();
    // One width is larger and one smaller than the opening 669. At 300 GroupBox, starting at 504,
    // lies beyond the right edge and still must not be moved or shrunk, and the new height of 500
    // must leave the panel at 62.
    for (const int width : { 900, 300 }) {
        form->resize(width, 500);
        QCOMPARE(form->Panel1->geometry(), QRect(0, 0, width, 62));
        QCOMPARE(form->Rdo_Groupbox->geometry(), QRect(504, 16, 113, 17));
        QCOMPARE(form->Rdg_Mode->geometry(), QRect(8, 6, 105, 51));
    }
}

void LayoutTest::registryIsCreatedEmpty()
{
    auto form = ShowNewForm1();
    QCOMPARE(TForm1Inspector::ControlList(*form).Count(), 0);
}

// The caption on the frame's top line and the items in rows of their own
// height below it, in the selector's bounds.
void LayoutTest::modeSelectorHasRoomForItsItems()
{
    auto form = ShowNewForm1();
    QCOMPARE(form->Rdg_Mode->geometry(), QRect(8, 6, 105, 51));
    VerifyRadioGroupLook(form->Rdg_Mode);
}

// A hidden selector leaves its items to the event loop; a shown one must
// not paint a frame with new items still unplaced.
void LayoutTest::shownSelectorArrangesNewItemsAtOnce()
{
    auto form = ShowNewForm1();
    form->Rdg_Mode->SetCaption(QStringLiteral("모드"));
    // No events are processed between this call and the look check, so the items have to be in
    // place when SetItems returns.
    form->Rdg_Mode->SetItems({ QStringLiteral("하나"), QStringLiteral("둘") });
    VerifyRadioGroupLook(form->Rdg_Mode);
}

FORMSKETCH_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
