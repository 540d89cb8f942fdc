// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/windowing/CarriedWhileMoved.h"

#include "platform/controls/TControl.h"

namespace {

// The widgets Qt looks at, at every step of an opaque widget's move, for
// one that lies over its old or new place.
qsizetype WalkedForOverlap(const QWidget* widget)
{
    qsizetype walked = 0;
    for (; !widget->isWindow() && widget->parentWidget(); widget = widget->parentWidget())
        walked += widget->parentWidget()->children().size();
    return walked;
}

} // namespace

TCarriedWhileMoved::TCarriedWhileMoved(const TControl& control, bool moving)
    : m_window(control.Handle())
    , m_opaqueBefore(m_window->testAttribute(Qt::WA_OpaquePaintEvent))
{
    if (moving && WalkedForOverlap(m_window) <= control.OpaqueMoveLimit())
        m_window->setAttribute(Qt::WA_OpaquePaintEvent);
}

TCarriedWhileMoved::~TCarriedWhileMoved()
{
    if (m_window)
        m_window->setAttribute(Qt::WA_OpaquePaintEvent, m_opaqueBefore);
}
