// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/TControl.h"

#include <QGroupBox>

// A frame with a caption, here empty.
class TGroupBox : public QGroupBox, public TControl {
public:
    explicit TGroupBox(TComponent* Owner);

protected:
    void paintEvent(QPaintEvent* event) override;
};
