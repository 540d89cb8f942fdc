// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/SizeMoveGesture.h"

#include "platform/controls/CursorShape.h"
#include "platform/controls/TControl.h"
#include "platform/kernel/MouseInput.h"
#include "platform/windowing/DeferredInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace {

TControl* ControlOf(QWidget* window)
{
    return dynamic_cast<TControl*>(window);
}

// A move keeps the pointer it has; sizing shows the direction's.
std::optional<Qt::CursorShape> SizingShape(const TDraggedEdges& edges)
{
    if (const TSizingDirection* direction = SizingDirectionDragging(edges))
        return ToQtCursorShape(direction->Cursor);
    return std::nullopt;
}

} // namespace

void TSizeMoveGesture::Run(QWidget* window, std::uint32_t command)
{
    const std::optional<TDraggedEdges> edges = DraggedEdgesOf(command);
    // A press handed on after an earlier gesture holds the buttons it held
    // then, whatever they are now.
    const Qt::MouseButtons buttons = TDeferredInput::Instance().Buttons();
    // Without a button held there is no release to wait for.
    if (!edges || !ControlOf(window) || buttons == Qt::NoButton)
        return;

    TSizeMoveGesture gesture(window, *edges, buttons);
    const std::optional<Qt::CursorShape> shape = SizingShape(*edges);
    if (shape)
        QGuiApplication::setOverrideCursor(*shape);
    qApp->installEventFilter(&gesture);
    gesture.m_loop.exec();
    qApp->removeEventFilter(&gesture);
    if (shape)
        QGuiApplication::restoreOverrideCursor();
    TDeferredInput::Instance().GestureReturned();
}

TSizeMoveGesture::TSizeMoveGesture(QWidget* window, TDraggedEdges edges, Qt::MouseButtons buttons)
    : m_window(window)
    , m_edges(edges)
    , m_origin(LastMessagePos())
    , m_buttons(buttons)
{
    const TControl* control = ControlOf(window);
    m_start = { control->Left(), control->Top(), control->Width(), control->Height() };
}

void TSizeMoveGesture::Follow(QPointF globalPosition)
{
    TControl* control = m_window ? ControlOf(m_window) : nullptr;
    if (!control)
        return;
    const QPointF delta = globalPosition - m_origin;
    const TBounds bounds = DraggedBounds(m_start, m_edges, std::llround(delta.x()), std::llround(delta.y()));
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void TSizeMoveGesture::Finish()
{
    m_finished = true;
    TDeferredInput::Instance().GestureEnding();
    m_loop.quit();
}

void TSizeMoveGesture::Cancel()
{
    if (TControl* control = m_window ? ControlOf(m_window) : nullptr)
        control->SetBounds(m_start.Left, m_start.Top, m_start.Width, m_start.Height);
    Finish();
}

bool TSizeMoveGesture::eventFilter(QObject* watched, QEvent* event)
{
    // The mouse input that follows the end waits until the loop has returned.
    if (TDeferredInput::Instance().Keep(watched, event))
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
    // Something else has the input now (a screen locker, a window manager's
    // key binding, another window): the release may never come to us.
    case QEvent::WindowDeactivate:
        if (m_window && watched == m_window->window())
            Cancel();
        return false;
    case QEvent::Show:
        if (static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
            Cancel();
        return false;
    default:
        return false;
    }
}
