// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TGroupBox.h"

#include <QPaintEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

TGroupBox::TGroupBox(TComponent* Owner)
    : QGroupBox(MadeIn(Owner))
    , TControl(Owner, this, TPainting::Whole)
{
}

void TGroupBox::paintEvent(QPaintEvent* event)
{
    // Qt's own face, drawn as QGroupBox draws it, between the background
    // and the focus rectangles.
    QStylePainter painter(this);
    PaintBeneathFace(painter, event->region());
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    PaintAboveFace(painter, event->region());
}
