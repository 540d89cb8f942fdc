// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/TComponent.h"

TComponent::~TComponent()
{
    DestroyComponents();
}

void TComponent::InsertComponent(QWidget* component)
{
    m_components.emplace_back(component);
}

void TComponent::DestroyComponents()
{
    // A component's destruction may take others of the list with it (a
    // panel its children): those are null by the time they come up.
    for (const QPointer<QWidget>& component : m_components)
        delete component.data();
    m_components.clear();
}
