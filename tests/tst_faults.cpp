// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
#include "AllocationFaults.h"
#include "TestSupport.h"

#include "design/PlacementState.h"
#include "platform/controls/TButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>

#include <utility>
#include <vector>

namespace {

using AllocationFaults::Plan;

// Debian builds QtGui and QtWidgets without exceptions. Where exceptions
// unwind through the DWARF tables every function is given (x86, 64-bit
// ARM, RISC-V), one raised inside their functions passes through all the
// same; 32-bit ARM unwinds through tables of its own, which such code is
// built without, and there an exception raised inside Qt's widgets ends
// the program at once, whatever would catch it further out.
#if defined(__arm__) && defined(__ARM_EABI__)
constexpr bool ExceptionsUnwindThroughQtWidgets = false;
#else
constexpr bool ExceptionsUnwindThroughQtWidgets = true;
#endif
constexpr const char* NoUnwindingThroughQtWidgets = "an allocation failed inside Qt's widgets ends the program here";

struct Shown {
    QMessageBox::Icon icon;
    QString text;
};

// Every modal box `action` opens, dismissed in turn.
QList<Shown> BoxesDuring(const std::function<void()>& action)
{
    QList<Shown> boxes;
    const int opened = DismissModalBoxes(action, [&](QMessageBox* box) { boxes.append({ box->icon(), box->text() }); });
    if (opened != boxes.size())
        qFatal("boxes seen and boxes dismissed differ");
    return boxes;
}

using Entries = std::vector<std::pair<QByteArray, QObject*>>;

Entries EntriesOf(const TStringList& registry)
{
    Entries entries;
    for (int i = 0; i < registry.Count(); ++i)
        entries.emplace_back(registry.Strings(i), registry.Objects(i));
    return entries;
}

// Arms a plan the moment a placed control is given the form as parent,
// well after the control itself was made.
class ArmWhenParented : public QObject {
public:
    ArmWhenParented(QWidget* form, Plan plan)
        : m_form(form)
        , m_plan(plan)
    {
        form->installEventFilter(this);
    }

    QPointer<QWidget> control;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A control waits in the form from the moment it is made; given the
        // form as its parent, it is shown there, and Qt tells the form.
        if (watched == m_form && event->type() == QEvent::ChildPolished && !control) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (dynamic_cast<TControl*>(child)) {
                control = static_cast<QWidget*>(child);
                AllocationFaults::Arm(m_plan);
            }
        }
        return false;
    }

private:
    QWidget* m_form;
    Plan m_plan;
};

} // namespace

class tst_faults : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void registryAppendRunsOutOfMemory();
    void modeWalkRunsOutOfMemory();
    void messageBoxRunsOutOfMemory();
};

void tst_faults::cleanup()
{
    AllocationFaults::Disarm();
}

// The registry grows by doubling; with four entries the fifth append has to
// find room for eight, and that is the allocation that fails.
void tst_faults::registryAppendRunsOutOfMemory()
{
    auto form = ShowNewForm1();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TStringList& registry = TForm1Inspector::ControlList(*form);
    for (int i = 0; i < 4; ++i)
        PlaceControl(*form, "TMemo", QRect(20 + 90 * i, 80, 80, 40));
    const Entries before = EntriesOf(registry);
    QCOMPARE(before.size(), std::size_t(4));

    ArmWhenParented arm(form.get(), Plan { .size = 8 * sizeof(Entries::value_type) });
    const long failed = AllocationFaults::FailedSoFar();
    form->Rdo_Button->SetChecked(true);
    const QList<Shown> boxes = BoxesDuring([&] { Drag(form.get(), { 100, 200 }, { 180, 250 }); });

    QCOMPARE(AllocationFaults::FailedSoFar(), failed + 1);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].text, QStringLiteral("memory exhausted"));

    // The control was made, placed and wired before the append failed; it
    // stays so, and the registry holds exactly what it held.
    QVERIFY(arm.control);
    auto* orphan = dynamic_cast<TButton*>(arm.control.data());
    QVERIFY(orphan);
    QCOMPARE(orphan->Parent(), form.get());
    QVERIFY(orphan->isVisible());
    QCOMPARE(BoundsOf(orphan), (TBounds { 100, 200, 80, 50 }));
    QCOMPARE(WiredMode(*form, "TButton", orphan), dmEdit);
    QVERIFY(EntriesOf(registry) == before);
    QVERIFY(FocusRectsOn(*form->Canvas()).isEmpty());

    // The next placement is registered as usual, after the others.
    TControl* next = PlaceControl(*form, "TButton", QRect(300, 200, 60, 30));
    QCOMPARE(registry.Count(), 5);
    QCOMPARE(registry.Strings(4), QByteArray("TButton"));
    QVERIFY(registry.Objects(4) != orphan);
    QCOMPARE(BoundsOf(next), (TBounds { 300, 200, 60, 30 }));
    const Entries after = EntriesOf(registry);
    QVERIFY(Entries(after.begin(), after.begin() + 4) == before);
}

