// SPDX-FileCopyrightText: 2026 formsketch contributors
// SPDX-License-Identifier: MIT
//
// The program's entry point, run in a child process of this binary: what
// WinMain does to the one application object cannot be undone, so every
// case gets a process of its own. The child prints what it saw as
// "key=value" words; the parent checks them and the child's exit status,
// which under LeakSanitizer also says that nothing leaked.
#include "AllocationFaults.h"
#include "TestSupport.h"

#include "app/WinMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr const char* ChildCase = "FORMSKETCH_ENTRY_CASE";
constexpr int ManyControls = 10000;

// Counts the main windows that were ever shown; one that is shown is
// closed again, so a run that went further than it should still ends.
class ShowWatch : public QObject {
public:
    std::function<void(TForm1*)> onShow;
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* form = dynamic_cast<TForm1*>(watched)) {
                ++shown;
                if (onShow)
                    onShow(form);
            }
        }
        return false;
    }
};

// Where, in the allocations a main window makes while it is built and
// created, the one that made `target` comes: as the how-manieth of its size.
// Measured on a second window, after whatever Qt sets up only once.
AllocationFaults::Plan PlanFor(const void* (*target)(TForm1&))
{
    AllocationFaults::Plan plan;
    for (int probe = 0; probe < 2; ++probe) {
        AllocationFaults::StartRecording();
        TForm1 form(Application);
        form.DoCreate();
        const std::vector<AllocationFaults::Allocation> made = AllocationFaults::StopRecording();
        const void* wanted = target(form);
        // The last allocation at that address: the target is still alive,
        // while a block freed before it was made may have had the same
        // address, as the C library's small bins hand one out again.
        const auto last = std::find_if(made.rbegin(), made.rend(), [&](const auto& a) { return a.address == wanted; });
        if (last == made.rend())
            qFatal("the allocation to fail was not seen");
        const auto hit = std::prev(last.base());
        const long before = std::count_if(made.begin(), hit, [&](const auto& a) { return a.size == hit->size; });
        plan = { .after = sizeof(TForm1), .size = hit->size, .nth = before + 1 };
    }
    return plan;
}

int FailingEntry(const QByteArray& which)
{
    AllocationFaults::Plan plan;
    if (which == "form")
        plan = { .size = sizeof(TForm1) };
    else if (which == "mode-selector")
        plan = PlanFor([](TForm1& form) -> const void* { return form.Rdg_Mode; });
    else if (which == "registry")
        plan = PlanFor([](TForm1& form) -> const void* { return &TForm1Inspector::ControlList(form); });
    else
        qFatal("unknown case %s", which.constData());

    ShowWatch watch;
    watch.onShow = [](TForm1* form) { QTimer::singleShot(0, form, [form] { form->close(); }); };
    qApp->installEventFilter(&watch);
    QStringList boxes;
    int returned = -1;
    AllocationFaults::Arm(plan);
    const auto note = [&](QMessageBox* box) { boxes.append(QStringLiteral("%1:%2").arg(int(box->icon())).arg(box->text())); };
    const int opened = DismissModalBoxes([&] { returned = WinMain(); }, note);
    const bool pending = AllocationFaults::Pending();
    AllocationFaults::Disarm();
    std::printf("failed=%ld pending=%d boxes=%d shown=%d returned=%d mainform=%s box=%s\n",
        AllocationFaults::FailedSoFar(), int(pending), opened, watch.shown, returned,
        Application->MainForm() ? "half-built" : "none", qPrintable(boxes.join(QLatin1Char('|'))));
    return 0;
}

// The program as it runs: once its window is up, many controls are placed
// through the handlers the mouse drives, then the window is closed and the
// program ends as it always does, the form going with the application.
int ClosingWithManyControls(int& destroyed)
{
    ShowWatch watch;
    int placed = 0;
    watch.onShow = [&](TForm1* form) {
        QTimer::singleShot(0, form, [&, form] {
            const int width = form->width() - 40;
            const int height = form->height() - 62 - 30;
            for (int i = 0; i < ManyControls; ++i) {
                PaletteButtonOf(*form, ControlKinds[std::size_t(i) % ControlKinds.size()])->SetChecked(true);
                const int x = (i * 37) % width;
                const int y = 62 + (i * 53) % height;
                form->FormMouseDown(form, mbLeft, ssLeft, x, y);
                form->FormMouseUp(form, mbLeft, {}, x + 40, y + 30);
            }
            TStringList& registry = TForm1Inspector::ControlList(*form);
            placed = registry.Count();
            for (int i = 0; i < registry.Count(); ++i)
                QObject::connect(registry.Objects(i), &QObject::destroyed, [&] { ++destroyed; });
            form->close();
        });
    };
    qApp->installEventFilter(&watch);
    const int returned = WinMain();
    qApp->removeEventFilter(&watch);
    std::printf("placed=%d shown=%d returned=%d destroyed-before-end=%d ", placed, watch.shown, returned, destroyed);
    return 0;
}

