// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "platform/painting/FocusRectLayer.h"
#include "platform/painting/FocusRectOverlay.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <typeindex>
#include <vector>

// Drives the main form with synthetic mouse and key input and reads back what came of it. Press,
// Move and Release go to the native window of the widget's top level, so their points are in that
// window's pixels; placing, mode changes and gestures are built on the same delivery. The form has
// to be shown first, because a widget has no window handle until its native window is made.
// ShowNewForm1 therefore waits for exposure and ends the run if it doesn't come.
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
    // An action that opens a modal box usually blocks in the box's own event loop. The timer has
    // to run before the action starts, so that its ticks arrive inside that loop and can close the
    // box.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++opened;
        if (inspect)
            inspect(box);
        // The box needs an OK button: button() returns null for one it lacks.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    // A box that the action opened without waiting for it still gets about five ticks, 50 ms at
    // one every 10 ms, before the count is returned.
    QTest::qWait(50);
    return opened;
}

void ChooseMode(TForm1& form, int mode)
{
    QRadioButton* item = form.Rdg_Mode->Item(mode);
    const QPoint at = item->mapTo(&form, QPoint(8, item->height() / 2));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
    // A mismatch records the failure and returns from this function alone; the caller carries on
    // unless it checks for it.
    QCOMPARE(form.Rdg_Mode->ItemIndex(), mode);
}

TControl* PlacedControl(TForm1& form, int index)
{
    return dynamic_cast<TControl*>(TForm1Inspector::ControlList(form).Objects(index));
}

void AddRowPerKind()
{
    QTest::addColumn<QByteArray>("key");
    for (const ControlKind& kind : ControlKinds)
        QTest::newRow(kind.Key) << QByteArray(kind.Key);
}

const ControlKind& KindOf(const char* key)
{
    const ControlKind* kind = ControlKindOfKey(key);
    if (!kind)
        qFatal("no kind is registered as %s", key);
    return *kind;
}

// Matches the exact class, so an object of a class derived from a kind's class has no kind. The
// control must not be null. Entry i of the class list belongs to ControlKinds[i], because both
// loops go through the table in the same order.
const ControlKind* KindOfControl(const TControl* control)
{
    // One control of each kind, made and thrown away once, tells its class.
    static const std::vector<std::type_index> classes = [] {
        std::vector<std::type_index> made;
        for (const ControlKind& kind : ControlKinds) {
            const std::unique_ptr<TControl> probe(kind.Create(nullptr));
            // typeid of the object, not of the pointer, gives the class it was created as.
            const TControl& probed = *probe;
            made.emplace_back(typeid(probed));
        }
        return made;
    }();
    for (std::size_t i = 0; i < ControlKinds.size(); ++i) {
        if (classes[i] == std::type_index(typeid(*control)))
            return &ControlKinds[i];
    }
    return nullptr;
}

TRadioButton* PaletteButtonOf(TForm1& form, const ControlKind& kind)
{
    // The table holds a pointer to a member of TForm1, so one entry serves whichever form is
    // passed in.
    return form.*kind.PaletteButton;
}

QList<TRadioButton*> PaletteButtons(TForm1& form)
{
    QList<TRadioButton*> buttons;
    for (const ControlKind& kind : ControlKinds)
        buttons.append(PaletteButtonOf(form, kind));
    return buttons;
}

Wiring WiringOf(const TControl* control)
{
    return { control->OnMouseDown, control->OnMouseMove, control->OnMouseUp, control->OnClick };
}

Wiring WiringFor(TForm1& form, QByteArrayView key, DesignMode mode)
{
    if (mode == dmEdit)
        return { TMouseEvent(&form, &TForm1::ControlMouseDown), TMouseMoveEvent(&form, &TForm1::ControlMouseMove),
            TMouseEvent(&form, &TForm1::ControlMouseUp), TNotifyEvent() };
    // Written out here rather than read from the kinds table, so that a
    // wrong entry there shows.
    const bool answersClick = key == QByteArrayView("TButton");
    return { TMouseEvent(), TMouseMoveEvent(), TMouseEvent(), answersClick ? TNotifyEvent(&form, &TForm1::ButtonClick) : TNotifyEvent() };
}

