// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "TestSupport.h"

#include "design/PlacementState.h"
#include "platform/windowing/WindowServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

// Qt adds the window's screen position to every local position in plain int
// arithmetic and takes differences of such sums, so a local position must
// stay far enough inside the int range for all of that to fit.
constexpr int Extreme = (1 << 30) - 4096;

constexpr std::uint64_t DefaultSeed = 20260218;
constexpr long DefaultEvents = 20000;
// Events are made one at a time, each handled before the next, unless
// bursts are asked for.
constexpr long DefaultBurst = 0;
// An event takes milliseconds, under the sanitizers on a loaded machine
// at most a few seconds (a fresh form waits up to five to be active).
constexpr std::chrono::seconds StallLimit(60);

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qgetenv(name).toULongLong(&ok, 0);
    return ok ? value : fallback;
}

const ControlKind* KindOfObject(QObject* object)
{
    const auto* control = dynamic_cast<const TControl*>(object);
    return control ? KindOfControl(control) : nullptr;
}

const char* KeyOf(QObject* object)
{
    const ControlKind* kind = KindOfObject(object);
    return kind ? kind->Key : "?";
}

// Notes every control given the form as parent, in that order: the
// placements the registry must hold. A control waits in the form, hidden,
// from the moment it is made, so what shows it was given its parent is
// its first show there, where Qt polishes it and tells the form.
class PlacementWatch : public QObject {
public:
    QList<QPointer<QObject>> placed;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (dynamic_cast<TControl*>(child))
                placed.append(child);
        }
        return false;
    }
};

// Ends a run that has stopped making events, which in a soak no timeout of
// Qt Test's would: it names the seed and the event the run stopped at. It
// watches from a thread of its own, since a stalled run may never return
// to an event loop.
class StallWatch {
public:
    StallWatch(std::uint64_t seed, long longestBurst)
        : m_seed(seed)
        , m_longestBurst(longestBurst)
        , m_thread([this] { Watch(); })
    {
    }

    ~StallWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_stop.notify_one();
        m_thread.join();
    }

    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    void Made(long event)
    {
        m_event.store(event);
        m_made.fetch_add(1);
    }

