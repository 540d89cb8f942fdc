// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "bench/OnScreenLayout.h"
#include "bench/Quantile.h"
#include "tests/TestSupport.h"

#include "design/PlacementState.h"
#include "platform/painting/FocusRectLayer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

std::int64_t AreaOf(const QRegion& region)
{
    std::int64_t area = 0;
    for (const QRect& rect : region)
        area += std::int64_t { rect.width() } * rect.height();
    return area;
}

void PlaceDirectly(TForm1& form, QRect bounds)
{
    form.FormMouseDown(&form, mbLeft, ssLeft, bounds.left(), bounds.top());
    form.FormMouseUp(&form, mbLeft, {}, bounds.left() + bounds.width(), bounds.top() + bounds.height());
}

std::unique_ptr<TForm1> NewFormWith(int controls)
{
    std::unique_ptr<TForm1> form = ShowNewForm1();
    form->Rdo_Button->SetChecked(true);
    for (int i = 0; i < controls; ++i)
        PlaceDirectly(*form, SpreadBounds(i, form->size()));
    QCoreApplication::processEvents();
    return form;
}

std::map<int, std::unique_ptr<TForm1>>& Forms()
{
    static std::map<int, std::unique_ptr<TForm1>> forms;
    return forms;
}

// One form per count, made once: ten thousand placements are too slow to
// repeat for every batch the library asks for.
TForm1& FormWith(int controls)
{
    std::unique_ptr<TForm1>& form = Forms()[controls];
    if (!form)
        form = NewFormWith(controls);
    return *form;
}

// Releases a press without placing a control: the mode is read at release.
void ReleaseWithoutPlacing(TForm1& form, QPoint at)
{
    const int mode = form.Rdg_Mode->ItemIndex();
    form.Rdg_Mode->SetItemIndex(dmUse);
    Release(&form, at);
    form.Rdg_Mode->SetItemIndex(mode);
}

// Sums the painted area of the watched widgets, in the form's pixels.
class PaintMeter : public QObject {
public:
    PaintMeter(TForm1* form, bool descendants)
        : m_form(form)
        , m_descendants(descendants)
    {
        qApp->installEventFilter(this);
    }
    ~PaintMeter() override { qApp->removeEventFilter(this); }

    // Area summed over events, overlaps counted each time.
    std::int64_t Summed() const { return m_summed; }
    int Events() const { return m_events; }
    // Area of the union since the last call.
    std::int64_t TakeUnion()
    {
        const std::int64_t area = AreaOf(m_union);
        m_union = QRegion();
        return area;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != m_form && !(m_descendants && m_form->isAncestorOf(widget)))
            return false;
        const QRegion& region = static_cast<QPaintEvent*>(event)->region();
        ++m_events;
        m_summed += AreaOf(region);
        m_union += region.translated(widget->mapTo(m_form, QPoint(0, 0)));
        return false;
    }

private:
    TForm1* m_form;
    bool m_descendants;
    std::int64_t m_summed = 0;
    int m_events = 0;
    QRegion m_union;
};

// The mode switch's plain Qt side: a window with as many bare buttons at
// the same places.
class BareSurface : public QWidget {
public:
    explicit BareSurface(int controls)
    {
        setGeometry(489, 193, 669, 387);
        for (int i = 0; i < controls; ++i) {
            m_placed.append(new QPushButton(this));
            m_placed.back()->setGeometry(SpreadBounds(i, size()));
        }
        show();
        if (!QTest::qWaitForWindowExposed(this))
            qFatal("bare window was not exposed");
    }

    const QList<QWidget*>& Placed() const { return m_placed; }

private:
    QList<QWidget*> m_placed;
};

std::map<int, std::unique_ptr<BareSurface>>& BareSurfaces()
{
    static std::map<int, std::unique_ptr<BareSurface>> surfaces;
    return surfaces;
}

BareSurface& BareSurfaceWith(int controls)
{
    std::unique_ptr<BareSurface>& surface = BareSurfaces()[controls];
    if (!surface)
        surface = std::make_unique<BareSurface>(controls);
    return *surface;
}

