// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/controls/TGroupBox.h"

#include <QPaintEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace {

// Clear of the frame's line, as a button's focus stays clear of its bevel.
constexpr int FocusInset = 3;

} // namespace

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
    // Qt shows no focus on a group box without a check box; one that has
    // taken the focus, to be moved from the keyboard, shows it inside its
    // frame as a button shows it on its face.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect().adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    PaintAboveFace(painter, event->region());
}
