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
    // Qt asks every factory about every widget it shows, under the name of
    // the widget's Qt class; T declares no class of its own to Qt, so only
    // an object under its Qt base's name can be one, and the others are
    // turned away before the costlier cast.
    QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
        if (className != QLatin1StringView(T::staticMetaObject.className()))
            return nullptr;
        auto* widget = dynamic_cast<T*>(object);
        return widget ? new QAccessibleWidget(widget, role) : nullptr;
    });
}
