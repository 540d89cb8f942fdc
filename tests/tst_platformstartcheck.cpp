// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "platform/kernel/PlatformStartCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// One row pairs an environment with the names MissingDisplay must return for it. An empty list
// means that nothing is missing, and name serves only to label a failing row.
struct Case {
    const char* name;
    TDisplayEnvironment environment;
    // The comparison is between vectors, so order counts: with no platform chosen DISPLAY comes
    // first, while "wayland;xcb" expects WAYLAND_DISPLAY first, following the list.
    Names missing;
};

// A platform list is satisfied once one entry can start: "wayland;xcb" with X11Display ":0" lacks
// nothing, but with neither display it lacks both. Text after a colon is ignored, so
// "xcb:nomitshm" counts as xcb, and "xcb;xcb" reports DISPLAY once. An empty DISPLAY counts as
// unset, and a platform the check does not know yields an empty list. Designated initializers must
// follow the field order of TDisplayEnvironment, so keep that order in new rows.
const Case Cases[] = {
    { "nothing at all", {}, { "DISPLAY", "WAYLAND_DISPLAY" } },
    { "an X server", { .X11Display = ":0" }, {} },
    { "a Wayland compositor", { .WaylandDisplay = "wayland-1" }, {} },
    { "Wayland's default socket", { .DefaultWaylandSocket = true }, {} },
    { "a Wayland connection handed over", { .WaylandSocket = true }, {} },
    { "empty DISPLAY", { .X11Display = "" }, { "DISPLAY", "WAYLAND_DISPLAY" } },
    { "xcb without X", { .QtPlatform = "xcb", .WaylandDisplay = "wayland-0" }, { "DISPLAY" } },
    { "xcb with X", { .QtPlatform = "xcb", .X11Display = ":1" }, {} },
    { "xcb with options", { .QtPlatform = "xcb:nomitshm" }, { "DISPLAY" } },
    { "wayland without a compositor", { .QtPlatform = "wayland", .X11Display = ":0" }, { "WAYLAND_DISPLAY" } },
    { "wayland-egl", { .QtPlatform = "wayland-egl" }, { "WAYLAND_DISPLAY" } },
    { "wayland with a compositor", { .QtPlatform = "wayland", .WaylandDisplay = "w" }, {} },
    { "wayland, then xcb, with X", { .QtPlatform = "wayland;xcb", .X11Display = ":0" }, {} },
    { "wayland, then xcb, neither", { .QtPlatform = "wayland;xcb" }, { "WAYLAND_DISPLAY", "DISPLAY" } },
    { "the same one twice", { .QtPlatform = "xcb;xcb" }, { "DISPLAY" } },
    { "offscreen needs no display", { .QtPlatform = "offscreen" }, {} },
    { "vnc needs no display", { .QtPlatform = "vnc:size=800x600" }, {} },
    { "xcb, then offscreen", { .QtPlatform = "xcb;offscreen" }, {} },
    { "a platform Qt will judge itself", { .QtPlatform = "nosuchplatform" }, {} },
    { "only separators", { .QtPlatform = ";;" }, {} },
};

} // namespace

TEST(PlatformStartCheck, NamesWhatThePlatformsQtWouldTryLack)
{
    // EXPECT_EQ does not stop the test, so one run reports each failing row by its name.
    for (const Case& c : Cases)
        EXPECT_EQ(MissingDisplay(c.environment), c.missing) << c.name;
}

TEST(PlatformStartCheck, MessageIsOneLineNamingTheDisplayAndXvfb)
{
    // The missing names are written out by hand rather than taken from MissingDisplay, so a
    // failure here points at the wording alone.
    const struct {
        TDisplayEnvironment environment;
        Names missing;
        // A fragment of the message, not the whole. Its closing semicolon pins where the reason
        // ends: the first row has no QT_QPA_PLATFORM note because no platform was set, the second
        // must carry it.
        const char* what;
    } rows[] = {
        { {}, { "DISPLAY", "WAYLAND_DISPLAY" }, "neither DISPLAY nor WAYLAND_DISPLAY is set;" },
        { { .QtPlatform = "wayland" }, { "WAYLAND_DISPLAY" }, "WAYLAND_DISPLAY is not set (QT_QPA_PLATFORM=wayland);" },
    };
    for (const auto& row : rows) {
        const std::string message = NoDisplayMessage(row.environment, row.missing);
        EXPECT_NE(message.find(row.what), std::string::npos) << message;
        EXPECT_NE(message.find("xvfb-run -a formsketch"), std::string::npos) << message;
        // The first newline must also be the last character, which rules out both a second line
        // and a missing line end.
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    }
}

