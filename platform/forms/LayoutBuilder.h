// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/Types.h"

#include <QString>

#include <span>
#include <vector>

class QWidget;
class TPanel;
class TRadioButton;
class TRadioGroup;

enum class TComponentClass {
    TPanel,
    TRadioButton,
    TRadioGroup
};

// One row of a window's layout: a component, where it sits and what it
// shows at start. Texts are UTF-8; a null caption means none.
struct TComponentLayout {
    const char* Name;
    TComponentClass Class;
    const char* Parent;
    int Left;
    int Top;
    int Width;
    int Height;
    const char* Caption;
    int TabOrder;
    TAlign Align = alNone;
    std::span<const char* const> Items = {};
    int ItemIndex = -1;
};

// The class a layout row names for each component class, chosen by overload
// so that asking for any other class does not compile.
constexpr TComponentClass ComponentClassOf(const TPanel*) { return TComponentClass::TPanel; }
constexpr TComponentClass ComponentClassOf(const TRadioButton*) { return TComponentClass::TRadioButton; }
constexpr TComponentClass ComponentClassOf(const TRadioGroup*) { return TComponentClass::TRadioGroup; }

// One component as its row made it.
struct TMadeComponent {
    const TComponentLayout* Row;
    QWidget* Widget;
};

// The components one layout made, handed out by name and class. The class
// is checked against the row that made the component, so a window's member
// is never null and never of a class it was not made as. It points into the
// layout table, which has to outlive it.
class TComponents {
public:
    explicit TComponents(QString rootName)
        : m_rootName(std::move(rootName))
    {
    }

    void Add(const TComponentLayout& row, QWidget* widget) { m_made.push_back({ &row, widget }); }
    const std::vector<TMadeComponent>& Made() const { return m_made; }

    // Throws an Exception that names the component when the layout has no
    // row of that name or the row made another class.
    template <class T>
    T* Get(const char* name) const
    {
        return static_cast<T*>(Find(name, ComponentClassOf(static_cast<const T*>(nullptr))));
    }

private:
    QWidget* Find(const char* name, TComponentClass wanted) const;

    QString m_rootName;
    std::vector<TMadeComponent> m_made;
};

// Creates the components in table order under the named parents, the root
// named by rootName, and chains keyboard focus by each parent's tab order.
TComponents CreateComponents(QWidget* root, const char* rootName, std::span<const TComponentLayout> layout);
