// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/TControl.h"
#include "platform/painting/OpaqueBackground.h"

#include <QGroupBox>

// A frame with a caption, here empty.
class TGroupBox : public WithOpaqueBackground<QGroupBox>, public TControl {
public:
    explicit TGroupBox(TForm* Owner);
};
