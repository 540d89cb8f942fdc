// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

// An owner of components: each component inserted is destroyed with its
// owner, whether or not it was ever given a parent; one destroyed before
// is passed over.
class TComponent {
public:
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    void InsertComponent(QWidget* component);

protected:
    TComponent() = default;
    ~TComponent();

    // Destroys the components now, in the order they were inserted. An
    // owner that is also a widget calls it while it is still whole, since
    // a child's destruction tells its parent.
    void DestroyComponents();

private:
    std::vector<QPointer<QWidget>> m_components;
};
