// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TControl.h"

#include "platform/controls/CursorShape.h"
#include "platform/forms/TForm.h"
#include "platform/logic/Saturate.h"
#include "platform/painting/OpaqueBackground.h"

#include <QWidget>

#include <algorithm>

namespace {

// Qt's styles paint a widget through images as large as the widget, so a
// control is given to Qt only as far as it can show on its parent, plus
// this much, which keeps its cut edges out of sight.
constexpr std::int64_t ShownMargin = 8;

struct ShownSpan {
    std::int64_t start;
    std::int64_t extent;
};

ShownSpan Shown(std::int64_t start, std::int64_t extent, std::int64_t parentExtent)
{
    const std::int64_t low = -ShownMargin;
    const std::int64_t high = parentExtent + ShownMargin;
    const std::int64_t first = std::clamp(start, low, high);
    const std::int64_t last = std::clamp(start + std::max<std::int64_t>(extent, 0), low, high);
    return { first, last - first };
}

QList<QWidget*> InnerWidgetsOf(QWidget* control)
{
    QList<QWidget*> inner = control->findChildren<QWidget*>();
    inner.removeIf([](const QWidget* widget) { return widget->isWindow(); });
    return inner;
}

} // namespace

TControl::TControl(TForm* Owner, QWidget* widget)
    : m_widget(widget)
    , m_input(this)
{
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
    for (QWidget* inner : InnerWidgetsOf(widget)) {
        inner->setMouseTracking(true);
        inner->installEventFilter(&m_input);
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
    UpdateShownGeometry();
}

void TControl::SetTop(int value)
{
    m_top = value;
    UpdateShownGeometry();
}

void TControl::SetWidth(int value)
{
    m_width = value;
    UpdateShownGeometry();
}

void TControl::SetHeight(int value)
{
    m_height = value;
    UpdateShownGeometry();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    UpdateShownGeometry();
}

void TControl::UpdateShownGeometry()
{
    // Unparented, it shows nowhere; SetParent gives Qt its bounds.
    const QWidget* parent = m_widget->parentWidget();
    if (!parent)
        return;
    const ShownSpan x = Shown(m_left, m_width, parent->width());
    const ShownSpan y = Shown(m_top, m_height, parent->height());
    m_shownOffsetX = x.start - m_left;
    m_shownOffsetY = y.start - m_top;
    m_widget->setGeometry(int(x.start), int(y.start), int(x.extent), int(y.extent));
}

TPoint TControl::ToControlPixels(TPoint shown) const
{
    return TPoint { SaturatedInt32(shown.x + m_shownOffsetX), SaturatedInt32(shown.y + m_shownOffsetY) };
}

void TControl::SetCursor(TCursor value)
{
    if (value == m_cursor)
        return;
    m_cursor = value;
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
    // Most controls never show a sizing shape, so the inner widgets' own
    // cursors are kept only from the first shape set over them; until then
    // nothing has touched them.
    if (m_inner.isEmpty()) {
        const QList<QWidget*> inner = InnerWidgetsOf(m_widget);
        m_inner.reserve(inner.size());
        for (QWidget* widget : inner)
            m_inner.append({ widget, widget->testAttribute(Qt::WA_SetCursor) ? std::optional<QCursor>(widget->cursor()) : std::nullopt });
    }
    const QCursor shape(ToQtCursorShape(value));
    m_widget->setCursor(shape);
    for (const InnerWidget& inner : m_inner)
        inner.widget->setCursor(shape);
}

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
    UpdateShownGeometry();
    if (parent)
        m_widget->show();
}
