// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

class TControl;

// A control paints every pixel of its own, background first. Told so
// while it moves, Qt carries its pixels to the new place instead of
// painting it again at every step. It is not told for good: Qt cuts every
// opaque child out of each repaint of their parent, which among thousands
// of controls costs more than it saves; and a resize paints the control
// again anyway. Nor is it told among too many others: to carry the pixels
// Qt first makes sure that nothing lies over the old or the new place,
// twice a step, by looking at every child of the parent (and of each
// ancestor's parent). That walk grows with the count, the paint it saves
// does not; past the kind's limit the walk costs more: about 2,500
// children for a button, 4,000 to 6,000 for the others
// (bench/opaque_move.cpp measures both; see docs/performance.md).
class TCarriedWhileMoved {
public:
    TCarriedWhileMoved(const TControl& control, bool moving);
    TCarriedWhileMoved(const TCarriedWhileMoved&) = delete;
    TCarriedWhileMoved& operator=(const TCarriedWhileMoved&) = delete;
    // As it was, if the control is still there.
    ~TCarriedWhileMoved();

private:
    QPointer<QWidget> m_window;
    bool m_opaqueBefore;
};
