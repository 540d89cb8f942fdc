// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "bench/Quantile.h"
#include "bench/SpreadControls.h"
#include "tests/TestSupport.h"

#include "app/TForm1.h"
#include "platform/controls/TControl.h"
#include "platform/painting/TCanvas.h"
#include "platform/windowing/WindowServices.h"

#include <QApplication>

#include <time.h>

#include <cstdio>
#include <vector>

// What a move step costs with the moved control opaque to Qt and without,
// for each kind of control, among more and more placed buttons on the
// offscreen platform: opaque, Qt carries the control's pixels and paints
// only what the move uncovers, but first walks every sibling for one that
// overlaps the old or the new place. The count where the two cost the same
// is where SizeMoveGesture.cpp stops making a moved control opaque.
//
//   bench_opaque_move [ROUNDS]

namespace {

constexpr int Counts[] = { 0, 1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000 };
constexpr int Steps = 50;
const QRect Moved(290, 72, 80, 40);

double ThreadMicroseconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// The CPU time of one step, averaged over a block of steps out and back
// along the diagonal, each painted before the next, with the focus frame
// standing on the control as it does while a grip holds it.
double StepMicroseconds(TControl* control, bool opaque)
{
    QWidget* widget = control->Handle();
    TCanvas canvas;
    canvas.SetHandle(GetDC(widget));
    const TRect frame = control->ClientRect();
    canvas.DrawFocusRect(frame);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    QCoreApplication::processEvents();
    const double start = ThreadMicroseconds();
    for (int step = 1; step <= Steps; ++step) {
        const int offset = 3 * (step <= Steps / 2 ? step : Steps - step);
        control->SetBounds(Moved.x() + offset, Moved.y() + offset, Moved.width(), Moved.height());
        QCoreApplication::processEvents();
    }
    const double spent = ThreadMicroseconds() - start;

    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    canvas.DrawFocusRect(frame);
    ReleaseDC(widget, canvas.Handle());
    return spent / Steps;
}

} // namespace

int main(int argc, char** argv)
{
    // Under scripts/xvfb-session, which sets the platform, on the X server;
    // else offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);

    std::printf("| Moved control | Other controls | Opaque, µs a step | Not opaque, µs a step | Opaque / not (median [quartiles] of %d rounds) |\n",
        rounds);
    std::printf("|---|---|---|---|---|\n");
    for (const char* key : { "TButton", "TListView", "TMemo", "TGroupBox" }) {
        for (int count : Counts) {
            std::unique_ptr<TForm1> form = ShowNewForm1();
            form->Rdo_Button->SetChecked(true);
            for (int i = 0; i < count; ++i) {
                const QRect bounds = SpreadBounds(i, form->size());
                form->FormMouseDown(form.get(), mbLeft, ssLeft, bounds.left(), bounds.top());
                form->FormMouseUp(form.get(), mbLeft, {}, bounds.left() + bounds.width(), bounds.top() + bounds.height());
            }
            TControl* control = PlaceControl(*form, key, Moved);
            std::vector<double> opaque;
            std::vector<double> plain;
            std::vector<double> ratios;
            for (int round = -1; round < rounds; ++round) {
                // The order turns round every round.
                const bool opaqueFirst = round % 2 == 0;
                const double first = StepMicroseconds(control, opaqueFirst);
                const double second = StepMicroseconds(control, !opaqueFirst);
                if (round < 0)
                    continue;
                opaque.push_back(opaqueFirst ? first : second);
                plain.push_back(opaqueFirst ? second : first);
                ratios.push_back(opaque.back() / plain.back());
            }
            std::printf("| %s | %d | %.1f | %.1f | %.2f [%.2f–%.2f] |\n", key, count, Quantile(opaque, 0.5), Quantile(plain, 0.5),
                Quantile(ratios, 0.5), Quantile(ratios, 0.25), Quantile(ratios, 0.75));
            std::fflush(stdout);
        }
    }
    return 0;
}