struct ChildResult {
    // Why no child ran at all, where this machine could not start one.
    QString startFailure;
    int exitCode = -1;
    QString output;
    QMap<QString, QString> values;
};

constexpr int ChildTimeoutMs = 240000;

ChildResult RunChild(const QString& which)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildCase), which);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    ChildResult result;
    if (!child.waitForStarted()) {
        result.startFailure = child.errorString();
        return result;
    }
    if (!child.waitForFinished(ChildTimeoutMs)) {
        const bool timedOut = child.error() == QProcess::Timedout;
        const QString why = child.errorString();
        child.kill();
        child.waitForFinished();
        result.output = timedOut ? QStringLiteral("(did not finish in %1 s)").arg(ChildTimeoutMs / 1000)
                                 : QStringLiteral("(lost: %1)").arg(why);
        return result;
    }
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    result.output = out + QString::fromUtf8(child.readAllStandardError());
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qsizetype eq = word.indexOf(QLatin1Char('='));
            if (eq > 0)
                result.values.insert(word.left(eq), word.mid(eq + 1));
        }
    }
    return result;
}

// A machine that cannot start this binary again (a process under user-mode
// emulation, say) cannot run these cases at all: that is a skip, with
// QProcess's reason. A child that started and then failed is a failure.
#define VERIFY_CHILD_ENDED_WELL(child)                                                                                   \
    do {                                                                                                                 \
        if (!(child).startFailure.isEmpty())                                                                             \
            QSKIP(qPrintable(QStringLiteral("no child process could be started: %1").arg((child).startFailure)));        \
        if ((child).exitCode != 0)                                                                                       \
            QFAIL(qPrintable(QStringLiteral("the child ended with %1:\n%2").arg((child).exitCode).arg((child).output))); \
    } while (false)

} // namespace

class tst_entry : public QObject {
    Q_OBJECT

private slots:
    void failureWhileMainWindowIsMade_data();
    void failureWhileMainWindowIsMade();
    void closingWithManyControls();
};

void tst_entry::failureWhileMainWindowIsMade_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("mainForm");
    // The window's own memory; the mode selector, half way through the
    // layout; the registry, made once the window exists and is adopted.
    QTest::newRow("window memory") << QStringLiteral("form") << QStringLiteral("none");
    QTest::newRow("mode selector") << QStringLiteral("mode-selector") << QStringLiteral("none");
    QTest::newRow("registry on create") << QStringLiteral("registry") << QStringLiteral("half-built");
}

void tst_entry::failureWhileMainWindowIsMade()
{
    QFETCH(QString, which);
    QFETCH(QString, mainForm);
    const ChildResult child = RunChild(which);
    const auto value = [&](const char* key) { return child.values.value(QString::fromLatin1(key)); };
    VERIFY_CHILD_ENDED_WELL(child);
    QCOMPARE(value("failed"), QStringLiteral("1"));
    QCOMPARE(value("pending"), QStringLiteral("0"));
    QCOMPARE(value("boxes"), QStringLiteral("1"));
    QVERIFY2(value("box").startsWith(QStringLiteral("%1:").arg(int(QMessageBox::Critical))), qPrintable(child.output));
    QCOMPARE(value("shown"), QStringLiteral("0"));
    QCOMPARE(value("returned"), QStringLiteral("0"));
    QCOMPARE(value("mainform"), mainForm);
}

void tst_entry::closingWithManyControls()
{
    const ChildResult child = RunChild(QStringLiteral("many-controls"));
    const auto value = [&](const char* key) { return child.values.value(QString::fromLatin1(key)); };
    VERIFY_CHILD_ENDED_WELL(child);
    QCOMPARE(value("placed"), QString::number(ManyControls));
    QCOMPARE(value("shown"), QStringLiteral("1"));
    QCOMPARE(value("returned"), QStringLiteral("0"));
    // Closing hides the window; the controls go only with the application.
    QCOMPARE(value("destroyed-before-end"), QStringLiteral("0"));
    QCOMPARE(value("destroyed-at-end"), QString::number(ManyControls));
}

int main(int argc, char** argv)
{
    const QByteArray which = qgetenv(ChildCase);
    if (which.isEmpty()) {
        TApplication application(argc, argv);
        application.setApplicationName(QStringLiteral("formsketch"));
        tst_entry test;
        return QTest::qExec(&test, argc, argv);
    }
    int destroyed = 0;
    int status = 0;
    {
        static char programName[] = "formsketch";
        static char* arguments[] = { programName, nullptr };
        static int argumentCount = 1;
        TApplication application(argumentCount, arguments);
        application.setApplicationName(QString::fromLatin1(programName));
        status = which == "many-controls" ? ClosingWithManyControls(destroyed) : FailingEntry(which);
    }
    if (which == "many-controls")
        std::printf("destroyed-at-end=%d\n", destroyed);
    std::fflush(stdout);
    return status;
}

#include "tst_entry.moc"
