// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/SizeMoveGesture.h"

#include "platform/controls/CursorShape.h"
#include "platform/controls/TControl.h"
#include "platform/kernel/MouseInput.h"
#include "platform/kernel/SaturatedExtent.h"
#include "platform/kernel/ScreenReader.h"
#include "platform/logic/KeyboardTravel.h"
#include "platform/logic/PointerConfinement.h"
#include "platform/logic/ScreenReaderText.h"
#include "platform/windowing/ArrowKeyLoop.h"
#include "platform/windowing/DeferredInput.h"
#include "platform/windowing/InputLoss.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace {

// The widgets Qt looks at, at every step of an opaque widget's move, for
// one that lies over its old or new place.
qsizetype WalkedForOverlap(const QWidget* widget)
{
    qsizetype walked = 0;
    for (; !widget->isWindow() && widget->parentWidget(); widget = widget->parentWidget())
        walked += widget->parentWidget()->children().size();
    return walked;
}

// A control paints every pixel of its own, background first. Told so
// while it moves, Qt carries its pixels to the new place instead of
// painting it again at every step. It is not told for good: Qt cuts every
// opaque child out of each repaint of their parent, which among thousands
// of controls costs more than it saves; and a resize paints the control
// again anyway. Nor is it told among too many others: to carry the pixels
// Qt first makes sure that nothing lies over the old or the new place,
// twice a step, by looking at every child of the parent (and of each
// ancestor's parent). That walk grows with the count, the paint it saves
// does not; past the kind's limit the walk costs more: about 2,500
// children for a button, 4,000 to 6,000 for the others
// (bench/opaque_move.cpp measures both; see docs/performance.md).
class TCarriedWhileMoved {
public:
    TCarriedWhileMoved(const TControl& control, bool moving)
        : m_window(control.Handle())
        , m_opaqueBefore(m_window->testAttribute(Qt::WA_OpaquePaintEvent))
    {
        if (moving && WalkedForOverlap(m_window) <= control.OpaqueMoveLimit())
            m_window->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    TCarriedWhileMoved(const TCarriedWhileMoved&) = delete;
    TCarriedWhileMoved& operator=(const TCarriedWhileMoved&) = delete;
    // As it was, if the control is still there.
    ~TCarriedWhileMoved()
    {
        if (m_window)
            m_window->setAttribute(Qt::WA_OpaquePaintEvent, m_opaqueBefore);
    }

private:
    QPointer<QWidget> m_window;
    bool m_opaqueBefore;
};

} // namespace

void TSizeMoveGesture::Run(QWidget* window, std::uint32_t command)
{
    if (command == SC_MOVE || command == SC_SIZE) {
        if (auto* control = dynamic_cast<TControl*>(window))
            RunByKeys(control, command == SC_SIZE);
        return;
    }
    const std::optional<TSizeMoveCommand> decoded = DecodeSizeMoveCommand(command);
    auto* control = dynamic_cast<TControl*>(window);
    // A press replayed after an earlier gesture holds the buttons it held
    // then, whatever they are now.
    const Qt::MouseButtons buttons = TDeferredInput::Instance().Buttons();
    // Without a button held there is no release to wait for; a control
    // whose window has closed has nothing to follow, and a loop begun now
    // would throw away the quit that the close has posted.
    if (!decoded || !control || buttons == Qt::NoButton || !window->isVisible())
        return;

    TSizeMoveGesture gesture(control, *decoded, buttons);
    // A move keeps the pointer it has; sizing shows the direction's.
    const TSizingDirection* sizing = gesture.m_command.Sizing;
    if (sizing)
        QGuiApplication::setOverrideCursor(ToQtCursorShape(sizing->Cursor));
    const TCarriedWhileMoved carried(*control, !sizing);
    qApp->installEventFilter(&gesture);
    gesture.m_loop.exec();
    qApp->removeEventFilter(&gesture);
    if (sizing)
        QGuiApplication::restoreOverrideCursor();
    TDeferredInput::Instance().GestureReturned();
}

