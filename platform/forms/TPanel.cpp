// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/forms/TPanel.h"

#include "platform/kernel/AccessibleRole.h"
#include "platform/kernel/SaturatedExtent.h"
#include "platform/painting/OpaqueBackground.h"

#include <QEvent>

// Builds a raised panel that, once aligned to the top, spans its parent's width: SetAlign makes
// the panel an event filter on the parent, and a Resize seen there leads back to FollowParent.
TPanel::TPanel(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAttribute(Qt::WA_NoMousePropagation);
    PaintBackgroundFirst(this);
    SetAccessibleRole<TPanel, QAccessible::Pane>();
}

void TPanel::SetAlign(TAlign align)
{
    m_align = align;
    if (QWidget* parent = parentWidget()) {
        // Done for every alignment, so that after a change away from alTop the parent's resizes no
        // longer reach the panel.
        parent->removeEventFilter(this);
        if (m_align == alTop)
            parent->installEventFilter(this);
    }
    FollowParent();
}

int TPanel::Height() const
{
    return SaturatedHeightOf(*this);
}

void TPanel::FollowParent()
{
    QWidget* parent = parentWidget();
    // Only the width follows the parent: in one 400 wide, a panel 30 high gets (0, 0, 400, 30).
    if (m_align == alTop && parent)
        setGeometry(0, 0, SaturatedWidthOf(*parent), SaturatedHeightOf(*this));
}

bool TPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FollowParent();
    return QFrame::eventFilter(watched, event);
}
