// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>

// Whether a loop of its own, the pointer's gesture or the arrow keys',
// holds `type` off once it has taken the input it runs on: every key and
// every mouse event, so that nothing else starts inside it.
bool IsHeldOffInput(QEvent::Type type);
