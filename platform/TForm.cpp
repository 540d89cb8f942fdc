// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/TForm.h"

#include "platform/AccessibleRole.h"
#include "platform/CallSlot.h"
#include "platform/MouseInput.h"
#include "platform/TControl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

// A window that owns the components inserted into it, passes its mouse events to slots and keeps
// the focus rectangles drawn on its canvas. Those rectangles are held in m_focusRects, and
// paintEvent draws them from there each time. An outer size set from code waits until the frame's
// extents are known, then event has it corrected.
TForm::TForm(TApplication*)
    : m_focusRects(this)
    , m_canvas(&m_focusRects)
{
    // Moves without a button held reach the form too, as handlers expect.
    setMouseTracking(true);
    SetAccessibleRole<TForm, QAccessible::Window>();
}

TForm::~TForm()
{
    // A component destroyed earlier has left a null pointer here, and deleting null does nothing.
    for (const QPointer<QWidget>& component : m_components)
        delete component.data();
}

void TForm::InsertComponent(QWidget* component)
{
    m_components.emplace_back(component);
}

void TForm::DoCreate()
{
    OnCreate(this);
}

void TForm::DropFocusRects()
{
    // The list is taken first because toggling may change what stands while the loop runs.
    const QList<TRect> standing = m_focusRects.Standing();
    for (const TRect& rect : standing)
        m_focusRects.Toggle(rect);
}

void TForm::SetOuterBounds(int left, int top, int width, int height)
{
    m_outerSize = QSize(width, height);
    m_outerSizePending = true;
    move(left, top);
    // Qt's resize leaves the frame out, so the window is too large by its frame until FitOuterSize
    // corrects it.
    resize(width, height);
}

void TForm::FitOuterSize()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    // No frame yet: the request stays pending for the next move or show.
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    // Done once only, so that later moves do not undo a size the user has given the window.
    m_outerSizePending = false;
    // An outer size of 800 by 600 with a frame taking 16 by 39 leaves a client area of 784 by 561.
    resize(m_outerSize - frame);
}

bool TForm::event(QEvent* event)
{
    // Frame extents are known only once the window manager has framed the
    // window, which shows up as a move of the client area.
    if (m_outerSizePending && (event->type() == QEvent::Move || event->type() == QEvent::Show))
        FitOuterSize();
    return QWidget::event(event);
}

void TForm::mousePressEvent(QMouseEvent* event)
{
    NoteMessagePos(event->globalPosition());
    const TPoint at = ToClientPoint(event->position());
    CallSlot(OnMouseDown, static_cast<TObject*>(this), ToMouseButton(event->button()), ToShiftState(*event), at.x, at.y);
}

void TForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Handlers get the second press as an ordinary one; ToShiftState marks it with ssDouble from
    // the event's type.
    mousePressEvent(event);
}

void TForm::mouseMoveEvent(QMouseEvent* event)
{
    NoteMessagePos(event->globalPosition());
    const TPoint at = ToClientPoint(event->position());
    CallSlot(OnMouseMove, static_cast<TObject*>(this), ToShiftState(*event), at.x, at.y);
}

void TForm::mouseReleaseEvent(QMouseEvent* event)
{
    NoteMessagePos(event->globalPosition());
    const TPoint at = ToClientPoint(event->position());
    CallSlot(OnMouseUp, static_cast<TObject*>(this), ToMouseButton(event->button()), ToShiftState(*event), at.x, at.y);
}

void TForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_focusRects.Paint(painter, event->region());
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // What of each placed control Qt is given depends on the form's size.
    for (QObject* child : children()) {
        if (auto* control = dynamic_cast<TControl*>(child))
            control->UpdateShownGeometry();
    }
}
