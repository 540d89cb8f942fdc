// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/TControl.h"

#include <QPushButton>

// A push button; its click, by mouse or keyboard, goes to OnClick.
class TButton : public QPushButton, public TControl {
public:
    explicit TButton(TComponent* Owner);

    // Painting a button again at a step costs what walking about 2,500
    // children does.
    qsizetype OpaqueMoveLimit() const override { return 2500; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