private:
    void Watch()
    {
        std::unique_lock lock(m_mutex);
        std::uint64_t seen = m_made.load();
        auto since = std::chrono::steady_clock::now();
        while (!m_stop.wait_for(lock, std::chrono::seconds(1), [this] { return m_stopping; })) {
            const auto now = std::chrono::steady_clock::now();
            if (const std::uint64_t made = m_made.load(); made != seen) {
                seen = made;
                since = now;
            } else if (now - since >= StallLimit) {
                const long event = m_event.load();
                std::fprintf(stderr,
                    "FAIL: seed %llu, event %ld: no event made for %lld s, the run cannot go on; replay with "
                    "FORMSKETCH_RANDOM_SEED=%llu FORMSKETCH_RANDOM_BURST=%ld FORMSKETCH_RANDOM_EVENTS=%ld\n",
                    static_cast<unsigned long long>(m_seed), event, static_cast<long long>(StallLimit.count()),
                    static_cast<unsigned long long>(m_seed), m_longestBurst, event + 1);
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    const std::uint64_t m_seed;
    const long m_longestBurst;
    std::atomic<long> m_event { 0 };
    std::atomic<std::uint64_t> m_made { 0 };
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::thread m_thread;
};

class RandomRun {
public:
    RandomRun(std::uint64_t seed, long longestBurst)
        : m_rng(seed)
        , m_longestBurst(longestBurst)
        , m_stall(seed, longestBurst)
    {
    }

    // The first broken invariant, or an empty string; or what the run failed
    // to do, when it ran through without doing it.
    QString Run(long events);

private:
    int Below(int n) { return int(m_rng() % std::uint64_t(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    void NewForm();
    void UseOnce();
    QWindow* Window() { return m_form->windowHandle(); }
    QPoint AnyPosition();
    QPoint OnControl();
    Qt::MouseButton AnyButton();
    Qt::KeyboardModifiers AnyModifiers();

    void Step();
    void Act(const QString& action);
    void Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    void Release(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    void Click(QPoint at);
    void TypeInLoop(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void ClickIndicator(QAbstractButton* item);

    void WatchNestedLoops(std::size_t depth);
    void InsideNestedLoop(std::size_t depth);
    QString Broken(bool topLevel);
    void Check(bool topLevel);

    std::mt19937_64 m_rng;
    long m_longestBurst;
    StallWatch m_stall;
    std::unique_ptr<TForm1> m_form;
    PlacementWatch m_watch;
    Qt::MouseButtons m_held;
    QPoint m_pointer;
    // One timer for each depth: Qt does not fire a timer again while its
    // callback runs, so a loop opened from inside a callback (a message
    // box from a click in a burst) needs a timer of its own to end it.
    std::vector<std::unique_ptr<QTimer>> m_nested;
    // The loop level at which each depth began to watch.
    std::vector<int> m_nestedLevel;
    long m_event = 0;
    long m_events = 0;
    int m_loopDepth = 0;
    int m_boxes = 0;
    int m_gestureTurns = 0;
    int m_keySteps = 0;
    int m_keyPlacements = 0;
    int m_bursts = 0;
    int m_modeSwitches = 0;
    bool m_inBurst = false;
    long m_placements = 0;
    QString m_failure;
    QString m_action;
    QStringList m_recent;
};

void RandomRun::NewForm()
{
    if (m_form) {
        for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton }) {
            if (m_held & button)
                Release(m_pointer, button);
        }
    }
    m_placements += m_watch.placed.size();
    m_form.reset();
    m_watch.placed.clear();
    m_form = ShowNewForm1();
    m_form->installEventFilter(&m_watch);
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        qFatal("main window did not become active");
    UseOnce();
}

// Random input seldom reaches Use mode with every button up and a push
// button in the clear, so a run could end having shown no box at all. Each
// fresh form is therefore used once as a user would first use it: a push
// button placed, Use mode, a click that must show one box, Edit mode again.
void RandomRun::UseOnce()
{
    const auto kind = std::find_if(ControlKinds.begin(), ControlKinds.end(), [](const ControlKind& k) { return k.AnswersClick; });
    ClickIndicator(PaletteButtonOf(*m_form, *kind));
    const QPoint from(20, 100), to(90, 130);
    Press(from, Qt::LeftButton);
    QTest::mouseMove(Window(), to);
    Release(to, Qt::LeftButton);
    if (m_watch.placed.isEmpty()) {
        m_failure = QStringLiteral("a drag on a fresh form with the push button selected placed nothing");
        return;
    }
    const int modeBefore = m_form->Rdg_Mode->ItemIndex();
    ClickIndicator(m_form->Rdg_Mode->Item(dmUse));
    if (m_form->Rdg_Mode->ItemIndex() == dmUse && modeBefore != dmUse)
        ++m_modeSwitches;
    const int boxesBefore = m_boxes;
    Click((from + to) / 2);
    if (m_boxes != boxesBefore + 1)
        m_failure = QStringLiteral("a click on a fresh push button in Use mode showed %1 boxes, want 1").arg(m_boxes - boxesBefore);
    ClickIndicator(m_form->Rdg_Mode->Item(dmEdit));
    if (m_form->Rdg_Mode->ItemIndex() == dmEdit)
        ++m_modeSwitches;
    else if (m_failure.isEmpty())
        m_failure = QStringLiteral("the mode selector's Edit item did not take a click");
}

QPoint RandomRun::AnyPosition()
{
    const int w = m_form->width();
    const int h = m_form->height();
    const int edgeX[] = { -1, 0, 1, w - 1, w, w + 1 };
    const int edgeY[] = { -1, 0, 1, h - 1, h, h + 1 };
    const int extremes[] = { -Extreme, -Extreme + 1, -65536, 65535, Extreme - 1, Extreme };
    switch (Below(10)) {
    case 0:
        return { edgeX[Below(6)], Below(h) };
    case 1:
        return { Below(w), edgeY[Below(6)] };
    case 2:
        return { Below(5000) - 2000, Below(5000) - 2000 };
    case 3:
        return { extremes[Below(6)], Chance(50) ? extremes[Below(6)] : Below(h) };
    case 4:
        return OnControl();
    default:
        return { Below(w), Below(h) };
    }
}

// A point on one of the placed controls, borders and corners included.
QPoint RandomRun::OnControl()
{
    if (m_watch.placed.isEmpty())
        return { Below(m_form->width()), Below(m_form->height()) };
    auto* widget = static_cast<QWidget*>(m_watch.placed.at(Below(int(m_watch.placed.size()))).data());
    const QRect r = widget->geometry();
    const int x = Chance(40) ? (Chance(50) ? Below(6) : r.width() - 1 - Below(6)) : Below(qMax(1, r.width()));
    const int y = Chance(40) ? (Chance(50) ? Below(6) : r.height() - 1 - Below(6)) : Below(qMax(1, r.height()));
    return r.topLeft() + QPoint(x, y);
}

Qt::MouseButton RandomRun::AnyButton()
{
    const Qt::MouseButton buttons[] = { Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton };
    return buttons[Below(7)];
}

Qt::KeyboardModifiers RandomRun::AnyModifiers()
{
    if (Chance(80))
        return {};
    const Qt::KeyboardModifier modifiers[] = { Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier };
    return modifiers[Below(3)];
}

void RandomRun::Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    m_held |= button;
    m_pointer = at;
    QTest::mousePress(Window(), button, modifiers, at);
}

void RandomRun::Release(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    m_held &= ~Qt::MouseButtons(button);
    m_pointer = at;
    QTest::mouseRelease(Window(), button, modifiers, at);
}

void RandomRun::Click(QPoint at)
{
    if (m_held & Qt::LeftButton)
        Release(m_pointer, Qt::LeftButton);
    m_pointer = at;
    QTest::mouseClick(Window(), Qt::LeftButton, {}, at);
}

// A key inside a loop: the keys' loop takes it wherever the focus is, the
// pointer's ignores all but Escape. Counts the steps the keys took there.
void RandomRun::TypeInLoop(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Act(QStringLiteral("key %1").arg(QKeySequence(key | modifiers).toString()));
    const QWidget* focused = QApplication::focusWidget();
    const QRect focusedBefore = focused ? focused->geometry() : QRect();
    const TRect bandBefore = FocusRect;
    QTest::keyClick(m_form.get(), key, modifiers);
    if (!(FocusRect == bandBefore) || (focused && focused == QApplication::focusWidget() && focused->geometry() != focusedBefore))
        ++m_keySteps;
}

void RandomRun::ClickIndicator(QAbstractButton* item)
{
    Click(item->mapTo(m_form.get(), QPoint(Below(14) + 1, item->height() / 2)));
}

// Notes each event as it is made, with what it found, so that a failure
// lists the events before it in the order they came, those made inside a
// move, a resize or the keys' loop among them.
void RandomRun::Act(const QString& action)
{
    m_action = action;
    m_recent.append(QStringLiteral("%1: %2%3 (held %4, bands %5)")
            .arg(m_event)
            .arg(QStringLiteral("  ").repeated(m_loopDepth), action)
            .arg(int(m_held))
            .arg(FocusRectsOn(*m_form->Canvas()).size()));
    if (m_recent.size() > 40)
        m_recent.removeFirst();
}

void RandomRun::Step()
{
    m_stall.Made(m_event);
    const int roll = Below(100);
    if (roll < 18) {
        const QPoint at = Chance(30) ? OnControl() : AnyPosition();
        const Qt::MouseButton button = AnyButton();
        if (m_held & button) {
            Act(QStringLiteral("release %1 at %2,%3").arg(int(button)).arg(at.x()).arg(at.y()));
            Release(at, button, AnyModifiers());
            return;
        }
        Act(QStringLiteral("press %1 at %2,%3").arg(int(button)).arg(at.x()).arg(at.y()));
        const bool onForm = !m_held && !at.isNull() && !m_form->childAt(at);
        const TPoint before = StartPoint;
        Press(at, button, AnyModifiers());
        // The form reads the very position Qt was given, unless the press
        // waits behind a move that is ending.
        if (!m_inBurst && onForm && !(StartPoint == TPoint { at.x(), at.y() }) && m_failure.isEmpty())
            m_failure = QStringLiteral("a press on the form at %1,%2 anchored at %3,%4 (before %5,%6)")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(StartPoint.x)
                            .arg(StartPoint.y)
                            .arg(before.x)
                            .arg(before.y);
    } else if (roll < 34) {
        const QPoint at = AnyPosition();
        Act(QStringLiteral("release at %1,%2").arg(at.x()).arg(at.y()));
        Qt::MouseButton button = AnyButton();
        // Mostly a held button; now and then one nobody pressed.
        if (m_held && Chance(97)) {
            for (const Qt::MouseButton held : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton }) {
                if (m_held & held) {
                    button = held;
                    break;
                }
            }
        } else if (m_held & button) {
            return;
        }
        Release(at, button, AnyModifiers());
    } else if (roll < 58) {
        const QPoint at = Chance(30) ? OnControl() : AnyPosition();
        Act(QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y()));
        m_pointer = at;
        QTest::mouseMove(Window(), at);
    } else if (roll < 62) {
        const QPoint at = Chance(40) ? OnControl() : AnyPosition();
        const Qt::MouseButton button = AnyButton();
        if (m_held & button)
            return;
        Act(QStringLiteral("double click %1 at %2,%3").arg(int(button)).arg(at.x()).arg(at.y()));
        m_pointer = at;
        QTest::mouseDClick(Window(), button, AnyModifiers(), at);
    } else if (roll < 71) {
        const int item = Below(int(ControlKinds.size()));
        Act(QStringLiteral("click palette item %1").arg(item));
        ClickIndicator(PaletteButtonOf(*m_form, ControlKinds[std::size_t(item)]));
    } else if (roll < 78) {
        const int item = Below(2);
        Act(QStringLiteral("click mode item %1").arg(item));
        ClickIndicator(m_form->Rdg_Mode->Item(item));
    } else if (roll < 84) {
        QList<QWidget*> buttons;
        for (const QPointer<QObject>& placed : m_watch.placed) {
            if (const ControlKind* kind = KindOfObject(placed.data()); kind && kind->AnswersClick)
                buttons.append(static_cast<QWidget*>(placed.data()));
        }
        if (buttons.isEmpty())
            return;
        QWidget* button = buttons.at(Below(int(buttons.size())));
        const QPoint at = button->geometry().center();
        Act(QStringLiteral("click push button at %1,%2").arg(at.x()).arg(at.y()));
        const int before = m_boxes;
        const bool hit = m_form->childAt(at) == button && !m_held && m_form->Rdg_Mode->ItemIndex() == dmUse;
        Click(at);
        if (!m_inBurst && hit && m_boxes != before + 1 && m_failure.isEmpty())
            m_failure = QStringLiteral("a click on a push button in Use mode opened %1 boxes").arg(m_boxes - before);
    } else if (roll < 92) {
        const Qt::Key keys[] = { Qt::Key_Escape, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Return, Qt::Key_A, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8 };
        const Qt::Key key = keys[Below(12)];
        // A keyboard user goes to where a key of Edit mode acts before pressing it.
        if (key == Qt::Key_F6 && Chance(70))
            PaletteButtonOf(*m_form, ControlKinds[std::size_t(Below(int(ControlKinds.size())))])->setFocus(Qt::TabFocusReason);
        if ((key == Qt::Key_F7 || key == Qt::Key_F8) && !m_watch.placed.isEmpty() && Chance(70))
            static_cast<QWidget*>(m_watch.placed.at(Below(int(m_watch.placed.size()))).data())->setFocus(Qt::TabFocusReason);
        QWidget* target = QApplication::focusWidget();
        Act(QStringLiteral("key %1 to %2").arg(QKeySequence(key).toString(), target ? target->metaObject()->className() : "form"));
        const int placedBefore = TForm1Inspector::ControlList(*m_form).Count();
        QTest::keyClick(target ? target : m_form.get(), key, AnyModifiers());
        if (key == Qt::Key_F6 && TForm1Inspector::ControlList(*m_form).Count() > placedBefore)
            ++m_keyPlacements;
        // Mouse input that came while a loop of the keys ended waits to be
        // replayed from the event loop, as it does after a mouse event.
        QCoreApplication::processEvents();
    } else if (roll < 99) {
        const QPoint at = OnControl();
        Act(QStringLiteral("hover at %1,%2").arg(at.x()).arg(at.y()));
        m_pointer = at;
        QTest::mouseMove(Window(), at);
    } else {
        Act(QStringLiteral("repaint"));
        m_form->update();
        QApplication::processEvents();
    }
}

void RandomRun::WatchNestedLoops(std::size_t depth)
{
    if (m_nested.size() <= depth) {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(0);
        QObject::connect(timer.get(), &QTimer::timeout, [this, depth] { InsideNestedLoop(depth); });
        m_nested.push_back(std::move(timer));
        m_nestedLevel.push_back(0);
    }
    m_nestedLevel[depth] = QThread::currentThread()->loopLevel();
    m_nested[depth]->start();
}

// Runs whenever an event opened a loop of its own: a message box, a menu, or
// the interactive move or resize, which waits for a release or Escape.
void RandomRun::InsideNestedLoop(std::size_t depth)
{
    // Qt Test's input functions run the queue as well: only a loop opened
    // since this depth began to watch is one to end.
    const bool opened = QThread::currentThread()->loopLevel() > m_nestedLevel[depth];
    if (depth > 0 && !opened)
        return;
    WatchNestedLoops(depth + 1);
    const auto stopWatching = qScopeGuard([this, depth] { m_nested[depth + 1]->stop(); });
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (box->isVisible()) {
            ++m_boxes;
            box->button(QMessageBox::Ok)->click();
        }
        return;
    }
    if (!opened)
        return;
    ++m_gestureTurns;
    ++m_loopDepth;
    const auto outOfLoop = qScopeGuard([this] { --m_loopDepth; });
    // The pointer moves, or the arrow keys step, a few times.
    const Qt::Key arrows[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down };
    for (int inputs = Below(5); inputs > 0; --inputs) {
        if (Chance(50)) {
            TypeInLoop(arrows[Below(4)], Chance(50) ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            const QPoint at = Chance(80) ? m_pointer + QPoint(Below(81) - 40, Below(81) - 40) : AnyPosition();
            Act(QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y()));
            m_pointer = at;
            QTest::mouseMove(Window(), at);
        }
        Check(false);
    }
    // Then Escape, a key that ends the keys' loop or goes on to its next
    // stage, or a release, which ends the pointer's.
    const Qt::Key ends[] = { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space };
    if (Chance(25)) {
        TypeInLoop(Qt::Key_Escape);
    } else if (!m_held || Chance(40)) {
        TypeInLoop(ends[Below(3)]);
    } else {
        // One release a turn: the loop ends when its button goes up, and
        // the next release must reach the form as usual.
        for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton }) {
            if (m_held & button) {
                Act(QStringLiteral("release %1").arg(int(button)));
                Release(m_pointer, button);
                break;
            }
        }
    }
    Check(false);
    // Unpaced input goes on arriving after the end, before the loop has
    // returned: presses among it must not start a move inside this one.
    if (m_longestBurst > 0 && !m_inBurst) {
        ++m_bursts;
        m_inBurst = true;
        // They count as events of the run, so a run makes as many in all.
        for (int events = 1 + Below(int(m_longestBurst)); events > 0 && m_event + 1 < m_events; --events) {
            ++m_event;
            Step();
            Check(false);
        }
        m_inBurst = false;
    }
}

