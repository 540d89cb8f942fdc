// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/forms/TRadioGroup.h"

#include "platform/forms/TRadioButton.h"
#include "platform/kernel/CallSlot.h"
#include "platform/kernel/SaturatedExtent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <qdrawutil.h>

namespace {

// The etched frame: a dark line with a light one inside it.
constexpr int FrameWidth = 2;
// From the frame's left end to the caption, and the gap either side of it.
constexpr int CaptionIndent = 8;
constexpr int CaptionGap = 2;
// From the frame's inner edge to the items' indicators.
constexpr int ItemIndent = 6;

} // namespace

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent)
{
    m_group.setExclusive(true);
    QObject::connect(&m_group, &QButtonGroup::idToggled, this,
        [this](int index, bool checked) { ItemToggled(index, checked); });
}

void TRadioGroup::SetCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    ScheduleArrange();
    update();
}

QStringList TRadioGroup::Items() const
{
    QStringList items;
    for (const QRadioButton* button : m_buttons)
        items.append(button->text());
    return items;
}

void TRadioGroup::SetItems(const QStringList& items)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_itemIndex = -1;
    for (int index = 0; index < items.size(); ++index) {
        // A TRadioButton, so that an item answers a click anywhere in its
        // row as the palette's buttons do, not only on its circle and text.
        auto* button = new TRadioButton(this);
        button->setText(items.at(index));
        m_group.addButton(button, index);
        m_buttons.append(button);
        // Without a size of its own, showing an item would first size it
        // to its text; ArrangeItems gives it its row before it is painted.
        button->setGeometry(QRect());
        button->show();
    }
    ScheduleArrange();
}

void TRadioGroup::SetItemIndex(int index)
{
    m_settingFromCode = true;
    if (QRadioButton* button = m_buttons.value(index))
        button->setChecked(true);
    else if (QAbstractButton* checked = m_group.checkedButton()) {
        m_group.setExclusive(false);
        checked->setChecked(false);
        m_group.setExclusive(true);
    }
    m_itemIndex = m_buttons.value(index) ? index : -1;
    m_settingFromCode = false;
}

void TRadioGroup::ItemToggled(int index, bool checked)
{
    if (!checked)
        return;
    m_itemIndex = index;
    if (!m_settingFromCode)
        CallSlot(OnClick, static_cast<TObject*>(this));
}

bool TRadioGroup::event(QEvent* event)
{
    const bool handled = QGroupBox::event(event);
    // The room inside the frame follows the size, the font and the style.
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
        ScheduleArrange();
        break;
    case QEvent::LayoutRequest:
        m_arrangeScheduled = false;
        ArrangeItems();
        break;
    default:
        break;
    }
    return handled;
}

QRect TRadioGroup::CaptionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    const int width = qMin(metrics.horizontalAdvance(m_caption), qMax(0, SaturatedWidthOf(*this) - 2 * CaptionIndent));
    return QRect(CaptionIndent, 0, width, metrics.height());
}

void TRadioGroup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A painter starts with the application's direction, not its widget's:
    // under a right-to-left locale it would align and lay out the caption
    // from the right, while the group reads left to right.
    painter.setLayoutDirection(layoutDirection());
    const QRect caption = CaptionRect();
    // The frame's top line runs through the middle of the caption, which
    // stands in a gap of it.
    const QRect frame = SaturatedRectOf(*this).adjusted(0, caption.height() / 2, 0, 0);
    painter.save();
    if (!m_caption.isEmpty())
        painter.setClipRegion(QRegion(SaturatedRectOf(*this)).subtracted(caption.adjusted(-CaptionGap, 0, CaptionGap, 0)));
    qDrawShadeRect(&painter, frame, palette(), true, FrameWidth / 2, 0);
    painter.restore();
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
        isEnabled(), m_caption, QPalette::WindowText);
}

void TRadioGroup::ScheduleArrange()
{
    // Arranging measures the caption. While the window is being built that
    // would load the font database before the window is mapped, so it waits
    // for the event loop, which runs it before the first paint.
    if (isVisible()) {
        ArrangeItems();
        return;
    }
    if (m_arrangeScheduled)
        return;
    m_arrangeScheduled = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void TRadioGroup::ArrangeItems()
{
    if (m_buttons.isEmpty())
        return;
    // Items share the room under the caption, inside the frame, in equal
    // rows of one column.
    const QRect inside = SaturatedRectOf(*this).adjusted(FrameWidth, CaptionRect().height(), -FrameWidth, -FrameWidth);
    const int rowHeight = qMax(1, inside.height() / int(m_buttons.size()));
    const int top = inside.top() + (inside.height() - rowHeight * int(m_buttons.size())) / 2;
    for (int index = 0; index < m_buttons.size(); ++index)
        m_buttons.at(index)->setGeometry(inside.left() + ItemIndent, top + index * rowHeight,
            qMax(0, inside.width() - ItemIndent), rowHeight);
}
