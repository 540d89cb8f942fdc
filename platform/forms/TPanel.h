// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/kernel/Types.h"

#include <QFrame>

// A raised strip that keeps presses to itself: an ignored press would
// otherwise travel on to the window below it.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent = nullptr);

    int Top() const { return y(); }
    int Height() const;
    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowParent();

    TAlign m_align = alNone;
};
