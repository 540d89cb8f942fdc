// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "bench/Quantile.h"
#include "bench/SpreadControls.h"
#include "tests/TestSupport.h"

#include "design/PlacementState.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The time from a pointer move to the band drawn on screen, as a user
// feels it: the X server's fake pointer (XTEST) moves with the button held,
// and the move ends when the server sees the window drawn into (DAMAGE).
// Our window and a bare Qt window that repaints the same outline take
// turns, at 0 and at 1,000 controls; run under scripts/xvfb-session.
//
//   bench_band_latency

namespace {

constexpr int Rounds = 25;
constexpr int Steps = 30;
constexpr int Controls = 1000;

double Now()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The least a window can do for a band: repaint the old and the new
// outline among as many plain buttons, and draw it dotted.
class BareBandWindow : public QWidget {
public:
    explicit BareBandWindow(int controls)
    {
        setGeometry(0, 0, 661, 360);
        for (int i = 0; i < controls; ++i)
            (new QPushButton(this))->setGeometry(SpreadBounds(i, size()));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_anchor = event->position().toPoint();
        m_band = QRect();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        Repaint(QRect(m_anchor, event->position().toPoint()).normalized());
    }
    void mouseReleaseEvent(QMouseEvent*) override { Repaint(QRect()); }
    void paintEvent(QPaintEvent*) override
    {
        if (m_band.isNull())
            return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(m_band.adjusted(0, 0, -1, -1));
    }

private:
    void Repaint(QRect band)
    {
        update(Outline(m_band));
        m_band = band;
        update(Outline(m_band));
    }
    QRegion Outline(QRect band) const
    {
        if (band.isNull())
            return {};
        return QRegion(band) - QRegion(band.adjusted(1, 1, -1, -1));
    }

    QPoint m_anchor;
    QRect m_band;
};

// Runs on the main thread and waits for it.
void OnMain(const std::function<void()>& call)
{
    QMetaObject::invokeMethod(qApp, call, Qt::BlockingQueuedConnection);
}

struct Side {
    QWidget* window;
    TForm1* form; // null for a bare window
    Window id;
    QPoint anchor; // on the screen
    Damage damage;
};

class Driver {
public:
    explicit Driver(Display* display)
        : m_display(display)
    {
        int errorBase = 0;
        if (!XDamageQueryExtension(display, &m_damageEvents, &errorBase))
            throw std::runtime_error("the server has no DAMAGE extension");
    }

    // The pointer-to-drawn time of each step, in milliseconds; false when a
    // step drew nothing.
    bool Drag(Side& side, std::vector<double>& latencies)
    {
        static std::int64_t walked = 0;
        XTestFakeMotionEvent(m_display, -1, side.anchor.x(), side.anchor.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XSync(m_display, False);
        Settle(side, 30);
        for (int step = 0; step < Steps; ++step) {
            const QPoint corner = side.anchor - BandArea.topLeft() + BandCorner(walked++) - QPoint(4, 4);
            XDamageSubtract(m_display, side.damage, None, None);
            const double start = Now();
            XTestFakeMotionEvent(m_display, -1, corner.x(), corner.y(), CurrentTime);
            XFlush(m_display);
            if (!WaitForDamage(side, 2000))
                return false;
            latencies.push_back(Now() - start);
            // The rest of the same frame, if it came in pieces.
            Settle(side, 3);
        }
        // Released in Use mode, which places nothing; the release erases
        // the band, and the drawing of that tells it was handled.
        if (side.form)
            OnMain([&] { SetMode(*side.form, dmUse); });
        XDamageSubtract(m_display, side.damage, None, None);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
        const bool erased = WaitForDamage(side, 2000);
        Settle(side, 10);
        if (side.form)
            OnMain([&] { SetMode(*side.form, dmEdit); });
        return erased;
    }

    static void SetMode(TForm1& form, int mode)
    {
        form.Rdg_Mode->SetItemIndex(mode);
        form.Rdg_ModeClick(form.Rdg_Mode);
    }

private:
    bool WaitForDamage(const Side& side, double milliseconds)
    {
        const double deadline = Now() + milliseconds;
        for (;;) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == m_damageEvents + XDamageNotify
                    && reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == side.id)
                    return true;
            }
            const double left = deadline - Now();
            if (left <= 0)
                return false;
            pollfd fd { ConnectionNumber(m_display), POLLIN, 0 };
            poll(&fd, 1, int(left) + 1);
        }
    }

    // Reads events until none has come for `quiet` milliseconds.
    void Settle(const Side& side, double quiet)
    {
        while (WaitForDamage(side, quiet))
            XDamageSubtract(m_display, side.damage, None, None);
        XDamageSubtract(m_display, side.damage, None, None);
    }

    Display* m_display;
    int m_damageEvents = 0;
};