QString RandomRun::Broken(bool topLevel)
{
    TForm1& form = *m_form;
    TStringList& registry = TForm1Inspector::ControlList(form);
    const QList<QPointer<QObject>>& placed = m_watch.placed;
    if (registry.Count() != placed.size())
        return QStringLiteral("%1 placed but %2 registered").arg(placed.size()).arg(registry.Count());

    const QRadioButton* editItem = form.Rdg_Mode->Item(dmEdit);
    const QRadioButton* useItem = form.Rdg_Mode->Item(dmUse);
    if (editItem->isChecked() == useItem->isChecked())
        return QStringLiteral("the mode selector shows both modes or none");
    const bool edit = editItem->isChecked();
    if (form.Rdg_Mode->ItemIndex() != (edit ? dmEdit : dmUse))
        return QStringLiteral("the mode selector shows one mode, its index says the other");

    for (int i = 0; i < registry.Count(); ++i) {
        QObject* object = placed.at(i).data();
        if (!object || registry.Objects(i) != object)
            return QStringLiteral("entry %1 is not the %1th placement").arg(i);
        if (registry.Strings(i) != QByteArray(KeyOf(object)))
            return QStringLiteral("entry %1 has key %2, its control is a %3").arg(i).arg(QString::fromLatin1(registry.Strings(i))).arg(KeyOf(object));
        const TControl* control = dynamic_cast<TControl*>(object);
        const bool wired = WiredMode(form, registry.Strings(i), control) == (edit ? dmEdit : dmUse);
        if (!wired)
            return QStringLiteral("entry %1 (%2) is not wired for %3 mode").arg(i).arg(KeyOf(object)).arg(edit ? "Edit" : "Use");
        if (!edit && control->Cursor() != crDefault)
            return QStringLiteral("entry %1 keeps pointer shape %2 in Use mode").arg(i).arg(control->Cursor());
    }
    if (!(TPoint { FocusRect.Left, FocusRect.Top } == StartPoint))
        return QStringLiteral("the band does not start at the anchor");
    if (!topLevel)
        return {};

    if (OutstandingDCs() != 0)
        return QStringLiteral("%1 drawing contexts outstanding").arg(OutstandingDCs());
    for (const QPointer<QObject>& object : placed) {
        const auto* control = dynamic_cast<TControl*>(object.data());
        if (control && !TControlInspector::StandingFocusRects(*control).isEmpty())
            return QStringLiteral("a frame stays on a %1").arg(KeyOf(object.data()));
    }
    if (!m_held && !FocusRectsOn(*form.Canvas()).isEmpty())
        return QStringLiteral("%1 bands stay on the window with no button held").arg(FocusRectsOn(*form.Canvas()).size());
    return {};
}

