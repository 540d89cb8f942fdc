// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "tests/TestSupport.h"

#include "design/PlacementState.h"
#include "platform/FocusRectLayer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The band and the gesture need floor of their own: a press on a control
// would start a grip instead of a band, and anything under the moving
// outline repaints with it, whatever the count of the rest.
const QRect BandArea(10, 72, 250, 170);
const QRect GestureArea(290, 72, 170, 170);
const QRect KeepFree = BandArea.united(GestureArea).adjusted(-4, -4, 4, 4);
constexpr int SurfaceTop = 62;

std::int64_t AreaOf(const QRegion& region)
{
    std::int64_t area = 0;
    for (const QRect& rect : region)
        area += std::int64_t { rect.width() } * rect.height();
    return area;
}

// Small controls strewn deterministically over the surface outside the free areas.
QRect SpreadBounds(int index, QSize surface)
{
    std::uint32_t state = 2654435761u * std::uint32_t(index + 1);
    for (;;) {
        state = state * 1664525u + 1013904223u;
        const int x = int((state >> 8) % std::uint32_t(surface.width() - 30));
        state = state * 1664525u + 1013904223u;
        const int y = SurfaceTop + int((state >> 8) % std::uint32_t(surface.height() - SurfaceTop - 16));
        const QRect bounds(x, y, 28, 14);
        if (!bounds.intersects(KeepFree))
            return bounds;
    }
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

void RubberBand(benchmark::State& state)
{
    TForm1& form = FormWith(int(state.range(0)));
    const QSize surface = form.size();
    const QPoint anchor = BandArea.topLeft() + QPoint(4, 4);
    Press(&form, anchor);
    PaintMeter meter(&form, false);
    TRect last = FocusRect;
    std::int64_t outlines = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        // The corner walks a lattice, so every step changes the band.
        const QPoint corner(BandArea.left() + 120 + int(steps % 13) * 9, BandArea.top() + 80 + int(steps % 11) * 7);
        Move(&form, corner);
        QCoreApplication::sendPostedEvents();
        outlines += AreaOf(TFocusRectLayer::Outline(last, surface)) + AreaOf(TFocusRectLayer::Outline(FocusRect, surface));
        last = FocusRect;
        ++steps;
    }
    const double paintsPerStep = double(meter.Events()) / double(steps);
    if (paintsPerStep < 0.99)
        state.SkipWithError("a move did not repaint");
    state.counters["painted_per_outline"] = double(meter.Summed()) / double(outlines);
    state.counters["naive_per_outline"] = double(std::int64_t { surface.width() } * surface.height() * steps) / double(outlines);
    state.counters["paints_per_step"] = paintsPerStep;
    ReleaseWithoutPlacing(form, last.Right != 0 ? QPoint(last.Right, last.Bottom) : anchor);
}

// Qt's own limit for the same work: a plain window with as many bare
// buttons at the same places, doing the least any design could on a move:
// repaint the old and the new outline, or move one child.
class BareSurface : public QWidget {
public:
    explicit BareSurface(int controls)
    {
        setGeometry(489, 193, 669, 387);
        setMouseTracking(true);
        for (int i = 0; i < controls; ++i)
            (new QPushButton(this))->setGeometry(SpreadBounds(i, size()));
        m_target = new QPushButton(this);
        m_target->setGeometry(QRect(GestureArea.center() - QPoint(40, 20), QSize(80, 40)));
        show();
        if (!QTest::qWaitForWindowExposed(this))
            qFatal("bare window was not exposed");
    }

