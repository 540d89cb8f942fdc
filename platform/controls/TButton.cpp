// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TButton.h"

#include "platform/kernel/CallSlot.h"

#include <QKeyEvent>
#include <QPaintEvent>

TButton::TButton(TComponent* Owner)
    : QPushButton(MadeIn(Owner))
    , TControl(Owner, this)
{
    QObject::connect(this, &QPushButton::clicked, this, [this] { CallSlot(OnClick, AsObject()); });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // Qt clicks a button on Return only in a dialog; a focused button of
    // ours takes Return and Enter as it takes Space, once per press: a held
    // key clicks no more than a held Space does.
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (returnKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    PaintOwnFocusRects(event->region());
}
