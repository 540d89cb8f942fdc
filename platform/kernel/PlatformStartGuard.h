// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

// Held while the application object starts Qt's platform. When Qt cannot
// reach the display or find the platform it gives up with a fatal message,
// an abort and a core file, and asks the user to reinstall; instead, one
// line says what could not be reached and the program ends with status 1.
// Qt's messages meanwhile are held back, and passed on as they came once
// the platform has started.
class TPlatformStartGuard {
public:
    TPlatformStartGuard();
    ~TPlatformStartGuard();
    TPlatformStartGuard(const TPlatformStartGuard&) = delete;
    TPlatformStartGuard& operator=(const TPlatformStartGuard&) = delete;
};
