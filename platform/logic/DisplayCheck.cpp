// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/logic/DisplayCheck.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

// Decides from environment variables whether the Qt platforms that may be chosen have a display to
// reach, and words the error when none has. CurrentDisplayEnvironment takes the snapshot,
// MissingDisplay checks it against the platform list, and NoDisplayMessage turns the resulting
// names into one line. The last two work only on what they are passed, so they need no real
// environment. An unset variable and an empty one both read as empty text.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool WaylandReachable(const TDisplayEnvironment& environment)
{
    return !environment.WaylandDisplay.empty() || environment.WaylandSocket || environment.DefaultWaylandSocket;
}

} // namespace

TDisplayEnvironment CurrentDisplayEnvironment()
{
    TDisplayEnvironment environment;
    environment.QtPlatform = Variable("QT_QPA_PLATFORM");
    environment.X11Display = Variable("DISPLAY");
    environment.WaylandDisplay = Variable("WAYLAND_DISPLAY");
    environment.WaylandSocket = !Variable("WAYLAND_SOCKET").empty();
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    std::error_code ignored;
    // The error_code overload makes a failed lookup count as no socket instead of throwing.
    environment.DefaultWaylandSocket
        = !runtime.empty() && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", ignored);
    return environment;
}

std::vector<std::string> MissingDisplay(const TDisplayEnvironment& environment)
{
    // Unset, Qt picks X11 or Wayland by what the session offers.
    const std::string platforms = environment.QtPlatform.empty() ? std::string("xcb;wayland") : environment.QtPlatform;
    std::vector<std::string> missing;
    const auto note = [&](const char* variable) {
        if (std::find(missing.begin(), missing.end(), variable) == missing.end())
            missing.emplace_back(variable);
    };
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view entry = rest.substr(0, end);
        // The last entry has no semicolon after it, so end + 1 would pass the end of the view: for
        // xcb;wayland the steps are 4, then 7 rather than 8.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // A platform's own options follow its name after a colon.
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name.empty())
            continue;
        if (name == "xcb") {
            if (!environment.X11Display.empty())
                return {};
            note("DISPLAY");
        } else if (name.starts_with("wayland")) {
            if (WaylandReachable(environment))
                return {};
            note("WAYLAND_DISPLAY");
        } else {
            // Any other platform is taken to need no display, so one such entry, say offscreen,
            // outweighs whatever was noted before it.
            return {};
        }
    }
    return missing;
}

std::string NoDisplayMessage(const TDisplayEnvironment& environment, const std::vector<std::string>& missing)
{
    std::string what;
    // Needs at least one name, since both branches read missing.front().
    if (missing.size() == 1)
        what = missing.front() + " is not set";
    else {
        what = "neither " + missing.front();
        for (std::size_t i = 1; i < missing.size(); ++i)
            what += " nor " + missing[i];
        what += " is set";
    }
    if (!environment.QtPlatform.empty())
        what += " (QT_QPA_PLATFORM=" + environment.QtPlatform + ")";
    return "formsketch: no display to show the window on: " + what
        + "; to run without one, use a virtual X server: xvfb-run -a formsketch\n";
}