// Thread CPU time: what a preempted thread did not run is not counted.
double ThreadSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// One side of a figure: takes `steps` steps and returns the seconds they
// took, leaving out its own set-up (a press, a release, a fresh form).
using Side = std::function<double(int steps)>;

constexpr int Rounds = 31;

// Runs the sides one after the other, round after round, turning the order
// round every round, so a side's neighbours in time are the others; the
// ratio of two sides in one round then cancels what the machine was doing
// in that round. Returns each side's time per step, one entry per round.
std::vector<std::vector<double>> Alternate(benchmark::State& state, std::span<const Side> sides, int steps)
{
    // One untimed round: forms are made, caches warm.
    for (const Side& side : sides)
        side(steps);
    std::vector<std::vector<double>> times(sides.size());
    std::size_t round = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < sides.size(); ++i) {
            const std::size_t which = round % 2 ? sides.size() - 1 - i : i;
            times[which].push_back(sides[which](steps) / steps);
        }
        ++round;
    }
    return times;
}

std::vector<double> Ratios(const std::vector<double>& over, const std::vector<double>& under)
{
    std::vector<double> ratios(over.size());
    for (std::size_t i = 0; i < over.size(); ++i)
        ratios[i] = over[i] / under[i];
    return ratios;
}

// The median of the rounds' values, with the quartiles as its spread.
void Report(benchmark::State& state, const std::string& name, const std::vector<double>& perRound)
{
    state.counters[name] = Quantile(perRound, 0.5);
    state.counters[name + "_q1"] = Quantile(perRound, 0.25);
    state.counters[name + "_q3"] = Quantile(perRound, 0.75);
}

void ReportMicroseconds(benchmark::State& state, const std::string& name, const std::vector<double>& perRound)
{
    state.counters[name + "_us"] = Quantile(perRound, 0.5) * 1e6;
}

// A band drawn on a placed-controls form; sums the outlines it has to repaint.
void BandSteps(TForm1& form, int steps, std::int64_t& outlines)
{
    static std::int64_t walked = 0;
    const QSize surface = form.size();
    const QPoint anchor = BandArea.topLeft() + QPoint(4, 4);
    Press(&form, anchor);
    TRect last = FocusRect;
    for (int i = 0; i < steps; ++i) {
        Move(&form, BandCorner(walked++));
        QCoreApplication::sendPostedEvents();
        outlines += AreaOf(TFocusRectLayer::Outline(last, surface)) + AreaOf(TFocusRectLayer::Outline(FocusRect, surface));
        last = FocusRect;
    }
    ReleaseWithoutPlacing(form, QPoint(last.Right, last.Bottom));
}

// The area a band step repaints, against the outlines it has to: the
// time of a step is measured on screen (bench/onscreen_gestures.cpp).
void Band(benchmark::State& state)
{
    double worst = 0;
    double naive = 0;
    for (auto _ : state) {
        for (int controls : { 0, 100, 1000, 10000 }) {
            TForm1& form = FormWith(controls);
            PaintMeter meter(&form, false);
            std::int64_t outlines = 0;
            constexpr int Steps = 64;
            BandSteps(form, Steps, outlines);
            if (meter.Events() < Steps)
                state.SkipWithError("a move did not repaint");
            worst = std::max(worst, double(meter.Summed()) / double(outlines));
            const QSize surface = form.size();
            naive = double(std::int64_t { surface.width() } * surface.height() * Steps) / double(outlines);
        }
    }
    state.counters["painted_per_outline"] = worst;
    state.counters["naive_per_outline"] = naive;
}

double ModeSwitches(TForm1& form, int steps)
{
    int mode = form.Rdg_Mode->ItemIndex();
    const double start = ThreadSeconds();
    for (int i = 0; i < steps; ++i) {
        mode = mode == dmEdit ? dmUse : dmEdit;
        form.Rdg_Mode->SetItemIndex(mode);
        form.Rdg_ModeClick(form.Rdg_Mode);
    }
    const double spent = ThreadSeconds() - start;
    if (mode != dmEdit) {
        form.Rdg_Mode->SetItemIndex(dmEdit);
        form.Rdg_ModeClick(form.Rdg_Mode);
    }
    return spent;
}

