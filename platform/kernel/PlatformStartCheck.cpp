// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/PlatformStartCheck.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

// Turns a snapshot of the display variables into two decisions and their wording.
// CurrentDisplayEnvironment takes the snapshot; MissingDisplay walks the platform list over it and
// returns variable names, which NoDisplayMessage puts into a sentence. PlatformFailureMessage
// works later, from the texts Qt emitted, and uses the snapshot to name the display that was
// tried. No state is kept between calls.
std::string Variable(const char* name)
{
    // getenv gives null for an unset variable, which a std::string must not be built from; unset
    // and empty thus look the same to callers.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The name between the first pair of quotes after `marker`, or nothing.
std::optional<std::string> QuotedAfter(std::string_view text, std::string_view marker)
{
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t open = text.find('"', at + marker.size());
    // A missing opening quote is passed on as npos: npos + 1 would wrap to 0 and search from the
    // start of the text.
    const std::size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    return std::string(text.substr(open + 1, close - open - 1));
}

// What the platform needs and could not reach, in the user's words.
std::string Unreachable(const TDisplayEnvironment& environment, const std::string& platform)
{
    if (platform == "xcb")
        return "the X display \"" + environment.X11Display + "\" (DISPLAY)";
    // The prefix also takes in variants such as "wayland-egl".
    if (platform.starts_with("wayland")) {
        const std::string name = environment.WaylandDisplay.empty() ? "wayland-0" : environment.WaylandDisplay;
        return "the Wayland compositor \"" + name + "\" (WAYLAND_DISPLAY)";
    }
    return "Qt's platform \"" + platform + "\"";
}

// One of the three is enough. This looks only at what is set or exists; no connection is tried.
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
    // With an error code, exists() returns false on failure, such as an unreadable directory,
    // instead of throwing.
    std::error_code ignored;
    environment.DefaultWaylandSocket
        = !runtime.empty() && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", ignored);
    return environment;
}

// Entries are tried in order, and the first that could start empties the result, whatever was
// noted before it: "xcb;offscreen" without DISPLAY notes DISPLAY, then returns nothing missing.
std::vector<std::string> MissingDisplay(const TDisplayEnvironment& environment)
{
    // Unset, Qt picks X11 or Wayland by what the session offers.
    const std::string platforms = environment.QtPlatform.empty() ? std::string("xcb;wayland") : environment.QtPlatform;
    std::vector<std::string> missing;
    // Keeps each variable once, so "wayland;wayland-egl" yields a single WAYLAND_DISPLAY.
    const auto note = [&](const char* variable) {
        if (std::find(missing.begin(), missing.end(), variable) == missing.end())
            missing.emplace_back(variable);
    };
    std::string_view rest = platforms;
    while (!rest.empty()) {
        // The last entry has no separator, so npos is cut to the length left. For "xcb;wayland",
        // end is 3, then 7.
        const std::size_t end = std::min(rest.find(';'), rest.size());
        const std::string_view entry = rest.substr(0, end);
        // Steps over the separator too, but not past the end, which remove_prefix does not allow:
        // in the last round min(8, 7) removes 7.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // A platform's own options follow its name after a colon.
        const std::string_view name = entry.substr(0, entry.find(':'));
        // An empty entry, as in "xcb;;wayland", must not reach the last branch, where it would
        // count as a platform needing no display.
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
            return {};
        }
    }
    return missing;
}

// `missing` must hold at least one name, since front() is read unconditionally. Two names give
// "neither DISPLAY nor WAYLAND_DISPLAY is set".
std::string NoDisplayMessage(const TDisplayEnvironment& environment, const std::vector<std::string>& missing)
{
    std::string what;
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

std::string PlatformFailureMessage(const TDisplayEnvironment& environment, const std::vector<std::string>& qtMessages)
{
    // A plugin that was found but failed to load goes to the first list, one Qt does not have to
    // the second; the advice depends on which are filled.
    std::vector<std::string> unreachable;
    std::vector<std::string> unknown;
    std::string available;
    for (const std::string& message : qtMessages) {
        if (message.find("even though it was found") != std::string::npos) {
            if (const auto name = QuotedAfter(message, "Could not load the Qt platform plugin"))
                unreachable.push_back(Unreachable(environment, *name));
        } else if (const auto name = QuotedAfter(message, "Could not find the Qt platform plugin")) {
            // Stored with its quotes, which the test for a leading "wayland" below relies on.
            unknown.push_back("\"" + *name + "\"");
        }
        constexpr std::string_view availableMarker = "Available platform plugins are: ";
        if (const std::size_t at = message.find(availableMarker); at != std::string::npos) {
            available = message.substr(at + availableMarker.size());
            // The list ends at the first full stop or line break; with neither, npos keeps the
            // whole rest. A later message's list replaces an earlier one.
            available = available.substr(0, available.find_first_of(".\n"));
        }
    }
    const auto joined = [](const std::vector<std::string>& parts, const char* separator) {
        std::string all;
        for (const std::string& part : parts)
            all += (all.empty() ? "" : separator) + part;
        return all;
    };
    std::string what;
    if (!unreachable.empty())
        what = "cannot reach " + joined(unreachable, " nor ");
    if (!unknown.empty()) {
        what += what.empty() ? "" : "; ";
        what += "Qt has no platform " + joined(unknown, " or ");
        if (!available.empty())
            what += " (it has " + available + ")";
    }
    // Reached when no message matched either wording.
    if (what.empty())
        what = "Qt could not start any platform";
    if (!environment.QtPlatform.empty())
        what += " (QT_QPA_PLATFORM=" + environment.QtPlatform + ")";
    // Qt's Wayland platforms come in a package of their own, which an
    // install without recommends leaves out; on a Wayland-only session
    // that, not the unreachable X display, is what stops the program.
    const bool noWayland = std::any_of(
        unknown.begin(), unknown.end(), [](const std::string& name) { return name.starts_with("\"wayland"); });
    // A missing Wayland plugin takes precedence even if another platform was unreachable. The
    // advice on naming a platform needs every recognised failure to be an unknown name.
    std::string remedy;
    if (noWayland)
        remedy = "install Debian's qt6-wayland, which has Qt's Wayland platform, or use X11";
    else if (unreachable.empty() && !unknown.empty())
        remedy = "name one Qt has in QT_QPA_PLATFORM, or leave it unset";
    else
        remedy = "check that the display server runs and lets this user in";
    return "formsketch: no display to show the window on: " + what + "; " + remedy
        + ", or use a virtual X server: xvfb-run -a formsketch\n";
}