// What Qt 6.4 says, line for line, as it gives up.
TEST(PlatformStartCheck, FailureNamesWhatQtCouldNotReachOrFind)
{
    // One message with newlines inside it. Its list of plugins is the source of "it has offscreen,
    // xcb, wayland" in the expected text, without the final full stop.
    const std::string fatal = "This application failed to start because no Qt platform plugin could be initialized. "
                              "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
                              "offscreen, xcb, wayland.\n";
    // Builds the line for a plugin that was found but did not start, which leads to "cannot
    // reach"; the "Could not find" rows lead to "Qt has no platform" instead.
    const auto loadFailed = [](const char* name) {
        return std::string("Could not load the Qt platform plugin \"") + name + "\" in \"\" even though it was found.";
    };
    const struct {
        const char* name;
        TDisplayEnvironment environment;
        // Qt's messages in the order it gives them, one element for each message.
        Names said;
        const char* what;
        // The advice must fit the cause: a display that cannot be reached, an unknown platform
        // name, or an absent Wayland plugin, whichever Wayland name was asked for.
        const char* remedy;
    } rows[] = {
        { "no X server there", { .X11Display = ":999" },
            { "could not connect to display :999", loadFailed("xcb"), fatal },
            "cannot reach the X display \":999\" (DISPLAY);", "lets this user in" },
        { "no compositor there", { .QtPlatform = "wayland", .WaylandDisplay = "wayland-9" },
            { "Failed to create wl_display (No such file or directory)", loadFailed("wayland"), fatal },
            "cannot reach the Wayland compositor \"wayland-9\" (WAYLAND_DISPLAY) (QT_QPA_PLATFORM=wayland);",
            "lets this user in" },
        { "Wayland's default name", { .QtPlatform = "wayland" }, { loadFailed("wayland"), fatal },
            "the Wayland compositor \"wayland-0\"", "lets this user in" },
        { "neither of a list", { .QtPlatform = "wayland;xcb", .X11Display = ":7", .WaylandDisplay = "w" },
            { loadFailed("wayland"), loadFailed("xcb"), fatal },
            "cannot reach the Wayland compositor \"w\" (WAYLAND_DISPLAY) nor the X display \":7\" (DISPLAY)",
            "lets this user in" },
        { "a platform Qt has not", { .QtPlatform = "nosuch" },
            { "Could not find the Qt platform plugin \"nosuch\" in \"\"", fatal },
            "Qt has no platform \"nosuch\" (it has offscreen, xcb, wayland) (QT_QPA_PLATFORM=nosuch);",
            "name one Qt has in QT_QPA_PLATFORM" },
        // A Wayland-only session without qt6-wayland: Qt tries Wayland
        // first, has no plugin for it, and finds no X display either.
        { "no Wayland plugin on a Wayland session", { .QtPlatform = "wayland;xcb", .WaylandDisplay = "wayland-0" },
            { "Could not find the Qt platform plugin \"wayland\" in \"\"", "could not connect to display ",
                loadFailed("xcb"), fatal },
            "Qt has no platform \"wayland\"", "install Debian's qt6-wayland" },
        { "no Wayland plugin, asked for by its EGL name", { .QtPlatform = "wayland-egl", .WaylandDisplay = "w" },
            { "Could not find the Qt platform plugin \"wayland-egl\" in \"\"", fatal },
            "Qt has no platform \"wayland-egl\"", "install Debian's qt6-wayland" },
        { "words Qt no longer uses", { .X11Display = ":0" }, { "something else went wrong" },
            "Qt could not start any platform;", "lets this user in" },
    };
    for (const auto& row : rows) {
        // Qt's words are passed in as plain strings, so the test itself starts no Qt application.
        const std::string message = PlatformFailureMessage(row.environment, row.said);
        EXPECT_NE(message.find(row.what), std::string::npos) << row.name << ": " << message;
        EXPECT_NE(message.find(row.remedy), std::string::npos) << row.name << ": " << message;
        EXPECT_NE(message.find("xvfb-run -a formsketch"), std::string::npos) << row.name << ": " << message;
        // This matters more here than above: copying the fatal text through unchanged would put a
        // newline before the end and fail the row.
        EXPECT_EQ(message.find('\n'), message.size() - 1) << row.name << ": " << message;
    }
}
