// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "bench/OnScreenLayout.h"
#include "bench/Quantile.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

// The drag steps and placing releases of the real program against a plain
// Qt program, seen from outside as a user sees them: the X server's fake
// pointer (XTEST) moves or lets go, and a step ends when the drawing the
// server reports (DAMAGE) covers the control's new place, the band's new
// outline or the new control. The programs run at once, each block of
// one beside the same block of the others, the order turned round every
// round, at 0, 1,000 and 10,000 controls. The controls are placed as a
// user places them, by dragging each one out on the surface, in
// formsketch and in the plain program alike; a second plain program makes
// its buttons all in one go, for the densest layout, which the drag steps'
// goals are set against. Run under
// scripts/xvfb-session.
//
//   bench_onscreen_gestures ROUNDS PROGRAM PLAIN

namespace {

constexpr int Steps = 50;
constexpr int Counts[] = { 0, 1000, 10000 };
// Client points on formsketch's strip: the palette's push button and the
// two items of the mode selector.
const QPoint PaletteButton(206, 24);
const QPoint EditItem(24, 35);
const QPoint UseItem(24, 48);

double Now()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The CPU time of every thread of a process so far, in microseconds: Qt
// reads the X connection on a thread of its own.
double CpuMicroseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        throw std::runtime_error("cannot read " + tasks);
    double nanoseconds = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double running = 0;
        if (stat >> running)
            nanoseconds += running;
    }
    closedir(dir);
    return nanoseconds / 1e3;
}

// The pixels a step has to have drawn; each damage rectangle crosses off
// what it covers.
class Coverage {
public:
    static Coverage Filled(QRect rect) { return Coverage(rect, false); }
    static Coverage Outline(QRect rect) { return Coverage(rect, true); }

    void Add(QRect damaged)
    {
        const QRect hit = damaged & m_box;
        for (int y = hit.top(); y <= hit.bottom(); ++y) {
            for (int x = hit.left(); x <= hit.right(); ++x) {
                char& wanted = m_wanted[std::size_t((y - m_box.top()) * m_box.width() + x - m_box.left())];
                m_left -= wanted;
                wanted = 0;
            }
        }
    }
    bool Complete() const { return m_left == 0; }

private:
    Coverage(QRect box, bool outlineOnly)
        : m_box(box)
        , m_wanted(std::size_t(box.width() * box.height()), 0)
    {
        const QRect inside = box.adjusted(1, 1, -1, -1);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (outlineOnly && inside.contains(x, y))
                    continue;
                m_wanted[std::size_t((y - box.top()) * box.width() + x - box.left())] = 1;
                ++m_left;
            }
        }
    }

    QRect m_box;
    std::vector<char> m_wanted;
    int m_left = 0;
};

struct Side {
    std::string name;
    pid_t pid = 0;
    Window window = None;
    QPoint origin; // of the client area on the screen
    QSize size;
    bool formsketch = false;
};

enum class Gesture { Move,
    Resize,
    Band,
    Place };

struct Block {
    double latency; // median of the steps, ms
    double cpu; // per step, µs
};

