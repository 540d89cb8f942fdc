// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QCursor>
#include <QList>

#include <optional>

class QWidget;

// The pointer shapes of a control's inner widgets, which take the mouse in
// its place: a shape set over the control shows over them too, and when it
// goes each gets back the shape of its own it had.
class TInnerWidgetCursors {
public:
    // Shows `shape` over every inner widget of `control`.
    void Cover(QWidget* control, const QCursor& shape);
    // Gives each inner widget its own shape again.
    void Uncover() const;

private:
    struct InnerWidget {
        QWidget* widget;
        std::optional<QCursor> ownCursor;
    };

    // Filled when a shape is first set over the control.
    QList<InnerWidget> m_inner;
};
