// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "bench/Quantile.h"
#include "bench/SpreadControls.h"
#include "tests/TestSupport.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// What a placed control costs in memory: the peak resident size of a
// fresh process with a count of controls on the main window, less that of
// one with none, against the same for as many bare Qt widgets of the same
// classes made with the main window as their parent.
//
//   bench_control_memory              runs the rounds and prints the rows
//   bench_control_memory ours|bare N  one process: N controls, then exits

extern char** environ;

namespace {

constexpr std::array<const char*, 4> Kinds { "TButton", "TListView", "TMemo", "TGroupBox" };
constexpr int Rounds = 7;

void PlaceOurs(TForm1& form, int count)
{
    for (int i = 0; i < count; ++i) {
        const char* key = Kinds[std::size_t(i) % Kinds.size()];
        PaletteButtonOf(form, KindOf(key))->SetChecked(true);
        const QRect bounds = SpreadBounds(i, form.size());
        form.FormMouseDown(&form, mbLeft, ssLeft, bounds.left(), bounds.top());
        form.FormMouseUp(&form, mbLeft, {}, bounds.left() + bounds.width(), bounds.top() + bounds.height());
    }
}

// The Qt classes of the four kinds, each as the kind shows it.
QWidget* NewBare(int index, QWidget* parent)
{
    switch (index % 4) {
    case 0:
        return new QPushButton(parent);
    case 1: {
        auto* list = new QListWidget(parent);
        list->setViewMode(QListView::IconMode);
        return list;
    }
    case 2:
        return new QPlainTextEdit(parent);
    default:
        return new QGroupBox(parent);
    }
}

void PlaceBare(TForm1& form, int count)
{
    for (int i = 0; i < count; ++i) {
        QWidget* widget = NewBare(i, &form);
        widget->setGeometry(SpreadBounds(i, form.size()));
        widget->show();
    }
}

int RunOneSide(int argc, char** argv, bool ours, int count)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("formsketch"));
    std::unique_ptr<TForm1> form = ShowNewForm1();
    QCoreApplication::processEvents();
    if (ours)
        PlaceOurs(*form, count);
    else
        PlaceBare(*form, count);
    // Shown, polished and painted, as on screen.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    form->repaint();
    return 0;
}

struct Sample {
    double peakKilobytes;
};

bool Measure(const char* self, const char* side, int count, Sample& sample)
{
    const std::string countText = std::to_string(count);
    char* const args[] = { const_cast<char*>(self), const_cast<char*>(side), const_cast<char*>(countText.c_str()), nullptr };
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, args, environ) != 0)
        return false;
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    sample.peakKilobytes = double(usage.ru_maxrss);
    return true;
}

int RunRounds(const char* self)
{
    constexpr std::array<int, 2> Counts { 1000, 10000 };
    // Per count: each round's ratio, and each side's growth of the peak.
    struct Figure {
        std::vector<double> ratios, ours, bare;
    };
    std::array<Figure, Counts.size()> figures;
    for (int round = -1; round < Rounds; ++round) {
        // The first round warms the page cache and is not counted; the
        // order of the sides turns round every round.
        Sample none {};
        if (!Measure(self, "ours", 0, none))
            return 2;
        for (std::size_t c = 0; c < Counts.size(); ++c) {
            Sample sides[2] {};
            for (int turn = 0; turn < 2; ++turn) {
                const int which = round % 2 ? 1 - turn : turn;
                if (!Measure(self, which == 0 ? "ours" : "bare", Counts[c], sides[which]))
                    return 2;
            }
            if (round < 0)
                continue;
            Figure& figure = figures[c];
            figure.ours.push_back(sides[0].peakKilobytes - none.peakKilobytes);
            figure.bare.push_back(sides[1].peakKilobytes - none.peakKilobytes);
            figure.ratios.push_back(figure.ours.back() / figure.bare.back());
        }
    }
    for (std::size_t c = 0; c < Counts.size(); ++c) {
        const Figure& f = figures[c];
        const double ratio = Quantile(f.ratios, 0.5);
        std::printf("| Memory: peak with %s placed controls (the four kinds in turn) less with none / as many bare Qt widgets of "
                    "the same classes made with their parent (median of %d paired rounds) | %.2f [%.2f–%.2f] (%.1f MiB / %.1f MiB) "
                    "| ≤ 1.10 | %s |\n",
            Counts[c] == 1000 ? "1,000" : "10,000", Rounds, ratio, Quantile(f.ratios, 0.25), Quantile(f.ratios, 0.75),
            Quantile(f.ours, 0.5) / 1024, Quantile(f.bare, 0.5) / 1024, ratio <= 1.10 ? "yes" : "**no**");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 1)
        return RunRounds("/proc/self/exe");
    if (argc == 3 && (std::strcmp(argv[1], "ours") == 0 || std::strcmp(argv[1], "bare") == 0)) {
        int qtArgc = 1;
        return RunOneSide(qtArgc, argv, std::strcmp(argv[1], "ours") == 0, std::atoi(argv[2]));
    }
    std::fprintf(stderr, "usage: %s [ours|bare COUNT]\n", argv[0]);
    return 2;
}
