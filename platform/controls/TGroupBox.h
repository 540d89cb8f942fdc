// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/TControl.h"

#include <QGroupBox>

// A frame with a caption, here empty.
class TGroupBox : public QGroupBox, public TControl {
public:
    explicit TGroupBox(TComponent* Owner);

    // A group box's frame, painted again at a step, costs what walking
    // about 6,000 children does.
    qsizetype OpaqueMoveLimit() const override { return 6000; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
