// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/TRadioGroup.h"

#include "platform/CallSlot.h"

#include <QEvent>
#include <QRadioButton>

// Shows a list of texts as radio buttons in one column and tracks which is checked. A button's id
// in m_group is its index in the list, and -1 means none. Toggles by the user and from code both
// arrive in ItemToggled, but only the user's call OnClick.
TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent)
{
    m_group.setExclusive(true);
    QObject::connect(&m_group, &QButtonGroup::idToggled, this,
        [this](int index, bool checked) { ItemToggled(index, checked); });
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
    // A destroyed button also leaves m_group, so the ids can start again at 0.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_itemIndex = -1;
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items.at(index), this);
        m_group.addButton(button, index);
        m_buttons.append(button);
        // A child added to a group already on screen stays hidden until shown.
        button->show();
    }
    ArrangeItems();
}

void TRadioGroup::SetItemIndex(int index)
{
    m_settingFromCode = true;
    if (QRadioButton* button = m_buttons.value(index))
        button->setChecked(true);
    else if (QAbstractButton* checked = m_group.checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for that one call.
        m_group.setExclusive(false);
        checked->setChecked(false);
        m_group.setExclusive(true);
    }
    // Any index outside the list ends as -1: with three items, 5 clears the choice.
    m_itemIndex = m_buttons.value(index) ? index : -1;
    m_settingFromCode = false;
}

void TRadioGroup::ItemToggled(int index, bool checked)
{
    // A change of choice toggles two buttons, the old one off and the new one on; counting only
    // the second calls OnClick once.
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
        ArrangeItems();
        break;
    default:
        break;
    }
    return handled;
}

void TRadioGroup::ArrangeItems()
{
    // Also keeps the division below from dividing by zero.
    if (m_buttons.isEmpty())
        return;
    // Items share the space inside the frame in equal rows, one column.
    const QRect inside = contentsRect();
    // A height of 100 and three items give rows of 33 at 0, 33 and 66, with one pixel left over.
    const int rowHeight = qMax(1, inside.height() / int(m_buttons.size()));
    for (int index = 0; index < m_buttons.size(); ++index)
        m_buttons.at(index)->setGeometry(inside.left() + 6, inside.top() + index * rowHeight, qMax(0, inside.width() - 8), rowHeight);
}
