// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/SizeMoveGesture.h"

#include "platform/controls/CursorShape.h"
#include "platform/controls/TControl.h"
#include "platform/kernel/KeyInput.h"
#include "platform/kernel/MouseInput.h"
#include "platform/kernel/SaturatedExtent.h"
#include "platform/logic/PointerConfinement.h"
#include "platform/logic/VirtualKeys.h"
#include "platform/windowing/CarriedWhileMoved.h"
#include "platform/windowing/DeferredInput.h"
#include "platform/windowing/HeldOffInput.h"
#include "platform/windowing/InputLoss.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

void TSizeMoveGesture::Run(QWidget* window, std::uint32_t command)
{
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
    case QEvent::KeyPress:
        if (ToVirtualKey(*static_cast<QKeyEvent*>(event)) == VK_ESCAPE)
            Cancel();
        return true;
    default:
        if (IsHeldOffInput(event->type()))
            return true;
        // The release may never come to us.
        if (InputTakenAway(watched, event, m_window))
            Cancel();
        return false;
    }
}
