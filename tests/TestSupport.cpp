// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

std::unique_ptr<TForm1> ShowNewForm1()
{
    auto form = std::make_unique<TForm1>(Application);
    form->DoCreate();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("main window was not exposed");
    return form;
}

static QWindow* WindowOf(QWidget* widget)
{
    return widget->window()->windowHandle();
}

void Press(QWidget* window, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(WindowOf(window), button, modifiers, at);
}

void Move(QWidget* window, QPoint to)
{
    QTest::mouseMove(WindowOf(window), to);
}

void Release(QWidget* window, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseRelease(WindowOf(window), button, modifiers, at);
}

void Drag(QWidget* window, QPoint from, QPoint to, Qt::MouseButton button)
{
    Press(window, from, button);
    Move(window, (from + to) / 2);
    Move(window, to);
    Release(window, to, button);
}

int DismissModalBoxes(const std::function<void()>& action, const std::function<void(QMessageBox*)>& inspect)
{
    int opened = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++opened;
        if (inspect)
            inspect(box);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    QTest::qWait(50);
    return opened;
}

void ChooseMode(TForm1& form, int mode)
{
    QRadioButton* item = form.Rdg_Mode->Item(mode);
    const QPoint at = item->mapTo(&form, QPoint(8, item->height() / 2));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(form.Rdg_Mode->ItemIndex(), mode);
}

TControl* PlacedControl(TForm1& form, int index)
{
    return dynamic_cast<TControl*>(TForm1Inspector::ControlList(form).Objects(index));
}

TControl* PlaceControl(TForm1& form, const char* key, QRect bounds)
{
    TRadioButton* palette = nullptr;
    const QByteArray wanted(key);
    if (wanted == "TButton")
        palette = form.Rdo_Button;
    else if (wanted == "TListView")
        palette = form.Rdo_ListView;
    else if (wanted == "TMemo")
        palette = form.Rdo_Memo;
    else
        palette = form.Rdo_Groupbox;
    palette->SetChecked(true);
    Drag(&form, bounds.topLeft(), bounds.topLeft() + QPoint(bounds.width(), bounds.height()));
    TStringList& registry = TForm1Inspector::ControlList(form);
    return PlacedControl(form, registry.Count() - 1);
}

void DriveGesture(TForm1& form, TControl* control, const GestureDrive& drive)
{
    const QPoint start = control->Handle()->mapTo(&form, drive.at);
    const QPoint end = start + (drive.to - drive.at);
    QTimer::singleShot(0, [&] {
        Move(&form, start + (end - start) / 3);
        Move(&form, end);
        if (drive.during)
            drive.during();
        if (drive.escape)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            Release(&form, end, drive.button, drive.modifiers);
    });
    Press(&form, start, drive.button, drive.modifiers);
    if (drive.escape)
        Release(&form, start, drive.button, drive.modifiers);
}