std::unique_ptr<TForm1> FormWith(int controls)
{
    std::unique_ptr<TForm1> form = ShowNewForm1();
    form->Rdo_Button->SetChecked(true);
    for (int i = 0; i < controls; ++i) {
        const QRect bounds = SpreadBounds(i, form->size());
        form->FormMouseDown(form.get(), mbLeft, ssLeft, bounds.left(), bounds.top());
        form->FormMouseUp(form.get(), mbLeft, {}, bounds.right() + 1, bounds.bottom() + 1);
    }
    QCoreApplication::processEvents();
    return form;
}

} // namespace

int main(int, char** argv)
{
    int qtArgc = 1;
    TApplication application(qtArgc, argv);
    application.setApplicationName(QStringLiteral("formsketch"));

    // Four windows side by side, none overlapping another, so the pointer
    // is over the one measured.
    std::unique_ptr<TForm1> forms[2] = { FormWith(0), FormWith(Controls) };
    BareBandWindow bare0(0);
    BareBandWindow bare1000(Controls);
    QWidget* windows[4] = { forms[0].get(), forms[1].get(), &bare0, &bare1000 };
    for (int i = 0; i < 4; ++i) {
        windows[i]->move(QPoint(i % 2 * 680, i / 2 * 430));
        windows[i]->show();
        if (!QTest::qWaitForWindowExposed(windows[i])) {
            std::fprintf(stderr, "band_latency: a window was not exposed\n");
            return 2;
        }
    }
    QTest::qWait(200);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "band_latency: cannot open the display\n");
        return 2;
    }
    std::vector<Side> sides;
    for (int i = 0; i < 4; ++i) {
        const Window id = Window(windows[i]->winId());
        const QPoint anchor = windows[i]->mapToGlobal(BandArea.topLeft() + QPoint(4, 4));
        sides.push_back({ windows[i], i < 2 ? forms[i].get() : nullptr, id, anchor,
            XDamageCreate(display, id, XDamageReportNonEmpty) });
    }
    const qsizetype placedBefore = TForm1Inspector::ControlList(*forms[1]).Count();

    // Per round, each side's median step; the ratios pair ours with the
    // bare window of the same round.
    std::vector<double> medians[4];
    bool failed = false;
    std::thread driving([&] {
        try {
            Driver driver(display);
            std::vector<double> ignored;
            for (Side& side : sides)
                failed |= !driver.Drag(side, ignored);
            for (int round = 0; round < Rounds && !failed; ++round) {
                for (int turn = 0; turn < 4; ++turn) {
                    const int which = round % 2 ? 3 - turn : turn;
                    std::vector<double> latencies;
                    failed |= !driver.Drag(sides[which], latencies);
                    if (!latencies.empty())
                        medians[which].push_back(Quantile(latencies, 0.5));
                }
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "band_latency: %s\n", error.what());
            failed = true;
        }
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    application.exec();
    driving.join();
    XCloseDisplay(display);
    if (failed || medians[0].size() != Rounds) {
        std::fprintf(stderr, "band_latency: a move drew nothing on screen\n");
        return 2;
    }
    if (TForm1Inspector::ControlList(*forms[1]).Count() != placedBefore) {
        std::fprintf(stderr, "band_latency: a release placed a control\n");
        return 2;
    }

    for (int controls : { 0, Controls }) {
        const int ours = controls ? 1 : 0;
        std::vector<double> ratios;
        ratios.reserve(Rounds);
        for (int round = 0; round < Rounds; ++round)
            ratios.push_back(medians[ours][round] / medians[ours + 2][round]);
        const double ratio = Quantile(ratios, 0.5);
        std::printf("| Rubber band on screen: pointer move to outline drawn under Xvfb, %s placed / bare Qt window (median of %d paired rounds) | %.2f [%.2f–%.2f] (%.2f ms / %.2f ms) | ≤ 1.20 | %s |\n",
            controls ? "1,000" : "0", Rounds, ratio, Quantile(ratios, 0.25), Quantile(ratios, 0.75),
            Quantile(medians[ours], 0.5), Quantile(medians[ours + 2], 0.5), ratio <= 1.2 ? "yes" : "**no**");
    }
    return 0;
}