void RandomRun::Check(bool topLevel)
{
    if (!m_failure.isEmpty())
        return;
    const QString broken = Broken(topLevel);
    if (!broken.isEmpty())
        m_failure = broken + (topLevel ? QString() : QStringLiteral(" (inside a nested loop)"));
}

QString RandomRun::Run(long events)
{
    m_events = events;
    // Whatever opens a loop, a box or a menu, at any moment of the run is
    // ended: inside a step, and as much where a fresh form lets go of the
    // buttons held on the last one, which may release one on a push button
    // in Use mode.
    WatchNestedLoops(0);
    const auto stopWatching = qScopeGuard([this] { m_nested[0]->stop(); });
    NewForm();
    long episodeEnd = 500 + Below(2500);
    for (m_event = 0; m_event < events; ++m_event) {
        if (m_event >= episodeEnd) {
            NewForm();
            episodeEnd = m_event + 500 + Below(2500);
        }
        const int mode = m_form->Rdg_Mode->ItemIndex();
        Step();
        if (m_form->Rdg_Mode->ItemIndex() != mode)
            ++m_modeSwitches;
        // A menu that opened without a loop of its own is closed as a user would.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        Check(true);
        if (!m_failure.isEmpty())
            return QStringLiteral("event %1 (%2): %3\nthe events before it, each with what it found, nested ones indented:\n  %4\nand then held %5, bands %6")
                .arg(m_event)
                .arg(m_action, m_failure, m_recent.join(QStringLiteral("\n  ")))
                .arg(int(m_held))
                .arg(FocusRectsOn(*m_form->Canvas()).size());
    }
    m_placements += m_watch.placed.size();
    m_form.reset();
    qInfo("%ld placements, %d mode switches, %d boxes dismissed, %d turns inside a move or resize, %d steps and "
          "%d placements of the keys there, %d bursts after one ended",
        m_placements, m_modeSwitches, m_boxes, m_gestureTurns, m_keySteps, m_keyPlacements, m_bursts);
    // A run that did none of these proved nothing about them.
    QStringList undone;
    if (m_placements == 0)
        undone << QStringLiteral("placed no control");
    if (m_modeSwitches == 0)
        undone << QStringLiteral("switched no mode");
    if (m_boxes == 0)
        undone << QStringLiteral("dismissed no message box");
    if (m_gestureTurns == 0)
        undone << QStringLiteral("ran no move or resize");
    if (m_keySteps == 0)
        undone << QStringLiteral("took no step with the arrow keys");
    if (m_keyPlacements == 0)
        undone << QStringLiteral("placed nothing by keys");
    if (m_longestBurst > 0 && m_bursts == 0)
        undone << QStringLiteral("sent no burst");
    if (!undone.isEmpty())
        return QStringLiteral("%1 events, but the run %2").arg(events).arg(undone.join(QStringLiteral(", ")));
    return {};
}

