// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TControl.h"

#include "platform/controls/ControlInput.h"
#include "platform/controls/CursorShape.h"
#include "platform/controls/InnerWidgets.h"
#include "platform/kernel/SaturatedExtent.h"
#include "platform/kernel/ScreenReader.h"
#include "platform/kernel/TComponent.h"
#include "platform/logic/Saturate.h"
#include "platform/logic/ScreenReaderText.h"
#include "platform/logic/ShownSpan.h"

#include <QWidget>

TControl::TControl(TComponent* Owner, QWidget* widget, TPainting painting)
    : m_widget(widget)
    , m_painting(painting)
    , m_ownFocusPolicy(widget->focusPolicy())
{
    const QRect initial = widget->geometry();
    m_left = initial.x();
    m_top = initial.y();
    m_width = initial.width();
    m_height = initial.height();

    // Presses the control ignores stay with it, and what the form draws
    // beneath stays hidden (the background is painted first), as with a
    // window of its own. Tracking is switched on before the filter is
    // installed: Qt announces it with an event the filter need not see.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->setMouseTracking(true);
    // Made while its owner is hidden, it would show with the owner, as Qt
    // shows such a child, unless it is hidden itself; made in a shown
    // owner, Qt already keeps it hidden.
    if (!widget->isHidden())
        widget->hide();
    widget->installEventFilter(m_painting.InputFilter());
    for (QWidget* inner : InnerWidgetsOf(widget)) {
        inner->setMouseTracking(true);
        inner->installEventFilter(ControlInput());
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
    BoundsChanged();
}

void TControl::SetTop(int value)
{
    m_top = value;
    BoundsChanged();
}

void TControl::SetWidth(int value)
{
    m_width = value;
    BoundsChanged();
}

void TControl::SetHeight(int value)
{
    m_height = value;
    BoundsChanged();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    BoundsChanged();
}

void TControl::UpdateShownGeometry()
{
    // Unparented, it shows nowhere; SetParent gives Qt its bounds.
    const QWidget* parent = Parent();
    if (!parent)
        return;
    const TSpan x = ShownSpan(m_left, m_width, SaturatedWidthOf(*parent));
    const TSpan y = ShownSpan(m_top, m_height, SaturatedHeightOf(*parent));
    m_shownOffsetX = x.Start - m_left;
    m_shownOffsetY = y.Start - m_top;
    m_widget->setGeometry(int(x.Start), int(y.Start), int(x.Extent), int(y.Extent));
}

void TControl::BoundsChanged()
{
    UpdateShownGeometry();
    Describe();
}

void TControl::Describe()
{
    // Told in full once one listens.
    if (!ScreenReaderListens())
        return;
    const TBounds bounds { m_left, m_top, m_width, m_height };
    switch (m_described) {
    case TDescribed::Nothing:
        ClearDescription(m_widget);
        break;
    case TDescribed::BoundsAndKeys:
        ::Describe(m_widget, PlacedControlDescription(bounds));
        break;
    case TDescribed::Held:
        break;
    }
}

void TControl::SetDescribed(TDescribed described)
{
    m_described = described;
    Describe();
}

void TControl::SetAccessibleName(const QString& name)
{
    m_widget->setAccessibleName(name);
}

void TControl::SetReachableByTab(bool reachable)
{
    const Qt::FocusPolicy own = m_ownFocusPolicy;
    m_widget->setFocusPolicy(reachable ? Qt::FocusPolicy(own | Qt::TabFocus) : own);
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
        m_innerCursors.Uncover();
        return;
    }
    const QCursor shape(ToQtCursorShape(value));
    m_widget->setCursor(shape);
    m_innerCursors.Cover(m_widget, shape);
}

TFocusRectLayer* TControl::FocusRectLayer()
{
    return m_painting.FocusRectLayer(m_widget);
}

void TControl::PaintBeneathFace(QPainter& painter, const QRegion& region) const
{
    TControlPainting::PaintBeneathFace(painter, m_widget, region);
}

void TControl::PaintAboveFace(QPainter& painter, const QRegion& region) const
{
    m_painting.PaintAboveFace(painter, region);
}

TRect TControl::ClientRect() const
{
    return TRect { 0, 0, SaturatedWidthOf(*m_widget), SaturatedHeightOf(*m_widget) };
}

QWidget* TControl::MadeIn(TComponent* Owner)
{
    return Owner ? Owner->OwnWidget() : nullptr;
}

QWidget* TControl::Parent() const
{
    return m_parented ? m_widget->parentWidget() : nullptr;
}

void TControl::SetParent(QWidget* parent)
{
    // Waiting in its parent already, it still goes above the controls
    // parented since it was made, as a control that joins them now does.
    const bool waitedThere = !m_parented && parent && parent == m_widget->parentWidget();
    m_parented = parent != nullptr;
    if (waitedThere && parent->children().constLast() != m_widget)
        m_widget->raise();
    m_widget->setParent(parent);
    UpdateShownGeometry();
    if (parent)
        m_widget->show();
}
