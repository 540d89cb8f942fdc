// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/TControl.h"

#include <QPushButton>

// A push button; its click, by mouse or keyboard, goes to OnClick.
class TButton : public QPushButton, public TControl {
public:
    explicit TButton(TComponent* Owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
