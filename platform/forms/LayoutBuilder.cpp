// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/forms/LayoutBuilder.h"

#include "platform/forms/TPanel.h"
#include "platform/forms/TRadioButton.h"
#include "platform/forms/TRadioGroup.h"
#include "platform/kernel/Exception.h"

#include <QHash>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

struct Created {
    const TComponentLayout* row;
    QWidget* widget;
};

QWidget* CreateComponent(const TComponentLayout& row, QWidget* parent)
{
    const QString caption = row.Caption ? QString::fromUtf8(row.Caption) : QString();
    switch (row.Class) {
    case TComponentClass::TPanel: {
        auto* panel = new TPanel(parent);
        panel->setGeometry(row.Left, row.Top, row.Width, row.Height);
        panel->SetAlign(row.Align);
        return panel;
    }
    case TComponentClass::TRadioButton: {
        auto* button = new TRadioButton(parent);
        button->setText(caption);
        button->setGeometry(row.Left, row.Top, row.Width, row.Height);
        return button;
    }
    case TComponentClass::TRadioGroup: {
        auto* group = new TRadioGroup(parent);
        group->SetCaption(caption);
        group->setGeometry(row.Left, row.Top, row.Width, row.Height);
        QStringList items;
        for (const char* item : row.Items)
            items.append(QString::fromUtf8(item));
        group->SetItems(items);
        group->SetItemIndex(row.ItemIndex);
        return group;
    }
    }
    throw Exception(QStringLiteral("Unknown component class"));
}

// Focus visits a parent's components by tab order, entering containers
// and the items of a radio group where they stand.
void CollectFocusOrder(QWidget* parent, const std::vector<Created>& created, std::vector<QWidget*>& order)
{
    std::vector<Created> children;
    std::copy_if(created.begin(), created.end(), std::back_inserter(children),
        [parent](const Created& c) { return c.widget->parentWidget() == parent; });
    std::stable_sort(children.begin(), children.end(),
        [](const Created& a, const Created& b) { return a.row->TabOrder < b.row->TabOrder; });
    for (const Created& child : children) {
        if (auto* group = dynamic_cast<TRadioGroup*>(child.widget)) {
            for (int index = 0; index < group->Items().size(); ++index)
                order.push_back(group->Item(index));
        } else if (child.widget->focusPolicy() != Qt::NoFocus) {
            order.push_back(child.widget);
        } else {
            CollectFocusOrder(child.widget, created, order);
        }
    }
}

} // namespace

void CreateComponents(QWidget* root, const char* rootName, std::span<const TComponentLayout> layout)
{
    QHash<QByteArray, QWidget*> byName { { QByteArray(rootName), root } };
    std::vector<Created> created;
    for (const TComponentLayout& row : layout) {
        QWidget* parent = byName.value(QByteArray(row.Parent));
        if (!parent)
            throw Exception(QStringLiteral("Unknown parent %1").arg(QString::fromUtf8(row.Parent)));
        QWidget* widget = CreateComponent(row, parent);
        widget->setObjectName(QString::fromUtf8(row.Name));
        byName.insert(QByteArray(row.Name), widget);
        created.push_back({ &row, widget });
    }
    std::vector<QWidget*> order;
    CollectFocusOrder(root, created, order);
    for (std::size_t index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(order[index - 1], order[index]);
}
