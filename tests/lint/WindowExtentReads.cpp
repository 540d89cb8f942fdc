// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
// What scripts/lint's window-extent check must catch, one read a line
// marked "caught", and what it must let through. The lint runs its check on
// this file before the tree's and fails unless it catches exactly the
// marked lines. It is not built.
#include <QPlainTextEdit>
#include <QRect>
#include <QWidget>

class Strip : public QWidget {
public:
    int Bottom() const
    {
        return height(); // caught
    }
    QRect Inside() const
    {
        return this->rect(); // caught
    }
};

int Reads(const QWidget& window, QWidget* parent, QPlainTextEdit* memo, const QRect& rect, QSize size)
{
    int sum = window.width(); // caught
    sum += parent->height(); // caught
    sum += memo->size().width(); // caught
    sum += parent->parentWidget()->rect().width(); // caught
    // A rectangle's or a size's own extents are no window's.
    sum += rect.width() + rect.height() + size.width();
    return sum + parent->geometry().left();
}
