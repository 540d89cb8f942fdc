// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/TControl.h"

#include "platform/OpaqueBackground.h"
#include "platform/TForm.h"

#include <QWidget>

#include <algorithm>

namespace {

// Far beyond any screen, and small enough that Qt's own rectangle
// arithmetic cannot overflow.
constexpr std::int64_t QtCoordinateLimit = 1 << 23;

// Limits a coordinate to the range given to Qt, in 64 bits so that sums of two ints arrive here
// whole.
std::int64_t ToQt(std::int64_t coordinate)
{
    return std::clamp(coordinate, -QtCoordinateLimit, QtCoordinateLimit);
}

Qt::CursorShape ToQtShape(TCursor cursor)
{
    switch (cursor) {
    case crSizeNESW:
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

TControl::TControl(TForm* Owner, QWidget* widget)
    : m_widget(widget)
    , m_input(this)
{
    // Each setter applies all four bounds, so they start from the widget's own; otherwise the
    // first SetLeft would also change the size.
    const QRect initial = widget->geometry();
    m_left = initial.x();
    m_top = initial.y();
    m_width = initial.width();
    m_height = initial.height();

    // Presses the control ignores stay with it, and what the form draws
    // beneath stays hidden, as with a window of its own.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    PaintBackgroundFirst(widget);
    widget->setMouseTracking(true);
    widget->installEventFilter(&m_input);
    for (QWidget* inner : widget->findChildren<QWidget*>()) {
        // findChildren goes down through every level and also returns windows, such as popups,
        // which are not part of the control's face.
        if (inner->isWindow())
            continue;
        inner->setMouseTracking(true);
        inner->installEventFilter(&m_input);
        // Only a cursor set on the inner widget itself is kept; without one, it follows its
        // parent's, and SetCursor later restores that by unsetting.
        m_inner.append({ inner,
            inner->testAttribute(Qt::WA_SetCursor) ? std::optional<QCursor>(inner->cursor()) : std::nullopt });
    }
    if (Owner)
        Owner->InsertComponent(widget);
}

TControl::~TControl() = default;

TObject* TControl::AsObject() const
{
    return m_widget;
}

void TControl::SetLeft(int value)
{
    m_left = value;
    ApplyGeometry();
}

void TControl::SetTop(int value)
{
    m_top = value;
    ApplyGeometry();
}

void TControl::SetWidth(int value)
{
    m_width = value;
    ApplyGeometry();
}

void TControl::SetHeight(int value)
{
    m_height = value;
    ApplyGeometry();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    ApplyGeometry();
}

// Gives Qt a limited copy of the bounds, while the members keep the values as they were set.
void TControl::ApplyGeometry()
{
    // A zero or negative extent is kept as set but shows no area.
    const std::int64_t left = ToQt(m_left);
    const std::int64_t top = ToQt(m_top);
    // The edges are limited, not the width: left 8388600 and width 100 end at 8388608, so Qt gets
    // a width of 8. The sum is made in 64 bits because two ints could overflow.
    const std::int64_t right = ToQt(std::int64_t { m_left } + std::max(m_width, 0));
    const std::int64_t bottom = ToQt(std::int64_t { m_top } + std::max(m_height, 0));
    m_widget->setGeometry(int(left), int(top), int(right - left), int(bottom - top));
}

void TControl::SetCursor(TCursor value)
{
    if (value == m_cursor)
        return;
    m_cursor = value;
    // The default is no shape of its own: the widget goes back to following its parent, and the
    // inner widgets to what they had at construction.
    if (value == crDefault) {
        m_widget->unsetCursor();
        for (const InnerWidget& inner : m_inner) {
            if (inner.ownCursor)
                inner.widget->setCursor(*inner.ownCursor);
            else
                inner.widget->unsetCursor();
        }
        return;
    }
    const QCursor shape(ToQtShape(value));
    m_widget->setCursor(shape);
    for (const InnerWidget& inner : m_inner)
        inner.widget->setCursor(shape);
}

// Measured on the widget, not on the stored extents: a width set to -30 reaches Qt as 0.
TRect TControl::ClientRect() const
{
    return TRect { 0, 0, m_widget->width(), m_widget->height() };
}

QWidget* TControl::Parent() const
{
    return m_widget->parentWidget();
}

void TControl::SetParent(QWidget* parent)
{
    m_widget->setParent(parent);
    // Changing a widget's parent moves it to 0, 0 and hides it, so the bounds are applied again,
    // and it is shown if it has a parent.
    ApplyGeometry();
    if (parent)
        m_widget->show();
}
