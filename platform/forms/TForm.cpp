// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/forms/TForm.h"

#include "platform/controls/TControl.h"
#include "platform/forms/FrameExtents.h"
#include "platform/kernel/AccessibleRole.h"
#include "platform/kernel/MouseInput.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

TForm::TForm(TApplication*)
    : TComponent(this)
    , m_focusRects(this)
    , m_canvas(&m_focusRects)
{
    // Moves without a button held reach the form too, as handlers expect.
    setMouseTracking(true);
    SetAccessibleRole<TForm, QAccessible::Window>();
}

TForm::~TForm()
{
    DestroyComponents();
}

void TForm::DoCreate()
{
    OnCreate(this);
}

void TForm::DropFocusRects()
{
    const QList<TRect> standing = m_focusRects.Standing();
    for (const TRect& rect : standing)
        m_focusRects.Toggle(rect);
}

void TForm::SetOuterBounds(int left, int top, int width, int height)
{
    m_outerBounds = QRect(left, top, width, height);
    m_outerSizePending = true;
    move(left, top);
    resize(width, height);
}

void TForm::FitOuterBoundsBeforeMap()
{
    // Asked now, the window manager maps the frame at its final size; found
    // out only once framed, the window would visibly shrink into place.
    const std::optional<QMargins> frame = RequestFrameExtents(windowHandle());
    if (!frame)
        return;
    m_outerSizePending = false;
    setGeometry(m_outerBounds - *frame);
}

void TForm::FitOuterSize()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    m_outerSizePending = false;
    resize(m_outerBounds.size() - frame);
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // The first show comes before the window is mapped: the one moment
        // to ask for the frame, so that the window maps at its final size.
        if (m_outerSizePending && !m_watchedWindow)
            FitOuterBoundsBeforeMap();
        WatchWindow();
    }
    // Otherwise frame extents are known only once the window manager has
    // framed the window, which shows up as a move of the client area.
    if (m_outerSizePending && (event->type() == QEvent::Move || event->type() == QEvent::Show))
        FitOuterSize();
    return QWidget::event(event);
}

void TForm::WatchWindow()
{
    QWindow* window = windowHandle();
    if (!window || window == m_watchedWindow)
        return;
    m_watchedWindow = window;
    window->installEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_watchedWindow || event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
        return QWidget::eventFilter(watched, event);
    // A focus rectangle stands only while a drag goes on. Once the last
    // button is up none may stay, whichever widget took the release (a
    // gesture or a box may have taken it from the form): so the window
    // delivers the release here, and then what is left is taken away.
    static_cast<QObject*>(watched)->event(event);
    DropFocusRects();
    return true;
}

void TForm::CallMouseSlots(QMouseEvent* event)
{
    CallMouseSlot(*event, this, ToClientPoint(event->position()), OnMouseDown, OnMouseMove, OnMouseUp);
}

void TForm::mousePressEvent(QMouseEvent* event)
{
    CallMouseSlots(event);
}

void TForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    CallMouseSlots(event);
}

void TForm::mouseMoveEvent(QMouseEvent* event)
{
    CallMouseSlots(event);
}

void TForm::mouseReleaseEvent(QMouseEvent* event)
{
    CallMouseSlots(event);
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