    bool movesTarget = false;
    QPushButton* Target() const { return m_target; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_anchor = event->position().toPoint();
        m_band = { m_anchor.x(), m_anchor.y(), m_anchor.x(), m_anchor.y() };
        m_origin = m_target->geometry();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        if (movesTarget) {
            m_target->setGeometry(m_origin.translated(at - m_anchor));
            return;
        }
        update(TFocusRectLayer::Outline(m_band, size()));
        m_band = { m_anchor.x(), m_anchor.y(), at.x(), at.y() };
        update(TFocusRectLayer::Outline(m_band, size()));
    }

private:
    QPushButton* m_target = nullptr;
    QPoint m_anchor;
    TRect m_band;
    QRect m_origin;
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

void BareSteps(benchmark::State& state, bool movesTarget)
{
    BareSurface& surface = BareSurfaceWith(int(state.range(0)));
    surface.movesTarget = movesTarget;
    const QPoint anchor = movesTarget ? GestureArea.topLeft() + QPoint(4, 4) : BandArea.topLeft() + QPoint(4, 4);
    Press(&surface, anchor);
    std::int64_t steps = 0;
    for (auto _ : state) {
        const QPoint corner = movesTarget
            ? anchor + QPoint(int(steps % 7) * 3 - 9, int(steps % 5) * 3 - 6)
            : QPoint(BandArea.left() + 120 + int(steps % 13) * 9, BandArea.top() + 80 + int(steps % 11) * 7);
        Move(&surface, corner);
        QCoreApplication::sendPostedEvents();
        ++steps;
    }
    Release(&surface, anchor);
}

void BareBand(benchmark::State& state)
{
    BareSteps(state, false);
}

void BareChildMove(benchmark::State& state)
{
    BareSteps(state, true);
}

void ModeSwitch(benchmark::State& state)
{
    TForm1& form = FormWith(int(state.range(0)));
    int mode = form.Rdg_Mode->ItemIndex();
    for (auto _ : state) {
        mode = mode == dmEdit ? dmUse : dmEdit;
        form.Rdg_Mode->SetItemIndex(mode);
        form.Rdg_ModeClick(form.Rdg_Mode);
    }
    if (mode != dmEdit) {
        form.Rdg_Mode->SetItemIndex(dmEdit);
        form.Rdg_ModeClick(form.Rdg_Mode);
    }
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
        PlaceDirectly(form, QRect(GestureArea.center() - QPoint(40, 20), QSize(80, 40)));
        target = PlacedControl(form, TForm1Inspector::ControlList(form).Count() - 1);
        QCoreApplication::processEvents();
    }
    return target;
}

// One gesture for the whole batch: every step is a real move delivered
// while the gesture's own loop runs.
void GripSteps(benchmark::State& state, QPoint grip)
{
    TForm1& form = FormWith(int(state.range(0)));
    TControl* target = GestureTarget(form);
    const QRect original = target->Handle()->geometry();
    const QPoint start = target->Handle()->mapTo(&form, grip);
    PaintMeter meter(&form, true);
    std::int64_t painted = 0;
    std::int64_t allowed = 0;
    std::int64_t steps = 0;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        meter.TakeUnion();
        for (auto _ : state) {
            const QRect before = target->Handle()->geometry();
            Move(&form, start + QPoint(int(steps % 7) * 3 - 9, int(steps % 5) * 3 - 6));
            // The batch runs from a posted call, where processEvents leaves
            // the repaint request posted; deliver it as the real loop would.
            QCoreApplication::sendPostedEvents();
            const QRect after = target->Handle()->geometry();
            painted += meter.TakeUnion();
            allowed += AreaOf(QRegion(before) | QRegion(after));
            ++steps;
        }
        Release(&form, start);
    });
    Press(&form, start);
    if (!ran) {
        state.SkipWithError("the press started no gesture");
        return;
    }
    if (target->Handle()->geometry() != original)
        state.SkipWithError("the gesture did not end where it began");
    const double paintsPerStep = double(meter.Events()) / double(steps);
    if (paintsPerStep < 0.99)
        state.SkipWithError("a step did not repaint");
    state.counters["painted_per_bounds"] = double(painted) / double(allowed);
    state.counters["paints_per_step"] = paintsPerStep;
}

void GripMove(benchmark::State& state)
{
    GripSteps(state, QPoint(40, 20));
}

void GripResize(benchmark::State& state)
{
    GripSteps(state, QPoint(78, 38));
}

QRect PlacementBounds(int index, QSize surface)
{
    const QRect spot = SpreadBounds(index + 50000, surface);
    return QRect(spot.topLeft(), QSize(60, 22));
}

