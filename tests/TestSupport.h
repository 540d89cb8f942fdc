// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "app/TForm1.h"
#include "design/ControlKind.h"
#include "design/PlacementState.h"
#include "platform/controls/TControl.h"
#include "platform/logic/GestureBounds.h"

#include <QMenu>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

class QMessageBox;

// The one door into the main window's private registry, for tests.
struct TForm1Inspector {
    static TStringList& ControlList(TForm1& form) { return *form.ControlList; }
};

// The one door into what an event slot holds: which method on which object.
struct TEventInspector {
    template <typename... Args>
    static bool Same(const TEvent<Args...>& a, const TEvent<Args...>& b)
    {
        return a.m_object == b.m_object && a.m_method == b.m_method && a.m_invoke == b.m_invoke;
    }
    template <typename... Args>
    static const void* Object(const TEvent<Args...>& slot)
    {
        return slot.m_object;
    }
};

// Two slots compare equal when they hold the same method on the same
// object, so a test checks exactly what a slot holds.
template <typename... Args>
bool operator==(const TEvent<Args...>& a, const TEvent<Args...>& b)
{
    return TEventInspector::Same(a, b);
}

// The one door into which focus rectangles stand on a control.
struct TControlInspector {
    // Those standing now; a control never drawn on has none, and looking
    // makes no surface where there is none.
    static QList<TRect> StandingFocusRects(const TControl& control);
};

// Those standing on the surface a canvas draws on; a canvas on none has none.
QList<TRect> FocusRectsOn(const TCanvas& canvas);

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

// The kind registered under `key`; a key no kind has ends the test run.
const ControlKind& KindOf(const char* key);
// A data row for each kind the palette offers: the column "key" holds its key.
void AddRowPerKind();
// The kind whose class the control is of, or none.
const ControlKind* KindOfControl(const TControl* control);
TRadioButton* PaletteButtonOf(TForm1& form, const ControlKind& kind);
// The palette buttons of every kind, left to right.
QList<TRadioButton*> PaletteButtons(TForm1& form);

// The four slots of a placed control.
struct Wiring {
    TMouseEvent down;
    TMouseMoveEvent move;
    TMouseEvent up;
    TNotifyEvent click;
    friend bool operator==(const Wiring&, const Wiring&) = default;
};
Wiring WiringOf(const TControl* control);
// What `mode` means for a control registered as `key`: the grips and no
// click handler in Edit mode; in Use mode no mouse handlers, and the
// message on click for a push button only.
Wiring WiringFor(TForm1& form, QByteArrayView key, DesignMode mode);
// The mode whose wiring the control holds, or none.
std::optional<DesignMode> WiredMode(TForm1& form, QByteArrayView key, const TControl* control);
const char* NameOf(std::optional<DesignMode> mode);

// Bounds as the control stores them.
TBounds BoundsOf(const TControl* control);
// Lets QCOMPARE show bounds that differ.
char* toString(const TBounds& bounds);

// Checks the palette button of `key` and drags `bounds` out on the free area.
TControl* PlaceControl(TForm1& form, const char* key, QRect bounds);

// Places a memo, goes to Use mode and right-clicks in the memo; returns the
// context menu it opened, or none.
QMenu* OpenMemoContextMenu(TForm1& form);

// Presses the Menu key on `focus` as X11 gives it: apart from the key, and
// before it, a request for a context menu that comes whether or not the
// key is taken.
void PressMenuKey(QWidget* focus);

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
#define FORMSKETCH_TEST_MAIN(TestClass)                               \
    int main(int argc, char** argv)                                   \
    {                                                                 \
        TApplication application(argc, argv);                         \
        application.setApplicationName(QStringLiteral("formsketch")); \
        TestClass test;                                               \
        return QTest::qExec(&test, argc, argv);                       \
    }