// All four slots must match, so a control with only some of its handlers switched over is in
// neither mode.
std::optional<DesignMode> WiredMode(TForm1& form, QByteArrayView key, const TControl* control)
{
    for (const DesignMode mode : { dmEdit, dmUse }) {
        if (WiringOf(control) == WiringFor(form, key, mode))
            return mode;
    }
    return std::nullopt;
}

const char* NameOf(std::optional<DesignMode> mode)
{
    if (!mode)
        return "neither mode";
    return *mode == dmEdit ? "Edit mode" : "Use mode";
}

// Looks where the control's painting strategy keeps its rectangles: in its own layer for Whole,
// otherwise in an overlay child. Only direct children count, so the overlay of a control nested
// inside is not mistaken for this one's.
QList<TRect> TControlInspector::StandingFocusRects(const TControl& control)
{
    const TControlPainting& painting = control.m_painting;
    if (painting.m_strategy == TControlPainting::TStrategy::Whole)
        return painting.m_ownFocusRects ? painting.m_ownFocusRects->Standing() : QList<TRect> {};
    auto* sheet = control.Handle()->findChild<TFocusRectOverlay*>(QString(), Qt::FindDirectChildrenOnly);
    return sheet ? sheet->Layer()->Standing() : QList<TRect> {};
}

QList<TRect> FocusRectsOn(const TCanvas& canvas)
{
    return canvas.Handle() ? canvas.Handle()->Standing() : QList<TRect> {};
}

TBounds BoundsOf(const TControl* control)
{
    return { control->Left(), control->Top(), control->Width(), control->Height() };
}

// The caller owns the returned array and frees it with delete[], as QCOMPARE does.
char* toString(const TBounds& bounds)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3 x %4)").arg(bounds.Left).arg(bounds.Top).arg(bounds.Width).arg(bounds.Height));
}

TControl* PlaceControl(TForm1& form, const char* key, QRect bounds)
{
    PaletteButtonOf(form, KindOf(key))->SetChecked(true);
    // The end is worked out from the size because QRect::bottomRight() lies one pixel short: for
    // (100, 100, 200 x 100) the drag ends at (300, 200), not (299, 199).
    Drag(&form, bounds.topLeft(), bounds.topLeft() + QPoint(bounds.width(), bounds.height()));
    TStringList& registry = TForm1Inspector::ControlList(form);
    // Relies on a new control being added at the end of the registry.
    return PlacedControl(form, registry.Count() - 1);
}

QMenu* OpenMemoContextMenu(TForm1& form)
{
    TControl* memo = PlaceControl(form, "TMemo", QRect(100, 100, 200, 100));
    ChooseMode(form, 1);
    const QPoint center = memo->Handle()->mapTo(&form, QPoint(100, 50));
    Press(&form, center, Qt::RightButton);
    Release(&form, center, Qt::RightButton);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void PressMenuKey(QWidget* focus)
{
    const QPoint center = focus->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, center, focus->mapToGlobal(center));
    QApplication::sendEvent(focus, &request);
    QTest::keyClick(focus, Qt::Key_Menu);
}

// The gesture runs its own event loop inside the press, so Press returns only once it is over. The
// travel and the ending are therefore queued beforehand and run from within that loop. The lambda
// refers to locals of this function, so it has to run before the function returns.
void DriveGesture(TForm1& form, TControl* control, const GestureDrive& drive)
{
    const QPoint start = control->Handle()->mapTo(&form, drive.at);
    // Only the offset between the two points counts: from (5, 5) to (45, 25) the pointer travels
    // (40, 20), stopping first at (13, 7) from the start.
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
    // Escape ends the gesture with the button still down; this release keeps it from staying
    // pressed for the steps that follow.
    if (drive.escape)
        Release(&form, start, drive.button, drive.modifiers);
}