// The tenth placement on a fresh form each time; the ten-thousandth on one kept form.
std::unique_ptr<TForm1> PlacementForm(int controls, TForm1*& form)
{
    if (controls > 100) {
        form = &FormWith(controls);
        return nullptr;
    }
    std::unique_ptr<TForm1> fresh = NewFormWith(controls);
    form = fresh.get();
    return fresh;
}

void Placement(benchmark::State& state)
{
    TForm1* form = nullptr;
    const std::unique_ptr<TForm1> owned = PlacementForm(int(state.range(0)), form);
    form->Rdo_Button->SetChecked(true);
    int index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QRect bounds = PlacementBounds(index++, form->size());
        form->FormMouseDown(form, mbLeft, ssLeft, bounds.left(), bounds.top());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        form->FormMouseUp(form, mbLeft, {}, bounds.left() + bounds.width(), bounds.top() + bounds.height());
        QCoreApplication::processEvents();
    }
}

void BarePlacement(benchmark::State& state)
{
    TForm1* form = nullptr;
    const std::unique_ptr<TForm1> owned = PlacementForm(int(state.range(0)), form);
    int index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QRect bounds = PlacementBounds(index++, form->size());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        auto* button = new QPushButton(form);
        button->setGeometry(bounds);
        button->show();
        QCoreApplication::processEvents();
    }
}

constexpr int Repeats = 5;

void Register()
{
    benchmark::RegisterBenchmark("RubberBand", RubberBand)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000)->MinTime(0.2)->Repetitions(Repeats);
    benchmark::RegisterBenchmark("BareBand", BareBand)->Arg(0)->Arg(10000)->MinTime(0.2)->Repetitions(Repeats);
    benchmark::RegisterBenchmark("BareChildMove", BareChildMove)->Arg(0)->Arg(10000)->MinTime(0.2)->Repetitions(Repeats);
    benchmark::RegisterBenchmark("ModeSwitch", ModeSwitch)->Arg(100)->Arg(1000)->Arg(10000)->MinTime(0.2)->Repetitions(Repeats);
    benchmark::RegisterBenchmark("GripMove", GripMove)->Arg(0)->Arg(10000)->MinTime(0.2)->Repetitions(Repeats);
    benchmark::RegisterBenchmark("GripResize", GripResize)->Arg(0)->Arg(10000)->MinTime(0.2)->Repetitions(Repeats);
    // Interleaved, so drift in the machine hits both sides alike.
    for (int controls : { 10, 10000 }) {
        benchmark::RegisterBenchmark("Placement", Placement)->Arg(controls)->Iterations(40)->Repetitions(15);
        benchmark::RegisterBenchmark("BarePlacement", BarePlacement)->Arg(controls)->Iterations(40)->Repetitions(15);
    }
}

struct Measured {
    double cpuMicroseconds = 0;
    std::map<std::string, double> counters;
};