// The same walk done with plain Qt calls on bare buttons: Edit mode
// installs a filter on each, Use mode removes it and resets the cursor.
double BareModeSwitches(BareSurface& surface, int steps)
{
    static QObject filter;
    static std::map<BareSurface*, bool> inUse;
    bool& use = inUse[&surface];
    const double start = ThreadSeconds();
    for (int i = 0; i < steps; ++i) {
        use = !use;
        for (QWidget* widget : surface.Placed()) {
            if (use) {
                widget->removeEventFilter(&filter);
                widget->unsetCursor();
            } else {
                widget->installEventFilter(&filter);
            }
        }
    }
    return ThreadSeconds() - start;
}

std::vector<double> PerControl(std::vector<double> times, int controls)
{
    for (double& time : times)
        time /= controls;
    return times;
}

void ModeSwitch(benchmark::State& state)
{
    const std::vector<Side> sides {
        [](int steps) { return ModeSwitches(FormWith(100), steps); },
        [](int steps) { return ModeSwitches(FormWith(1000), steps); },
        [](int steps) { return ModeSwitches(FormWith(10000), steps); },
        [](int steps) { return BareModeSwitches(BareSurfaceWith(100), steps); },
        [](int steps) { return BareModeSwitches(BareSurfaceWith(10000), steps); },
    };
    const auto times = Alternate(state, sides, 16);
    const std::vector<double> oursGrowth = Ratios(PerControl(times[2], 10000), PerControl(times[0], 100));
    const std::vector<double> bareGrowth = Ratios(PerControl(times[4], 10000), PerControl(times[3], 100));
    Report(state, "ours_per_control_10000_per_100", oursGrowth);
    Report(state, "bare_per_control_10000_per_100", bareGrowth);
    Report(state, "growth_ours_per_bare", Ratios(oursGrowth, bareGrowth));
    int side = 0;
    for (const char* name : { "switch_100", "switch_1000", "switch_10000", "bare_switch_100", "bare_switch_10000" })
        ReportMicroseconds(state, name, times[side++]);
}

std::map<TForm1*, TControl*>& GestureTargets()
{
    static std::map<TForm1*, TControl*> targets;
    return targets;
}

TControl* GestureTarget(TForm1& form)
{
    TControl*& target = GestureTargets()[&form];
    if (!target) {
        form.Rdo_Button->SetChecked(true);
        PlaceDirectly(form, GestureBounds);
        target = PlacedControl(form, TForm1Inspector::ControlList(form).Count() - 1);
        QCoreApplication::processEvents();
    }
    return target;
}

struct GripArea {
    std::int64_t painted = 0;
    std::int64_t allowed = 0;
    int paints = 0;
};

// One gesture per call: every step is a real move delivered while the
// gesture's own loop runs, and what it repaints is summed against the
// bounds it has to. Fails the benchmark when no gesture ran or it did not
// end where it began.
void GripSteps(benchmark::State& state, TForm1& form, QPoint grip, int steps, GripArea& area)
{
    static std::int64_t walked = 0;
    TControl* target = GestureTarget(form);
    const QRect original = target->Handle()->geometry();
    const QPoint start = target->Handle()->mapTo(&form, grip);
    std::unique_ptr<PaintMeter> meter;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        meter = std::make_unique<PaintMeter>(&form, true);
        for (int i = 0; i < steps; ++i, ++walked) {
            const QRect before = target->Handle()->geometry();
            Move(&form, start + QPoint(int(walked % 7) * 3 - 9, int(walked % 5) * 3 - 6));
            // The steps run from a posted call, where processEvents leaves
            // the repaint request posted; deliver it as the real loop would.
            QCoreApplication::sendPostedEvents();
            area.painted += meter->TakeUnion();
            area.allowed += AreaOf(QRegion(before) | QRegion(target->Handle()->geometry()));
        }
        area.paints += meter->Events();
        meter.reset();
        Release(&form, start);
    });
    Press(&form, start);
    if (!ran)
        state.SkipWithError("the press started no gesture");
    else if (target->Handle()->geometry() != original)
        state.SkipWithError("the gesture did not end where it began");
}

