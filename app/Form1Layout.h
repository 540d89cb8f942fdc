// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/forms/LayoutBuilder.h"

#include <array>

// The main window's components, in the order they are created.
extern const std::array<TComponentLayout, 6> Form1Layout;