// Keeps the median of each benchmark's repetitions.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Measured> medians;
    std::vector<std::string> errors;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            if (run.error_occurred)
                errors.push_back(name + ": " + run.error_message);
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            Measured& measured = medians[name];
            measured.cpuMicroseconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            for (const auto& [key, counter] : run.counters)
                measured.counters[key] = counter.value;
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
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::vector<Row> Figures(std::map<std::string, Measured>& m)
{
    const auto time = [&](const char* name) { return m[name].cpuMicroseconds; };
    std::vector<Row> rows;

    const double band0 = time("RubberBand/0");
    const double band10k = time("RubberBand/10000");
    rows.push_back({ "Rubber band: one move with repaint, 10,000 controls / 0",
        Format("%.2f (0: %.1f µs, 100: %.1f, 1,000: %.1f, 10,000: %.1f)", band10k / band0, band0,
            time("RubberBand/100"), time("RubberBand/1000"), band10k),
        "≤ 1.20", band10k / band0 <= 1.2 });
    const double bareBand10k = time("BareBand/10000");
    rows.push_back({ "Rubber band at 10,000 controls / Qt's own limit (bare window, same children, same repaint)",
        Format("%.2f (%.1f µs / %.1f µs; bare Qt's own 10,000 / 0: %.2f)", band10k / bareBand10k, band10k, bareBand10k,
            bareBand10k / time("BareBand/0")),
        "≤ 1.20", band10k / bareBand10k <= 1.2 });
    double worstArea = 0;
    for (const char* name : { "RubberBand/0", "RubberBand/100", "RubberBand/1000", "RubberBand/10000" })
        worstArea = std::max(worstArea, m[name].counters["painted_per_outline"]);
    rows.push_back({ "Rubber band: repainted area / old + new outline pixels (worst count)",
        Format("%.2f (naive whole client area: %.1f)", worstArea, m["RubberBand/0"].counters["naive_per_outline"]),
        "≤ 1.50", worstArea <= 1.5 });

    const double perControl100 = time("ModeSwitch/100") / 100;
    const double perControl10k = time("ModeSwitch/10000") / 10000;
    rows.push_back({ "Mode switch: per-control cost, 10,000 controls / 100",
        Format("%.2f (100: %.1f ns, 1,000: %.1f ns, 10,000: %.1f ns per control)", perControl10k / perControl100,
            perControl100 * 1000, time("ModeSwitch/1000"), perControl10k * 1000),
        "≤ 1.30", perControl10k / perControl100 <= 1.3 });
    rows.push_back({ "Mode switch: whole switch at 10,000 controls",
        Format("%.2f ms", time("ModeSwitch/10000") / 1000), "≤ 16.7 ms", time("ModeSwitch/10000") <= 16700 });

    const double place10 = time("Placement/10");
    const double bare10 = time("BarePlacement/10");
    const double place10k = time("Placement/10000");
    const double bare10k = time("BarePlacement/10000");
    rows.push_back({ "Placement: one placing release / bare QPushButton (10 placed)",
        Format("%.2f (%.1f µs / %.1f µs)", place10 / bare10, place10, bare10), "≤ 1.30", place10 / bare10 <= 1.3 });
    const double growth = place10k / place10;
    const double bareGrowth = bare10k / bare10;
    rows.push_back({ "Placement: growth 10th → 10,000th, ours / bare Qt's",
        Format("%.2f (ours %.2f×: %.1f µs; bare %.2f×: %.1f µs)", growth / bareGrowth, growth, place10k, bareGrowth, bare10k),
        "≤ 1.00", growth <= bareGrowth });

    for (const char* kind : { "GripMove", "GripResize" }) {
        const double at0 = time((std::string(kind) + "/0").c_str());
        const double at10k = time((std::string(kind) + "/10000").c_str());
        rows.push_back({ Format("%s: one pointer step in the gesture, 10,000 others / 0", kind == std::string("GripMove") ? "Move" : "Resize"),
            Format("%.2f (%.1f µs / %.1f µs)", at10k / at0, at10k, at0), "≤ 1.20", at10k / at0 <= 1.2 });
        const double bare10k = time("BareChildMove/10000");
        rows.push_back({ Format("%s at 10,000 others / Qt's own limit (moving a bare child among as many)", kind == std::string("GripMove") ? "Move" : "Resize"),
            Format("%.2f (%.1f µs / %.1f µs; bare Qt's own 10,000 / 0: %.2f)", at10k / bare10k, at10k, bare10k,
                bare10k / time("BareChildMove/0")),
            "≤ 1.20", at10k / bare10k <= 1.2 });
        double worst = 0;
        for (const char* count : { "/0", "/10000" })
            worst = std::max(worst, m[std::string(kind) + count].counters["painted_per_bounds"]);
        rows.push_back({ Format("%s: repainted area per step / old ∪ new bounds", kind == std::string("GripMove") ? "Move" : "Resize"),
            Format("%.2f", worst), "≤ 1.00", worst <= 1.0 });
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
    for (const Row& row : Figures(collector.medians))
        std::cout << "| " << row.figure << " | " << row.measured << " | " << row.goal << " | " << (row.met ? "yes" : "**no**") << " |\n";
    return 0;
}
