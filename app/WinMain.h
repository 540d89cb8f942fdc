// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

// The program: creates the main window and runs it. Always returns 0.
int WinMain();
