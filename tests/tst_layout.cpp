// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "RadioGroupLook.h"
#include "TestSupport.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRadioButton>

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void window();
    void components_data();
    void components();
    void focusFollowsTabOrder();
    void arrowKeysMoveTheCheckWithinAGroup();
    void paletteAndModeAreIndependentGroups();
    void panelFollowsTheWindowWidthOnly();
    void registryIsCreatedEmpty();
    void modeSelectorHasRoomForItsItems();
};

void LayoutTest::window()
{
    auto form = ShowNewForm1();
    QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    // Offscreen windows have no frame, so the client area is the outer size.
    QCOMPARE(form->frameGeometry(), QRect(489, 193, 669, 387));
    QCOMPARE(form->font().pixelSize(), 11);
    QVERIFY(QFontInfo(form->font()).family().contains(QStringLiteral("CJK")));
    for (const char32_t hangul : { U'뉴', U'버', U'사', U'모' })
        QVERIFY(QFontMetrics(form->font()).inFontUcs4(hangul));
    QVERIFY(!form->windowIcon().isNull());
    QCOMPARE(form->windowIcon().availableSizes().value(0), QSize(32, 32));
}

void LayoutTest::components_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Panel1") << "Panel1" << QByteArray("TPanel") << "" << QRect(0, 0, 0, 62) << "";
    QTest::newRow("Rdo_Button") << "Rdo_Button" << QByteArray("TRadioButton") << "Panel1" << QRect(200, 16, 113, 17) << "버튼";
    QTest::newRow("Rdo_ListView") << "Rdo_ListView" << QByteArray("TRadioButton") << "Panel1" << QRect(304, 16, 113, 17) << "ListView";
    QTest::newRow("Rdo_Memo") << "Rdo_Memo" << QByteArray("TRadioButton") << "Panel1" << QRect(408, 16, 113, 17) << "Memo";
    QTest::newRow("Rdg_Mode") << "Rdg_Mode" << QByteArray("TRadioGroup") << "Panel1" << QRect(8, 6, 105, 51) << "뉴 컨트롤 모드";
    QTest::newRow("Rdo_Groupbox") << "Rdo_Groupbox" << QByteArray("TRadioButton") << "Panel1" << QRect(504, 16, 113, 17) << "GroupBox";
}

void LayoutTest::components()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);

    auto form = ShowNewForm1();
    auto* component = form->findChild<QWidget*>(name);
    QVERIFY(component);
    QVERIFY(QByteArray(typeid(*component).name()).endsWith(className));
    QCOMPARE(component->parentWidget()->objectName(), parent);
    // The panel spans the client area, whatever the frame takes of the outer size.
    if (name == QLatin1String("Panel1"))
        bounds.setWidth(form->width());
    QCOMPARE(component->geometry(), bounds);
    if (auto* button = qobject_cast<QAbstractButton*>(component))
        QCOMPARE(button->text(), caption);
    else if (auto* group = qobject_cast<QGroupBox*>(component))
        QCOMPARE(group->title(), caption);
    QVERIFY(component->isVisible());
}

void LayoutTest::focusFollowsTabOrder()
{
    auto form = ShowNewForm1();
    const QList<QWidget*> expected { form->Rdo_Button, form->Rdo_ListView, form->Rdo_Memo,
        form->Rdg_Mode->Item(0), form->Rdg_Mode->Item(1), form->Rdo_Groupbox };
    QList<QWidget*> chain;
    QWidget* widget = form->Rdo_Button;
    do {
        if (widget->focusPolicy() != Qt::NoFocus)
            chain.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != form->Rdo_Button);
    QCOMPARE(chain, expected);

    // Tab stops at the checked button of each exclusive group, as Qt does.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Rdo_Memo->SetChecked(true);
    form->Rdo_Memo->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Rdg_Mode->Item(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Rdo_Memo);
}

void LayoutTest::arrowKeysMoveTheCheckWithinAGroup()
{
    auto form = ShowNewForm1();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QList<TRadioButton*> palette { form->Rdo_Button, form->Rdo_ListView, form->Rdo_Memo, form->Rdo_Groupbox };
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
        QCOMPARE(form->Rdg_Mode->ItemIndex(), 0);
    }

    form->Rdg_Mode->Item(0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), form->Rdg_Mode->Item(1));
    QCOMPARE(form->Rdg_Mode->ItemIndex(), 1);
    QVERIFY(!form->Rdg_Mode->Item(0)->isChecked());
    QVERIFY(form->Rdo_ListView->Checked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(form->Rdg_Mode->ItemIndex(), 0);
}

void LayoutTest::paletteAndModeAreIndependentGroups()
{
    auto form = ShowNewForm1();
    const QList<TRadioButton*> palette { form->Rdo_Button, form->Rdo_ListView, form->Rdo_Memo, form->Rdo_Groupbox };
    for (TRadioButton* button : palette)
        QVERIFY(!button->Checked());
    QCOMPARE(form->Rdg_Mode->ItemIndex(), 0);
    QCOMPARE(form->Rdg_Mode->Items(), QStringList({ QStringLiteral("Edit모드"), QStringLiteral("사용모드") }));
    QVERIFY(form->Rdg_Mode->Item(0)->isChecked());

    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Rdo_Memo->mapTo(form.get(), QPoint(6, 8)));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Rdo_Button->mapTo(form.get(), QPoint(6, 8)));
    QVERIFY(form->Rdo_Button->Checked());
    QVERIFY(!form->Rdo_Memo->Checked() && !form->Rdo_ListView->Checked() && !form->Rdo_Groupbox->Checked());

    ChooseMode(*form, 1);
    QVERIFY(form->Rdo_Button->Checked());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->Rdo_Groupbox->mapTo(form.get(), QPoint(6, 8)));
    QCOMPARE(form->Rdg_Mode->ItemIndex(), 1);
    QVERIFY(form->Rdo_Groupbox->Checked() && !form->Rdo_Button->Checked());
}

void LayoutTest::panelFollowsTheWindowWidthOnly()
{
    auto form = ShowNewForm1();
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

FORMSKETCH_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