class Driver {
public:
    Driver()
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            throw std::runtime_error("cannot open the display");
        int errorBase = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvents, &errorBase))
            throw std::runtime_error("the server has no DAMAGE extension");
        int eventBase = 0;
        int major = 0;
        int minor = 0;
        if (!XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor))
            throw std::runtime_error("the server has no XTEST extension");
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~Driver()
    {
        for (pid_t pid : m_running)
            kill(pid, SIGTERM);
        XCloseDisplay(m_display);
    }

    // Starts a program and waits until its first window is mapped and drawn.
    Side Start(const std::string& name, const std::vector<std::string>& command, bool formsketch)
    {
        Side side;
        side.name = name;
        side.formsketch = formsketch;
        side.pid = fork();
        if (side.pid < 0)
            throw std::runtime_error("cannot fork");
        if (side.pid == 0) {
            std::vector<char*> args;
            args.reserve(command.size() + 1);
            for (const std::string& arg : command)
                args.push_back(const_cast<char*>(arg.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        m_running.push_back(side.pid);
        const double deadline = Now() + 30000;
        while (side.window == None) {
            XEvent event;
            if (!Next(event, deadline))
                throw std::runtime_error(name + " mapped no window");
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(m_display) && !event.xmap.override_redirect)
                side.window = event.xmap.window;
        }
        // Freed by the server with the window.
        XDamageCreate(m_display, side.window, XDamageReportRawRectangles);
        XWindowAttributes attributes {};
        XGetWindowAttributes(m_display, side.window, &attributes);
        int x = 0;
        int y = 0;
        Window child = None;
        XTranslateCoordinates(m_display, side.window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        side.origin = QPoint(x, y);
        side.size = QSize(attributes.width, attributes.height);
        Settle(side, 300);
        return side;
    }

    void Stop(const Side& side)
    {
        kill(side.pid, SIGTERM);
        waitpid(side.pid, nullptr, 0);
        std::erase(m_running, side.pid);
    }

    // Drags every control out as a user would, each from its top-left
    // corner to one past its bottom-right corner, and waits for each to be
    // drawn before the next.
    void Place(const Side& side, const std::vector<QRect>& placed)
    {
        if (side.formsketch) {
            Click(side, PaletteButton);
            Settle(side, 100);
        }
        for (const QRect& bounds : placed) {
            Pointer(side, bounds.topLeft());
            Button(true);
            Pointer(side, bounds.bottomRight() + QPoint(1, 1));
            Coverage drawn = Coverage::Filled(bounds);
            Button(false);
            if (!WaitFor(side, drawn, 5000))
                throw std::runtime_error(side.name + " drew no control where one was placed");
        }
        Settle(side, 100);
    }

    void SetMode(const Side& side, QPoint item)
    {
        if (!side.formsketch)
            return;
        Click(side, item);
        Settle(side, 100);
    }

    // One press, `Steps` measured pointer steps and the release; or for a
    // placement, a row of placing releases, each timed alone.
    std::optional<Block> Run(const Side& side, Gesture gesture, int block)
    {
        if (gesture == Gesture::Place)
            return Placements(side, block);
        const bool band = gesture == Gesture::Band;
        const int pixels = gesture == Gesture::Resize ? 2 : 3;
        const QPoint press = band ? BandArea.topLeft() + QPoint(4, 4)
                                  : GestureBounds.topLeft() + (gesture == Gesture::Move ? MoveGrip : ResizeGrip);
        // The band starts stretched, so every step draws a whole outline.
        const QPoint from = band ? press + QPoint(120, 80) : press;
        Pointer(side, press);
        Settle(side, 20);
        Button(true);
        Settle(side, 30);
        Pointer(side, from);
        Settle(side, 20);

        std::vector<double> latencies;
        const double cpuBefore = CpuMicroseconds(side.pid);
        for (int step = 1; step <= Steps; ++step) {
            // Out and back along the diagonal, so the control stays in its free area.
            const int phase = step % 24;
            const int travel = (phase <= 12 ? phase : 24 - phase) * pixels;
            const QPoint at = from + QPoint(travel, travel);
            Coverage drawn = band ? Coverage::Outline(QRect(press, at - QPoint(1, 1)))
                                  : Coverage::Filled(gesture == Gesture::Move
                                            ? GestureBounds.translated(travel, travel)
                                            : QRect(GestureBounds.topLeft(), GestureBounds.size() + QSize(travel, travel)));
            const double start = Now();
            Pointer(side, at);
            if (!WaitFor(side, drawn, 5000))
                return std::nullopt;
            latencies.push_back(Now() - start);
            // The rest of the same frame, if it came in pieces.
            Settle(side, 3);
        }
        const double cpu = (CpuMicroseconds(side.pid) - cpuBefore) / Steps;

        Pointer(side, from);
        Settle(side, 20);
        Pointer(side, press);
        Settle(side, 20);
        Button(false);
        Settle(side, 30);
        return Block { Quantile(latencies, 0.5), cpu };
    }

private:
    std::optional<Block> Placements(const Side& side, int block)
    {
        std::vector<double> latencies;
        double cpu = 0;
        for (int index = 0; index < PlacementsPerBlock; ++index) {
            const QRect spot = PlacementSpot(block, index);
            Pointer(side, spot.topLeft());
            Settle(side, 10);
            Button(true);
            Settle(side, 10);
            Pointer(side, spot.bottomRight() + QPoint(1, 1));
            Settle(side, 10);
            Coverage drawn = Coverage::Filled(spot);
            const double cpuBefore = CpuMicroseconds(side.pid);
            const double start = Now();
            Button(false);
            if (!WaitFor(side, drawn, 5000))
                return std::nullopt;
            latencies.push_back(Now() - start);
            Settle(side, 3);
            cpu += CpuMicroseconds(side.pid) - cpuBefore;
        }
        return Block { Quantile(latencies, 0.5), cpu / PlacementsPerBlock };
    }

    void Pointer(const Side& side, QPoint client)
    {
        const QPoint at = side.origin + client;
        XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
        XFlush(m_display);
    }
    void Button(bool down)
    {
        XTestFakeButtonEvent(m_display, 1, down, CurrentTime);
        XFlush(m_display);
    }
    void Click(const Side& side, QPoint client)
    {
        Pointer(side, client);
        Settle(side, 20);
        Button(true);
        Button(false);
    }

    bool Next(XEvent& event, double deadline)
    {
        while (!XPending(m_display)) {
            const double left = deadline - Now();
            if (left <= 0)
                return false;
            pollfd fd { ConnectionNumber(m_display), POLLIN, 0 };
            poll(&fd, 1, int(left) + 1);
        }
        XNextEvent(m_display, &event);
        return true;
    }

    // The next drawing into the side's window, within `milliseconds`.
    bool NextDamage(const Side& side, double deadline, QRect& area)
    {
        XEvent event;
        while (Next(event, deadline)) {
            if (event.type != m_damageEvents + XDamageNotify)
                continue;
            const auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
            if (notify->drawable != side.window)
                continue;
            area = QRect(notify->area.x, notify->area.y, notify->area.width, notify->area.height);
            return true;
        }
        return false;
    }

    bool WaitFor(const Side& side, Coverage& drawn, double milliseconds)
    {
        const double deadline = Now() + milliseconds;
        QRect area;
        while (!drawn.Complete()) {
            if (!NextDamage(side, deadline, area))
                return false;
            drawn.Add(area);
        }
        return true;
    }

    // Reads events until none has come for `quiet` milliseconds.
    void Settle(const Side& side, double quiet)
    {
        QRect area;
        while (NextDamage(side, Now() + quiet, area)) {
        }
    }

    Display* m_display;
    int m_damageEvents = 0;
    // Stopped with the driver if a run fails half-way.
    std::vector<pid_t> m_running;
};

// formsketch, the plain program with its buttons placed as formsketch's
// are, the same with all made in one go, and the placed one with each of
// two pieces of formsketch's behaviour: five windows side by side,
// formsketch where it puts itself, the others clear of it.
constexpr int Sides = 5;
constexpr int Formsketch = 0;
constexpr int Placed = 1;
constexpr int AllAtOnce = 2;
constexpr int WithFocusFrame = 3;
constexpr int WithFilter = 4;
const std::array<QPoint, Sides - 1> PlainPlaces { QPoint(1180, 0), QPoint(0, 600), QPoint(680, 600), QPoint(1360, 600) };
const std::array<const char*, Sides - 1> PlainOptions { "", "--all-at-once", "--focus-frame", "--input-filter" };
const std::array<const char*, Sides> SideNames { "formsketch", "plain Qt, placed one at a time", "plain Qt, densest layout: all made in one go",
    "plain Qt with a dotted focus frame on the control", "plain Qt with a filter on every button" };

// Each figure: a side over another, with a goal or for scale. The drag
// steps are held against the layout made in one go, the least a Qt
// program pays for a step among its children; a placing release, which
// only a program that places its controls one at a time has to make,
// against the plain program that places them so.
struct Comparison {
    int over;
    int under;
    bool goalForSteps;
    bool goalForPlacing;
};
constexpr std::array<Comparison, 5> Comparisons { { { Formsketch, AllAtOnce, true, false }, { Formsketch, Placed, false, true },
    { Placed, AllAtOnce, false, false }, { WithFocusFrame, Placed, false, false }, { WithFilter, Placed, false, false } } };

struct Ratios {
    std::vector<double> latency;
    std::vector<double> cpu;
};

std::string Figure(const std::vector<double>& ratios, double over, double under, const char* unit)
{
    char text[160];
    std::snprintf(text, sizeof text, "%.2f [%.2f–%.2f] (%.2f %s / %.2f %s)", Quantile(ratios, 0.5), Quantile(ratios, 0.25),
        Quantile(ratios, 0.75), over, unit, under, unit);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM PLAIN\n", argv[0]);
        return 2;
    }
    // Each round places a row of controls in the band's area.
    const int rounds = std::clamp(std::atoi(argv[1]), 1, PlacementRows - 1);
    const std::string program = argv[2];
    const std::string plain = argv[3];
    // The placements come last: they leave controls in the band's area.
    const std::array<Gesture, 4> gestures { Gesture::Move, Gesture::Resize, Gesture::Band, Gesture::Place };
    const std::array<const char*, 4> gestureNames { "move step", "resize step", "band step", "placing release" };
    try {
        Driver driver;
        for (int count : Counts) {
            std::array<Side, Sides> sides;
            sides[Formsketch] = driver.Start(SideNames[Formsketch], { program }, true);
            std::vector<QRect> placed = PlacedInOrder(count, sides[Formsketch].size);
            placed.push_back(GestureBounds);
            for (int i = 0; i < Sides; ++i) {
                if (i != Formsketch) {
                    std::vector<std::string> command { plain, std::to_string(count), std::to_string(PlainPlaces[i - 1].x()),
                        std::to_string(PlainPlaces[i - 1].y()), std::to_string(sides[Formsketch].size.width()),
                        std::to_string(sides[Formsketch].size.height()) };
                    if (*PlainOptions[i - 1])
                        command.push_back(PlainOptions[i - 1]);
                    sides[i] = driver.Start(SideNames[i], command, false);
                }
                if (i == AllAtOnce)
                    continue;
                const double placing = Now();
                driver.Place(sides[i], placed);
                std::fprintf(stderr, "onscreen_gestures: %s: %d controls placed in %.1f s\n", SideNames[i], count,
                    (Now() - placing) / 1e3);
            }

            for (std::size_t g = 0; g < gestures.size(); ++g) {
                // The band is released in Use mode, where a release places nothing.
                if (gestures[g] == Gesture::Band)
                    driver.SetMode(sides[0], UseItem);
                std::array<std::vector<Block>, Sides> blocks;
                for (int round = -1; round < rounds; ++round) {
                    for (int turn = 0; turn < Sides; ++turn) {
                        const int which = round % 2 ? Sides - 1 - turn : turn;
                        const std::optional<Block> block = driver.Run(sides[which], gestures[g], round + 1);
                        if (!block)
                            throw std::runtime_error(
                                std::string(SideNames[which]) + ": a " + gestureNames[g] + " drew nothing where it should");
                        // The first round warms the caches and is not counted.
                        if (round >= 0)
                            blocks[which].push_back(*block);
                    }
                }
                if (gestures[g] == Gesture::Band)
                    driver.SetMode(sides[0], EditItem);

                const auto ratios = [&](int over, int under) {
                    Ratios r;
                    for (int round = 0; round < rounds; ++round) {
                        r.latency.push_back(blocks[over][round].latency / blocks[under][round].latency);
                        r.cpu.push_back(blocks[over][round].cpu / blocks[under][round].cpu);
                    }
                    return r;
                };
                const auto median = [&](int side, double Block::* field) {
                    std::vector<double> values;
                    for (const Block& block : blocks[side])
                        values.push_back(block.*field);
                    return Quantile(values, 0.5);
                };
                char where[96];
                std::snprintf(where, sizeof where, "On screen: a %s among %s controls", gestureNames[g],
                    count == 10000 ? "10,000" : count == 1000 ? "1,000"
                                                              : "0");
                const double limit = count == 10000 && gestures[g] != Gesture::Place ? 1.20 : 1.15;
                for (const Comparison& comparison : Comparisons) {
                    const int over = comparison.over;
                    const int under = comparison.under;
                    // The focus frame is drawn only on a gripped control.
                    if (over == WithFocusFrame && (gestures[g] == Gesture::Band || gestures[g] == Gesture::Place))
                        continue;
                    const bool goal = gestures[g] == Gesture::Place ? comparison.goalForPlacing : comparison.goalForSteps;
                    const Ratios r = ratios(over, under);
                    const std::string latency = Figure(r.latency, median(over, &Block::latency), median(under, &Block::latency), "ms");
                    const std::string cpu = Figure(r.cpu, median(over, &Block::cpu), median(under, &Block::cpu), "µs");
                    for (const auto& [what, figure, value] :
                        { std::tuple { "latency", latency, Quantile(r.latency, 0.5) }, std::tuple { "CPU", cpu, Quantile(r.cpu, 0.5) } }) {
                        std::printf("| %s, %s, %s / %s (median of %d paired rounds) | %s | ", where, what, SideNames[over], SideNames[under],
                            rounds, figure.c_str());
                        if (goal)
                            std::printf("≤ %.2f | %s |\n", limit, value <= limit ? "yes" : "**no**");
                        else
                            std::printf("for scale | — |\n");
                    }
                }
                std::fflush(stdout);
            }
            for (const Side& side : sides)
                driver.Stop(side);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "onscreen_gestures: %s\n", error.what());
        return 2;
    }
    return 0;
}