void TSizeMoveGesture::RunByKeys(TControl* control, bool sizing)
{
    QPointer<QWidget> window = control->Handle();
    const QWidget* parent = window->parentWidget();
    if (!parent)
        return;
    const TBounds start { control->Left(), control->Top(), control->Width(), control->Height() };
    TDraggedEdges edges = sizing ? TDraggedEdges {} : TSizeMoveCommand {}.Dragged();
    // The spot the keys move stands where the pointer would hold the
    // control, on its dragged edges, and is held on the parent's client
    // pixels as the pointer is; an axis has one once its edge is picked.
    const auto heldOn = [&](bool horizontal) {
        return horizontal ? TKeyAxis(HeldAlong(start.Left, start.Width, edges.Left, edges.Right), 0, SaturatedWidthOf(*parent) - 1)
                          : TKeyAxis(HeldAlong(start.Top, start.Height, edges.Top, edges.Bottom), 0, SaturatedHeightOf(*parent) - 1);
    };
    std::optional<TKeyAxis> x;
    std::optional<TKeyAxis> y;
    if (!sizing) {
        x = heldOn(true);
        y = heldOn(false);
    }
    const TCarriedWhileMoved carried(*control, !sizing);
    const std::string name = window->accessibleName().toStdString();
    const TKeyGesture gesture = sizing ? TKeyGesture::Size : TKeyGesture::Move;
    // Each step is said as its bounds alone, the keys once, here.
    control->SetDescribed(TControl::TDescribed::Held);
    Say(window, GestureBegunText(gesture, name, start));
    const bool kept = TArrowKeyLoop::Run(window, [&](TArrow arrow, int step) {
        if (!window)
            return;
        std::optional<TKeyAxis>& axis = IsHorizontal(arrow) ? x : y;
        if (sizing && PickEdge(edges, arrow)) {
            axis = heldOn(IsHorizontal(arrow));
            Say(window, EdgePickedText(IsHorizontal(arrow), SignOf(arrow)));
            return;
        }
        axis->Step(std::int64_t { SignOf(arrow) } * step);
        const TBounds bounds = DraggedBounds(start, edges, x ? x->Travel() : 0, y ? y->Travel() : 0);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        Say(window, BoundsText(bounds));
    });
    if (!window)
        return;
    if (!kept)
        control->SetBounds(start.Left, start.Top, start.Width, start.Height);
    control->SetDescribed(TControl::TDescribed::BoundsAndKeys);
    if (!kept) {
        Say(window, PutBackText(name, start));
        return;
    }
    Say(window,
        GestureEndedText(gesture, name, TBounds { control->Left(), control->Top(), control->Width(), control->Height() }));
}

TSizeMoveGesture::TSizeMoveGesture(TControl* control, TSizeMoveCommand command, Qt::MouseButtons buttons)
    : m_control(control)
    , m_window(control->Handle())
    , m_start { control->Left(), control->Top(), control->Width(), control->Height() }
    , m_command(command)
    , m_origin(LastMessagePos())
    , m_buttons(buttons)
{
}

void TSizeMoveGesture::Follow(QPointF globalPosition)
{
    if (!m_window)
        return;
    // The windowing system holds the pointer of a child window's move or
    // resize inside the parent's client area, so the pixel the user
    // grabbed never leaves the window and the control stays in reach.
    QPointF held = globalPosition;
    if (QWidget* parent = m_window->parentWidget()) {
        const QPointF local = parent->mapFromGlobal(globalPosition);
        held = parent->mapToGlobal(
            QPointF(ConfinedToClient(local.x(), SaturatedWidthOf(*parent)), ConfinedToClient(local.y(), SaturatedHeightOf(*parent))));
    }
    const QPointF delta = held - m_origin;
    const TBounds bounds
        = DraggedBounds(m_start, m_command.Dragged(), std::llround(delta.x()), std::llround(delta.y()));
    m_control->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void TSizeMoveGesture::Finish()
{
    m_finished = true;
    TDeferredInput::Instance().GestureEnding();
    m_loop.quit();
}

void TSizeMoveGesture::Cancel()
{
    if (m_window)
        m_control->SetBounds(m_start.Left, m_start.Top, m_start.Width, m_start.Height);
    Finish();
}

bool TSizeMoveGesture::eventFilter(QObject* watched, QEvent* event)
{
    // The mouse input that follows the end waits until the loop has returned.
    if (TDeferredInput::Instance().Defer(watched, event))
        return true;
    // Qt's window object passes each event on to a widget; taking it there
    // keeps the window's own bookkeeping of grabs and presses intact.
    if (m_finished || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        Follow(mouse->globalPosition());
        // A move without the button means its release never reached us.
        if (!(mouse->buttons() & m_buttons))
            Finish();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            Cancel();
        return true;
    default:
        // The release may never come to us.
        if (InputTakenAway(watched, event, m_window))
            Cancel();
        return false;
    }
}
