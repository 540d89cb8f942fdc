// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TButton.h"

#include "platform/kernel/CallSlot.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

TButton::TButton(TComponent* Owner)
    : QPushButton(MadeIn(Owner))
    , TControl(Owner, this, TPainting::Whole)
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
    // Qt's own face, drawn as QPushButton draws it, between the background
    // and the focus rectangles.
    QStylePainter painter(this);
    PaintBeneathFace(painter, event->region());
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
    PaintAboveFace(painter, event->region());
}
