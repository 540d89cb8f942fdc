// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A modal box with the one text and an OK button; returns once dismissed.
void ShowMessage(const QString& Msg);
