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

    // The owner's own widget, where the controls it owns are made, hidden,
    // until they are given a parent (see TControl).
    QWidget* OwnWidget() const { return m_ownWidget; }

protected:
    explicit TComponent(QWidget* ownWidget)
        : m_ownWidget(ownWidget)
    {
    }
    ~TComponent();

    // Destroys the components now, in the order they were inserted. An
    // owner that is also a widget calls it while it is still whole, since
    // a child's destruction tells its parent.
    void DestroyComponents();

private:
    QWidget* m_ownWidget;
    std::vector<QPointer<QWidget>> m_components;
};
