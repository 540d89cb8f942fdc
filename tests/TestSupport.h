// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "app/TForm1.h"
#include "platform/TControl.h"

#include <QString>
#include <QTest>

#include <functional>
#include <memory>

class QMessageBox;

// The one door into the main window's private registry, for tests.
struct TForm1Inspector {
    static TStringList& ControlList(TForm1& form) { return *form.ControlList; }
};

// A main window made the way the program makes one, shown and exposed.
std::unique_ptr<TForm1> ShowNewForm1();

// Real events through Qt's own delivery: window hit-testing and grabs.
void Press(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
void Move(QWidget* window, QPoint to);
void Release(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
void Drag(QWidget* window, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);

// Runs `action`, which must open a modal box; `inspect` sees the box, then
// the box is dismissed with its OK button. Returns how many boxes opened.
int DismissModalBoxes(const std::function<void()>& action, const std::function<void(QMessageBox*)>& inspect = {});

// Picks a mode the way a user does: a click on the selector's item.
void ChooseMode(TForm1& form, int mode);

TControl* PlacedControl(TForm1& form, int index);

// Checks the palette button of `key` and drags `bounds` out on the free area.
TControl* PlaceControl(TForm1& form, const char* key, QRect bounds);

// A press at `at` in the control's pixels that starts a grip gesture; while
// the gesture runs the pointer travels to `to`, `during` looks on, and the
// starting button is released there (or Escape is pressed instead).
struct GestureDrive {
    QPoint at;
    QPoint to;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers = {};
    std::function<void()> during = {};
    bool escape = false;
};
void DriveGesture(TForm1& form, TControl* control, const GestureDrive& drive);

// The test main: the program's own application object, offscreen.
#define FORMSKETCH_TEST_MAIN(TestClass)                          \
    int main(int argc, char** argv)                              \
    {                                                            \
        TApplication application(argc, argv);                    \
        application.setApplicationName(QStringLiteral("formsketch")); \
        TestClass test;                                          \
        return QTest::qExec(&test, argc, argv);                  \
    }