void Grip(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& [name, grip] : { std::pair { "move", MoveGrip }, std::pair { "resize", ResizeGrip } }) {
            double worst = 0;
            for (int controls : { 0, 10000 }) {
                GripArea area;
                constexpr int Steps = 64;
                GripSteps(state, FormWith(controls), grip, Steps, area);
                if (area.paints < Steps)
                    state.SkipWithError("a step did not repaint");
                worst = std::max(worst, double(area.painted) / double(area.allowed));
            }
            state.counters[std::string(name) + "_painted_per_bounds"] = worst;
        }
    }
}

void Register()
{
    // Areas: one pass each sees every repaint.
    benchmark::RegisterBenchmark("Band", Band)->Iterations(1);
    benchmark::RegisterBenchmark("ModeSwitch", ModeSwitch)->Iterations(Rounds);
    benchmark::RegisterBenchmark("Grip", Grip)->Iterations(1);
}

// Keeps each benchmark's counters.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::map<std::string, double>> counters;
    std::vector<std::string> errors;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.error_occurred)
                errors.push_back(name + ": " + run.error_message);
            for (const auto& [key, counter] : run.counters)
                counters[name][key] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

struct Row {
    std::string figure;
    std::string measured;
    std::string goal;
    bool met;
};

std::string Format(const char* format, auto... values)
{
    char text[320];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

using Counters = std::map<std::string, double>;

// "1.05 [0.98–1.10]": the median of the rounds' ratios and its quartiles.
std::string Paired(Counters& c, const std::string& name)
{
    return Format("%.2f [%.2f–%.2f]", c[name], c[name + "_q1"], c[name + "_q3"]);
}

Row RatioRow(Counters& c, const std::string& figure, const std::string& name, const std::string& detail, double goal)
{
    return { figure, Paired(c, name) + " " + detail, Format("≤ %.2f", goal), c[name] <= goal };
}

std::vector<Row> Figures(std::map<std::string, Counters>& m)
{
    std::vector<Row> rows;
    Counters& band = m["Band"];
    rows.push_back({ "Rubber band: repainted area / old + new outline pixels (worst count)",
        Format("%.2f (naive whole client area: %.1f)", band["painted_per_outline"], band["naive_per_outline"]), "≤ 1.50",
        band["painted_per_outline"] <= 1.5 });

    Counters& mode = m["ModeSwitch"];
    rows.push_back(RatioRow(mode, "Mode switch: growth of the per-control cost, 100 → 10,000 controls, ours / bare Qt's walk",
        "growth_ours_per_bare",
        Format("(ours %s: 100: %.1f ns, 1,000: %.1f ns, 10,000: %.1f ns per control; bare %s: 100: %.1f ns, 10,000: %.1f ns)",
            Paired(mode, "ours_per_control_10000_per_100").c_str(), mode["switch_100_us"] * 10, mode["switch_1000_us"],
            mode["switch_10000_us"] / 10, Paired(mode, "bare_per_control_10000_per_100").c_str(),
            mode["bare_switch_100_us"] * 10, mode["bare_switch_10000_us"] / 10),
        1.3));
    rows.push_back({ "Mode switch: whole switch at 10,000 controls", Format("%.2f ms", mode["switch_10000_us"] / 1000),
        "≤ 16.7 ms", mode["switch_10000_us"] <= 16700 });

    Counters& grip = m["Grip"];
    for (const auto& [kind, title] : { std::pair { "move", "Move" }, std::pair { "resize", "Resize" } }) {
        const std::string k = kind;
        const double worst = grip[k + "_painted_per_bounds"];
        rows.push_back({ Format("%s: repainted area per step / old ∪ new bounds", title), Format("%.2f", worst), "≤ 1.00", worst <= 1.0 });
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    TApplication application(qtArgc, argv);
    application.setApplicationName(QStringLiteral("formsketch"));

    Register();
    Collector collector;
    collector.SetOutputStream(&std::cerr);
    collector.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    Forms().clear();
    BareSurfaces().clear();

    for (const std::string& error : collector.errors)
        std::cerr << "bench: " << error << '\n';
    if (!collector.errors.empty())
        return 2;
    for (const Row& row : Figures(collector.counters))
        std::cout << "| " << row.figure << " | " << row.measured << " | " << row.goal << " | " << (row.met ? "yes" : "**no**") << " |\n";
    return 0;
}