QtMessageHandler previousHandler = nullptr;

// Half the events lie outside the window on purpose; QTest warns of each.
void DropOutsideWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message.contains(QLatin1String("occurs outside target window")) || message.startsWith(QLatin1String("This plugin does not support"))))
        return;
    previousHandler(type, context, message);
}

} // namespace

class RandomTest : public QObject {
    Q_OBJECT

private slots:
    void invariantsHoldUnderRandomEvents();
};

void RandomTest::invariantsHoldUnderRandomEvents()
{
    previousHandler = qInstallMessageHandler(DropOutsideWarnings);
    const std::uint64_t seed = EnvNumber("FORMSKETCH_RANDOM_SEED", DefaultSeed);
    const long events = long(EnvNumber("FORMSKETCH_RANDOM_EVENTS", DefaultEvents));
    const long longestBurst = long(EnvNumber("FORMSKETCH_RANDOM_BURST", DefaultBurst));
    qInfo("seed %llu, %ld events, bursts of up to %ld; replay with FORMSKETCH_RANDOM_SEED=%llu "
          "FORMSKETCH_RANDOM_BURST=%ld",
        static_cast<unsigned long long>(seed), events, longestBurst, static_cast<unsigned long long>(seed), longestBurst);
    RandomRun run(seed, longestBurst);
    const QString failure = run.Run(events);
    qInstallMessageHandler(previousHandler);
    if (!failure.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(failure)));
}

FORMSKETCH_TEST_MAIN(RandomTest)
#include "tst_random.moc"