// Going to use mode gives each memo's viewport its own text cursor back,
// which allocates; the walk fails there in the second memo (entry 3).
void tst_faults::modeWalkRunsOutOfMemory()
{
    if (!ExceptionsUnwindThroughQtWidgets)
        QSKIP(NoUnwindingThroughQtWidgets);
    auto form = ShowNewForm1();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const char* kinds[] = { "TButton", "TMemo", "TButton", "TMemo", "TMemo" };
    QList<TControl*> placed;
    for (int i = 0; i < 5; ++i) {
        const QRect bounds(20 + 110 * i, 100, 100, 60);
        placed.append(PlaceControl(*form, kinds[i], bounds));
        // Near the bottom right corner the grips show a sizing pointer,
        // which the walk has to take away again.
        Move(form.get(), bounds.topLeft() + QPoint(98, 58));
        QVERIFY(placed.last()->Cursor() != crDefault);
    }
    constexpr int failing = 3;

    QRadioButton* useItem = form->Rdg_Mode->Item(dmUse);
    const QMetaObject::Connection arming = connect(useItem, &QAbstractButton::toggled, [](bool on) {
        if (on)
            AllocationFaults::Arm(Plan { .size = sizeof(QCursor), .nth = 2 });
    });
    const long failed = AllocationFaults::FailedSoFar();
    const QList<Shown> boxes = BoxesDuring([&] { ChooseMode(*form, dmUse); });
    disconnect(arming);

    QCOMPARE(AllocationFaults::FailedSoFar(), failed + 1);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].text, QStringLiteral("memory exhausted"));
    QCOMPARE(form->Rdg_Mode->ItemIndex(), int(dmUse));

    // The walk goes in registry order and stops where it failed.
    for (int i = 0; i < placed.size(); ++i) {
        if (i == failing)
            continue;
        const DesignMode want = i < failing ? dmUse : dmEdit;
        const std::optional<DesignMode> wired = WiredMode(*form, kinds[i], placed[i]);
        if (wired != want)
            QFAIL(qPrintable(QStringLiteral("entry %1 is wired for %2, want %3").arg(i).arg(NameOf(wired)).arg(NameOf(want))));
        QCOMPARE(placed[i]->Cursor() == crDefault, i < failing);
    }

    // Later walks run through again, whole.
    for (const DesignMode mode : { dmEdit, dmUse }) {
        QCOMPARE(BoxesDuring([&] { ChooseMode(*form, mode); }).size(), 0);
        for (int i = 0; i < placed.size(); ++i) {
            const std::optional<DesignMode> wired = WiredMode(*form, kinds[i], placed[i]);
            if (wired != mode)
                QFAIL(qPrintable(QStringLiteral("after the failure, entry %1 is wired for %2, want %3").arg(i).arg(NameOf(wired)).arg(NameOf(mode))));
        }
    }
    QCOMPARE(placed[failing]->Cursor(), crDefault);
}

// The message box's private data is the first thing it allocates; the
// click's box fails there, at its very start.
void tst_faults::messageBoxRunsOutOfMemory()
{
    if (!ExceptionsUnwindThroughQtWidgets)
        QSKIP(NoUnwindingThroughQtWidgets);
    AllocationFaults::StartRecording();
    {
        QMessageBox probe(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
    }
    const std::vector<AllocationFaults::Allocation> made = AllocationFaults::StopRecording();
    QVERIFY(!made.empty());
    const std::size_t boxData = made.front().size;

    auto form = ShowNewForm1();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* button = dynamic_cast<TButton*>(PlaceControl(*form, "TButton", QRect(100, 150, 120, 40)));
    QVERIFY(button);
    ChooseMode(*form, dmUse);
    const QPoint on(160, 170);

    const QMetaObject::Connection arming = connect(button, &QAbstractButton::released,
        [=] { AllocationFaults::Arm(Plan { .size = boxData }); });
    const long failed = AllocationFaults::FailedSoFar();
    const QList<Shown> first = BoxesDuring([&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, on); });
    disconnect(arming);
    QCOMPARE(AllocationFaults::FailedSoFar(), failed + 1);
    QCOMPARE(first.size(), 1);
    QCOMPARE(first[0].icon, QMessageBox::Critical);
    QCOMPARE(first[0].text, QStringLiteral("memory exhausted"));

    for (int click = 0; click < 2; ++click) {
        const QList<Shown> next = BoxesDuring([&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, on); });
        QCOMPARE(next.size(), 1);
        QCOMPARE(next[0].icon, QMessageBox::NoIcon);
        QCOMPARE(next[0].text, QString::fromUtf8("Button을 Click함"));
    }
    QVERIFY(!button->isDown());
}

FORMSKETCH_TEST_MAIN(tst_faults)

#include "tst_faults.moc"
