// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#pragma once

// The decisions of TPlatformStartGuard and of main() before it, free of Qt
// so that they are tested as tables.

#include <string>
#include <vector>

// What decides whether Qt's platform can reach a display, read before Qt
// starts: without one Qt aborts and blames its own installation.
struct TDisplayEnvironment {
    std::string QtPlatform {}; // QT_QPA_PLATFORM: a ';'-separated list Qt tries in turn
    std::string X11Display {}; // DISPLAY
    std::string WaylandDisplay {}; // WAYLAND_DISPLAY
    bool WaylandSocket = false; // WAYLAND_SOCKET: a connection handed over ready-made
    bool DefaultWaylandSocket = false; // $XDG_RUNTIME_DIR/wayland-0, which Wayland uses when nothing is named
};

TDisplayEnvironment CurrentDisplayEnvironment();

// The variables that would name a display for the platforms Qt would try,
// when none of them can start; empty when one can. A platform that needs no
// display (offscreen, vnc, eglfs, ...) is left to Qt.
std::vector<std::string> MissingDisplay(const TDisplayEnvironment& environment);

// One line that says what is missing and how to run without a display.
std::string NoDisplayMessage(const TDisplayEnvironment& environment, const std::vector<std::string>& missing);

// One line that says what Qt could not reach or find when it gave up
// starting its platform, read from what Qt said meanwhile (its warnings
// and its last, fatal message), and what to do.
std::string PlatformFailureMessage(const TDisplayEnvironment& environment, const std::vector<std::string>& qtMessages);
