// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

// Gives every widget of class T the accessible role `role`. Screen readers
// announce a widget by its role, and Qt knows a plain top-level widget only
// as a client area and a raised frame only as a border.
template <typename T, QAccessible::Role role>
void SetAccessibleRole()
{
    // Qt keeps one entry per factory, so installing it again changes nothing.
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* widget = dynamic_cast<T*>(object);
        return widget ? new QAccessibleWidget(widget, role) : nullptr;
    });
}
