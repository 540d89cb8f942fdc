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
#include <cstring>
#include <vector>

namespace {

// Used only to word the class mismatch error in Find. The return after the switch serves a value
// outside the enumerators, so the message can still be built.
const char* ClassName(TComponentClass componentClass)
{
    switch (componentClass) {
    case TComponentClass::TPanel:
        return "TPanel";
    case TComponentClass::TRadioButton:
        return "TRadioButton";
    case TComponentClass::TRadioGroup:
        return "TRadioGroup";
    }
    return "an unknown class";
}

// Builds one widget from its row and sets only what its class uses. A class with no case falls out
// of the switch and throws, so the caller never gets a null widget.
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
        // Set after the items, because the index counts into them; a row that gives no index
        // passes -1.
        group->SetItemIndex(row.ItemIndex);
        return group;
    }
    }
    throw Exception(QStringLiteral("Unknown component class"));
}

// Focus visits a parent's components by tab order, entering containers
// and the items of a radio group where they stand.
void CollectFocusOrder(QWidget* parent, const std::vector<TMadeComponent>& made, std::vector<QWidget*>& order)
{
    // Only direct children are taken: a component inside a panel is left for the call that gets
    // that panel as parent.
    std::vector<TMadeComponent> children;
    std::copy_if(made.begin(), made.end(), std::back_inserter(children),
        [parent](const TMadeComponent& c) { return c.Widget->parentWidget() == parent; });
    // Stable, so equal tab orders keep their table order: rows A, B, C with orders 1, 0, 1 are
    // visited as B, A, C.
    std::stable_sort(children.begin(), children.end(),
        [](const TMadeComponent& a, const TMadeComponent& b) { return a.Row->TabOrder < b.Row->TabOrder; });
    for (const TMadeComponent& child : children) {
        if (child.Row->Class == TComponentClass::TRadioGroup) {
            auto* group = static_cast<TRadioGroup*>(child.Widget);
            for (int index = 0; index < group->Items().size(); ++index)
                order.push_back(group->Item(index));
        } else if (child.Widget->focusPolicy() != Qt::NoFocus) {
            // A widget that takes focus itself is a stop and is not searched for components inside
            // it.
            order.push_back(child.Widget);
        } else {
            CollectFocusOrder(child.Widget, made, order);
        }
    }
}

} // namespace

// Get casts the result statically to the class it asked for, so the class check here is what makes
// that cast valid. Names are compared exactly, and the first row that matches wins.
QWidget* TComponents::Find(const char* name, TComponentClass wanted) const
{
    const auto made = std::find_if(m_made.begin(), m_made.end(),
        [name](const TMadeComponent& m) { return std::strcmp(m.Row->Name, name) == 0; });
    if (made == m_made.end())
        throw Exception(QStringLiteral("The layout of %1 has no component %2")
                .arg(m_rootName, QString::fromUtf8(name)));
    if (made->Row->Class != wanted)
        throw Exception(QStringLiteral("The layout of %1 makes %2 a %3, not a %4")
                .arg(m_rootName, QString::fromUtf8(name),
                    QString::fromUtf8(ClassName(made->Row->Class)),
                    QString::fromUtf8(ClassName(wanted))));
    return made->Widget;
}

TComponents CreateComponents(QWidget* root, const char* rootName, std::span<const TComponentLayout> layout)
{
    // The root is entered first, so rows can name it as their parent like any component.
    QHash<QByteArray, QWidget*> byName { { QByteArray(rootName), root } };
    TComponents components(QString::fromUtf8(rootName));
    // Taken by reference because Add keeps the row's address; a copy would leave every entry
    // pointing at a dead loop variable.
    for (const TComponentLayout& row : layout) {
        // A parent is found only if its row came earlier in the table; otherwise the lookup gives
        // null and the build stops with an exception.
        QWidget* parent = byName.value(QByteArray(row.Parent));
        if (!parent)
            throw Exception(QStringLiteral("Unknown parent %1").arg(QString::fromUtf8(row.Parent)));
        QWidget* widget = CreateComponent(row, parent);
        widget->setObjectName(QString::fromUtf8(row.Name));
        byName.insert(QByteArray(row.Name), widget);
        components.Add(row, widget);
    }
    std::vector<QWidget*> order;
    CollectFocusOrder(root, components.Made(), order);
    // Links neighbours front to back: A, B, C gives A to B, then B to C. Starting at 1 leaves an
    // empty or single-entry order without any call.
    for (std::size_t index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(order[index - 1], order[index]);
    return components;
}
