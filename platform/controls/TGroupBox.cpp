// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TGroupBox.h"

#include <QPaintEvent>

TGroupBox::TGroupBox(TComponent* Owner)
    : QGroupBox(MadeIn(Owner))
    , TControl(Owner, this)
{
}

void TGroupBox::paintEvent(QPaintEvent* event)
{
    QGroupBox::paintEvent(event);
    PaintOwnFocusRects(event->region());
}
