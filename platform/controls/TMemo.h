// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/TControl.h"

#include <QPlainTextEdit>

// A multi-line plain text edit.
class TMemo : public QPlainTextEdit, public TControl {
public:
    explicit TMemo(TForm* Owner);
};
