// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// MAINICON: three blue buildings with lit windows, for the application and its window.
QIcon MainIcon();
