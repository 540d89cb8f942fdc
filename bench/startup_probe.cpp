// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "bench/Quantile.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Starts a program and the baseline in turn, timing from just before exec
// to the server's MapNotify of the first top-level window and on to the
// first drawing into it (its first frame on screen), and reading the
// child's peak resident size once it has settled.
//
//   startup_probe ROUNDS PROGRAM BASELINE BASELINE-NAME [--for-scale]
//
// With --for-scale the baseline is not a floor the program can reach (an
// empty window never loads the font the captions need), so its rows show
// the ratio with no goal.

namespace {

double Now()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Sample {
    double mapMilliseconds;
    double drawMilliseconds;
    long maxRssKilobytes;
};

int damageEventBase = 0;

// Waits up to `milliseconds` for a MapNotify of a root child, or with a
// window given, for the first damage to it; false on timeout.
bool WaitFor(Display* display, double milliseconds, Window* mapped, Window drawn = None)
{
    const double deadline = Now() + milliseconds;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (!drawn && event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) {
                *mapped = event.xmap.window;
                return true;
            }
            if (drawn && event.type == damageEventBase + XDamageNotify
                && reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == drawn)
                return true;
        }
        const double left = deadline - Now();
        if (left <= 0)
            return false;
        pollfd fd { ConnectionNumber(display), POLLIN, 0 };
        poll(&fd, 1, int(left) + 1);
    }
}

void Drain(Display* display, double milliseconds)
{
    const double until = Now() + milliseconds;
    while (Now() < until) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        pollfd fd { ConnectionNumber(display), POLLIN, 0 };
        poll(&fd, 1, 10);
    }
}

// Reads events until none has come for `quiet` milliseconds; returns the
// time of the last damage to `window`.
double LastDamage(Display* display, Window window, double quiet)
{
    double last = Now();
    double until = last + quiet;
    while (Now() < until) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEventBase + XDamageNotify
                && reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == window) {
                last = Now();
                until = last + quiet;
            }
        }
        pollfd fd { ConnectionNumber(display), POLLIN, 0 };
        poll(&fd, 1, 10);
    }
    return last;
}

bool Measure(Display* display, const char* program, Sample& sample)
{
    Drain(display, 50);
    const double start = Now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Window window = None;
    bool mapped = WaitFor(display, 20000, &window);
    sample.mapMilliseconds = Now() - start;
    if (mapped) {
        // The client paints only once the server has told it the window
        // is exposed, which it does after this MapNotify: nothing drawn
        // before the damage object exists goes unseen.
        // Freed by the server with the window.
        XDamageCreate(display, window, XDamageReportRawRectangles);
        mapped = WaitFor(display, 20000, &window, window);
        // The server's own fill of the background comes first; the frame
        // is complete at the last drawing before the window goes quiet.
        sample.drawMilliseconds = LastDamage(display, window, 400) - start;
    }
    // Let it paint and settle (above), so the peak covers a window that is up.
    kill(child, SIGTERM);
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    sample.maxRssKilobytes = usage.ru_maxrss;
    if (!mapped)
        std::fprintf(stderr, "startup_probe: %s mapped or drew no window\n", program);
    return mapped;
}

std::string Milliseconds(const std::vector<double> (&times)[2])
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms / %.1f ms", Quantile(times[0], 0.5), Quantile(times[1], 0.5));
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const bool forScale = argc == 6 && std::string(argv[5]) == "--for-scale";
    if (argc != 5 && !forScale) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM BASELINE BASELINE-NAME [--for-scale]\n", argv[0]);
        return 2;
    }
    const char* baselineName = argv[4];
    const int rounds = std::max(1, std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "startup_probe: the server has no DAMAGE extension\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::vector<double> mapTimes[2];
    std::vector<double> drawTimes[2];
    std::vector<double> peaks[2];
    // Each round runs both back to back; the ratio of a round cancels what
    // the machine was doing at that moment, and the median of the ratios
    // is the figure, with the quartiles as its spread.
    std::vector<double> timeRatios;
    std::vector<double> drawRatios;
    std::vector<double> peakRatios;
    const char* programs[2] = { argv[2], argv[3] };
    // One untimed start of each warms the page cache and the font cache.
    for (const char* program : programs) {
        Sample ignored {};
        if (!Measure(display, program, ignored))
            return 2;
    }
    for (int round = 0; round < rounds; ++round) {
        // Whichever starts second starts while the first is being torn
        // down, so the order turns round every round.
        for (int turn = 0; turn < 2; ++turn) {
            const int which = round % 2 ? 1 - turn : turn;
            Sample sample {};
            if (!Measure(display, programs[which], sample))
                return 2;
            mapTimes[which].push_back(sample.mapMilliseconds);
            drawTimes[which].push_back(sample.drawMilliseconds);
            peaks[which].push_back(double(sample.maxRssKilobytes));
        }
        timeRatios.push_back(mapTimes[0].back() / mapTimes[1].back());
        drawRatios.push_back(drawTimes[0].back() / drawTimes[1].back());
        peakRatios.push_back(peaks[0].back() / peaks[1].back());
    }
    XCloseDisplay(display);

    const auto row = [&](const char* figure, const std::vector<double>& ratios, const std::string& detail, double goal) {
        const double ratio = Quantile(ratios, 0.5);
        std::printf("| Start-up: %s / %s (median of %d paired rounds) | %.2f [%.2f–%.2f] (%s) | ", figure, baselineName,
            rounds, ratio, Quantile(ratios, 0.25), Quantile(ratios, 0.75), detail.c_str());
        if (forScale)
            std::printf("for scale | — |\n");
        else
            std::printf("≤ %.2f | %s |\n", goal, ratio <= goal ? "yes" : "**no**");
    };
    row("exec to first map under Xvfb", timeRatios, Milliseconds(mapTimes), 1.15);
    row("exec to first frame drawn under Xvfb", drawRatios, Milliseconds(drawTimes), 1.15);
    char peak[64];
    std::snprintf(peak, sizeof peak, "%.1f MiB / %.1f MiB", Quantile(peaks[0], 0.5) / 1024, Quantile(peaks[1], 0.5) / 1024);
    row("peak memory", peakRatios, peak, 1.05);
    return 0;
}
