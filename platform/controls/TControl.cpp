// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TControl.h"

#include "platform/controls/CursorShape.h"
#include "platform/kernel/AccessibleBounds.h"
#include "platform/kernel/MouseInput.h"
#include "platform/kernel/TComponent.h"
#include "platform/logic/Geometry.h"
#include "platform/logic/Saturate.h"
#include "platform/logic/SlabPool.h"
#include "platform/painting/FocusRectOverlay.h"
#include "platform/painting/OpaqueBackground.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Qt's styles paint a widget through images as large as the widget, so a
// control is given to Qt only as far as it can show on its parent, plus
// this much, which keeps its cut edges out of sight.
constexpr std::int64_t ShownMargin = 8;

TSpan Shown(std::int64_t start, std::int64_t extent, std::int64_t parentExtent)
{
    const std::int64_t low = -ShownMargin;
    const std::int64_t high = parentExtent + ShownMargin;
    const std::int64_t first = std::clamp(start, low, high);
    const std::int64_t last = std::clamp(start + std::max<std::int64_t>(extent, 0), low, high);
    return { first, last - first };
}

// The control a watched widget belongs to: the control's own widget, or
// the nearest control above one of its inner widgets.
TControl* ControlOf(QObject* watched)
{
    for (QObject* object = watched; object; object = object->parent()) {
        if (auto* control = dynamic_cast<TControl*>(object))
            return control;
    }
    return nullptr;
}

// Turns the mouse events of every control and of their inner widgets into
// calls of the control's slots. It keeps nothing of its own, so one filter
// serves them all.
class TControlInput : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The same for a control's own widget when its background is filled before
// its paint: one filter a widget, not two, keeps a placement and every
// event the control gets that much cheaper.
class TControlInputAndBackground final : public TControlInput {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

bool TControlInput::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ContextMenu && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // Null while the widget is being destroyed, past the control's part of it.
    TControl* control = ControlOf(watched);
    if (!control)
        return false;
    // Qt follows a right press with a context-menu event whether or not the
    // press was taken; a press the grips take is theirs alone.
    if (type == QEvent::ContextMenu) {
        if (!control->OnMouseDown || static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse)
            return false;
        event->accept();
        return true;
    }

    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* handle = control->Handle();
    auto* receiver = static_cast<QWidget*>(watched);
    const QPointF position = receiver == handle ? mouse->position() : receiver->mapTo(handle, mouse->position());
    const TPoint at = control->ToControlPixels(ToClientPoint(position));
    if (!CallMouseSlot(
            *mouse, control->AsObject(), at, control->OnMouseDown, control->OnMouseMove, control->OnMouseUp))
        return false;
    event->accept();
    return true;
}

bool TControlInputAndBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        PaintBackground(static_cast<QWidget*>(watched), static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    return TControlInput::eventFilter(watched, event);
}

QObject* ControlInput()
{
    static TControlInput input;
    return &input;
}

QObject* ControlInputAndBackground()
{
    static TControlInputAndBackground input;
    return &input;
}

// Never destroyed: a control may outlive every static, and the slabs are
// the program's until it ends.
SlabPool& Blocks()
{
    static auto* pool = new SlabPool(TControl::BlockSize, 256);
    return *pool;
}

QList<QWidget*> InnerWidgetsOf(QWidget* control)
{
    QList<QWidget*> inner = control->findChildren<QWidget*>();
    inner.removeIf([](const QWidget* widget) { return widget->isWindow(); });
    return inner;
}

} // namespace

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
    widget->installEventFilter(painting == TPainting::Whole ? ControlInput() : ControlInputAndBackground());
    for (QWidget* inner : InnerWidgetsOf(widget)) {
        inner->setMouseTracking(true);
        inner->installEventFilter(ControlInput());
    }
    if (Owner)
        Owner->InsertComponent(widget);
}

TControl::~TControl() = default;

void* TControl::operator new(std::size_t size)
{
    return size <= BlockSize ? Blocks().Allocate() : ::operator new(size);
}

void TControl::operator delete(void* block, std::size_t size) noexcept
{
    if (size <= BlockSize)
        Blocks().Free(block);
    else
        ::operator delete(block, size);
}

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
    const QWidget* parent = Parent();
    if (!parent)
        return;
    const TSpan x = Shown(m_left, m_width, parent->width());
    const TSpan y = Shown(m_top, m_height, parent->height());
    m_shownOffsetX = x.Start - m_left;
    m_shownOffsetY = y.Start - m_top;
    m_widget->setGeometry(int(x.Start), int(y.Start), int(x.Extent), int(y.Extent));
    DescribeBounds(m_widget, TBounds { m_left, m_top, m_width, m_height });
}

void TControl::SetAccessibleName(const QString& name)
{
    m_widget->setAccessibleName(name);
}

void TControl::SetReachableByTab(bool reachable)
{
    const auto own = Qt::FocusPolicy(m_ownFocusPolicy);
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

TFocusRectLayer* TControl::FocusRectLayer()
{
    if (m_painting == TPainting::UnderInnerWidgets)
        return TFocusRectOverlay::Of(m_widget)->Layer();
    if (!m_ownFocusRects)
        m_ownFocusRects = std::make_unique<TFocusRectLayer>(m_widget);
    return m_ownFocusRects.get();
}

QList<TRect> TControl::StandingFocusRects() const
{
    if (m_painting == TPainting::Whole)
        return m_ownFocusRects ? m_ownFocusRects->Standing() : QList<TRect> {};
    auto* sheet = m_widget->findChild<TFocusRectOverlay*>(QString(), Qt::FindDirectChildrenOnly);
    return sheet ? sheet->Layer()->Standing() : QList<TRect> {};
}

void TControl::PaintBeneathFace(QPainter& painter, const QRegion& region) const
{
    PaintBackground(painter, m_widget, region);
}

void TControl::PaintAboveFace(QPainter& painter, const QRegion& region) const
{
    if (m_ownFocusRects)
        m_ownFocusRects->Paint(painter, region);
}

TRect TControl::ClientRect() const
{
    return TRect { 0, 0, m_widget->width(), m_widget->height() };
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
