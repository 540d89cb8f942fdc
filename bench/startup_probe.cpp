// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include <X11/Xlib.h>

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
// to the server's MapNotify of the first top-level window, and reading the
// child's peak resident size once it has settled.
//
//   startup_probe ROUNDS PROGRAM BASELINE

namespace {

double Now()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Sample {
    double mapMilliseconds;
    long maxRssKilobytes;
};

// Waits up to `milliseconds` for a MapNotify of a root child; false on timeout.
bool WaitForMap(Display* display, double milliseconds)
{
    const double deadline = Now() + milliseconds;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display))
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
    const bool mapped = WaitForMap(display, 20000);
    sample.mapMilliseconds = Now() - start;
    // Lets it paint and settle, so the peak covers a window that is up.
    Drain(display, 400);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    sample.maxRssKilobytes = usage.ru_maxrss;
    if (!mapped)
        std::fprintf(stderr, "startup_probe: %s mapped no window\n", program);
    return mapped;
}

template <typename T>
double Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM BASELINE BASELINE-NAME\n", argv[0]);
        return 2;
    }
    const char* baselineName = argv[4];
    const int rounds = std::max(1, std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::vector<double> mapTimes[2];
    std::vector<long> peaks[2];
    // Each round runs both back to back; the ratio of a round cancels what
    // the machine was doing at that moment, and the median of the ratios
    // is the figure.
    std::vector<double> timeRatios;
    const char* programs[2] = { argv[2], argv[3] };
    // One untimed start of each warms the page cache and the font cache.
    for (const char* program : programs) {
        Sample ignored {};
        if (!Measure(display, program, ignored))
            return 2;
    }
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            Sample sample {};
            if (!Measure(display, programs[which], sample))
                return 2;
            mapTimes[which].push_back(sample.mapMilliseconds);
            peaks[which].push_back(sample.maxRssKilobytes);
        }
        timeRatios.push_back(mapTimes[0].back() / mapTimes[1].back());
    }
    XCloseDisplay(display);

    const double time = Median(mapTimes[0]);
    const double baseTime = Median(mapTimes[1]);
    const double peak = Median(peaks[0]) / 1024;
    const double basePeak = Median(peaks[1]) / 1024;
    const double timeRatio = Median(timeRatios);
    std::printf("| Start-up: exec to first map under Xvfb / %s (median of %d paired rounds) | %.2f (%.1f ms / %.1f ms) | ≤ 1.15 | %s |\n",
        baselineName, rounds, timeRatio, time, baseTime, timeRatio <= 1.15 ? "yes" : "**no**");
    std::printf("| Start-up: peak memory / %s (median of %d) | %.2f (%.1f MiB / %.1f MiB) | ≤ 1.10 | %s |\n",
        baselineName, rounds, peak / basePeak, peak, basePeak, peak / basePeak <= 1.10 ? "yes" : "**no**");
    return 0;
}
