/*
 * Times the event inspector against a plain Qt form: opening it, giving it another event, typing
 * in its title and painting one frame of an expanding section. These benchmarks run in this
 * process, each with an EverythingSample at the warm path. Cold start and peak memory need a fresh
 * process, so they make a sample at the cold path, and runChild starts this same program again
 * with firstPaintOption, the kind and that path. firstPaint is the child's side: it shows the form
 * or the inspector, prints its peak memory and ends, and runChild turns the output and the elapsed
 * time into a ChildRun.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "EverythingSample.h"
#include "Figure.h"
#include "FirstPaint.h"
#include "ShownInspector.h"
#include "Typist.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dayloom {
namespace {

// The second and third strings are the names under which the benchmarks below are registered, so
// renaming one of those functions means changing them here too.
const Figure openFigure("open_inspector", "openInspector", "plainForm", 3);
const Figure switchFigure("switch_event", "switchEvent", "plainForm", 1);
const Figure keystrokeFigure("keystroke", "typeInTitle", "plainForm", 0.6);
const Figure expandFigure("expand_frame", "expandFrame", "plainForm", 1);
// BENCHMARK_CAPTURE joins the function and the case name with a slash, which is where
// coldStart/inspector comes from.
const Figure coldFigure("cold_start", "coldStart/inspector", "coldStart/form", 2);
const Figure memoryFigure("memory", "peakMemory/inspector", "peakMemory/form", 1.4);

// The process id keeps two runs at the same time apart: process 4711 uses
// dayloom-bench-4711.sqlite in the temporary folder.
std::string warmStorePath()
{
    return QDir::temp()
        .filePath(QString("dayloom-bench-%1.sqlite").arg(QCoreApplication::applicationPid()))
        .toStdString();
}

// Only the parent may work this path out. The child has another process id and would get another
// name, so runChild passes the path on as an argument.
std::string coldStorePath()
{
    return QDir::temp()
        .filePath(QString("dayloom-bench-cold-%1.sqlite").arg(QCoreApplication::applicationPid()))
        .toStdString();
}

/// The inspector as the sample host shows it, whose rows may open windows of their own.
Ref<PnViewControllerSettings> hostSettings()
{
    const auto settings = inspectorSettings();
    settings->allowsCustomPickers = true;
    return settings;
}

// Fixes the size and settings for the benchmarks here and for the child's first paint, so that
// they all measure the same inspector.
struct Shown : ShownInspector {
    explicit Shown(const Ref<PnEvent>& event)
        : ShownInspector(event, {320, 400}, hostSettings())
    {
    }
};

// Makes a form with about as many kinds of control as an inspector has, as the yardstick. The
// caller owns the form; the layout makes each control a child of it, so deleting the form frees
// them too.
QWidget* makePlainForm()
{
    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);
    for (const auto* label : {"Title", "Location", "URL", "Organizer"})
        layout->addRow(label, new QLineEdit);
    for (const auto* label : {"Starts", "Ends"}) {
        auto* edit = new QDateTimeEdit(QDateTime::currentDateTime());
        edit->setCalendarPopup(true);
        layout->addRow(label, edit);
    }
    for (int index = 0; index < 8; ++index) {
        auto* box = new QComboBox;
        box->addItems({"None", "Daily", "Weekly", "Monthly", "Yearly"});
        layout->addRow(QString("Choice %1").arg(index + 1), box);
    }
    layout->addRow(new QCheckBox("All day"));
    layout->addRow(new QCheckBox("Private"));
    auto* list = new QListWidget;
    for (int index = 0; index < 10; ++index)
        list->addItem(QString("Invitee %1").arg(index + 1));
    layout->addRow("Invitees", list);
    layout->addRow("Notes", new QTextEdit);
    layout->addRow(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    form->show();
    // Paints at once instead of leaving it to the event loop, which neither plainForm nor the
    // child runs.
    form->repaint();
    return form;
}

void plainForm(benchmark::State& state)
{
    for (auto _ : state) {
        auto* form = makePlainForm();
        state.PauseTiming();
        // Taking the form down happens while the clock is stopped, so only making and painting it
        // count.
        delete form;
        state.ResumeTiming();
    }
}
BENCHMARK(plainForm)->Unit(benchmark::kMillisecond);

void openInspector(benchmark::State& state)
{
    EverythingSample sample(warmStorePath());
    for (auto _ : state) {
        // The optional lets the inspector be destroyed at a chosen point, inside the pause, rather
        // than at the end of the timed scope.
        std::optional<Shown> shown(sample.events[0]);
        state.PauseTiming();
        shown.reset();
        // Work that closing has left in the run loop is done here, so that it does not fall into
        // the next timed opening.
        UxRunLoop::runPending();
        state.ResumeTiming();
    }
}
BENCHMARK(openInspector)->Unit(benchmark::kMillisecond);

void switchEvent(benchmark::State& state)
{
    EverythingSample sample(warmStorePath());
    Shown shown(sample.events[0]);
    // Event 0 is already shown, so the first switch goes to 1 and the following ones to 0, 1, 0.
    // Each pass therefore brings a different event; the sample must hold at least two.
    std::size_t next = 1;
    for (auto _ : state) {
        shown.inspector->setObject(sample.events[next]);
        shown.window->displayIfNeeded();
        next = 1 - next;
    }
}
BENCHMARK(switchEvent)->Unit(benchmark::kMillisecond);

void typeInTitle(benchmark::State& state)
{
    EverythingSample sample(warmStorePath());
    Shown shown(sample.events[0]);
    shown.window->makeFirstResponder(shown.inspector->titleGadget()->titleGadget()->titleField());
    const Weak<UxWindow> window = shown.window;
    // Moves the insertion point behind the existing title, since the check below expects the typed
    // letter at its very end.
    UxApplication::sendEvent({.type = UxEventType::KeyDown,
        .window = window,
        .keyCode = UxKeyCode::End,
        .characters = "\uF72B",
        .charactersIgnoringModifiers = "\uF72B",
        .command = UxCommand::MoveToEndOfLine});
    Typist typist(shown.window);
    // The first letter of an edit offers to send it to the invitees, which the letters after it leave as it is.
    typist.typeLetter();
    // Reads the title from the event and not from the field, so it also proves that the edit gets
    // through. Without it, a lost focus would yield a fast but meaningless time.
    if (shown.inspector->event()->title() != "Quarterly plannings")
        return state.SkipWithError("the keys do not reach the title");
    // The timed loop is inside alternate, which is why the state is handed over.
    typist.alternate(state);
}
BENCHMARK(typeInTitle)->Unit(benchmark::kMillisecond);

void expandFrame(benchmark::State& state)
{
    constexpr UxTimeInterval frame = 1.0 / 60;
    EverythingSample sample(warmStorePath());
    Shown shown(sample.events[0]);
    // With the clock stopped, the animation moves on only through advance. Each pass is then one
    // step of a sixtieth of a second, however long the painting really takes.
    UxClock::stopAt(UxClock::now());
    const auto section = shown.inspector->dateTimeContainer();
    for (auto _ : state) {
        // Once an expansion has run out, the section is collapsed and set expanding again outside
        // the timing. The clock is moved a whole second to carry the collapse through first, so
        // that the timed frames belong to the expansion.
        if (!section->isAnimating()) {
            state.PauseTiming();
            section->setExpanded(false);
            UxClock::advance(1);
            UxRunLoop::runPending();
            shown.window->displayIfNeeded();
            section->setExpanded(true);
            state.ResumeTiming();
        }
        UxClock::advance(frame);
        UxRunLoop::runPending();
        shown.window->displayIfNeeded();
    }
}
BENCHMARK(expandFrame)->Unit(benchmark::kMillisecond);

// Both values stay zero when the run failed, and coldStart relies on that to tell failure from a
// result.
struct ChildRun {
    double seconds = 0;
    long peakKilobytes = 0;
};

/// The child tells its own peak, since the one that the system reports for it may include the parent's.
ChildRun runChild(const char* kind)
{
    const auto program = QCoreApplication::applicationFilePath().toStdString();
    const auto option = std::string(firstPaintOption) + kind;
    const auto store = coldStorePath();
    // posix_spawn takes pointers to non-const characters, hence the casts. They point into the
    // three strings above, which must live until the call returns, and the list has to end with a
    // null.
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(option.c_str()),
        const_cast<char*>(store.c_str()), nullptr};
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, so its printf arrives here.
    // It has no use for the read end.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // Started before the spawn and read after the wait, so the time covers loading the program,
    // the first paint and the exit.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    // The parent's write end is closed right after this. Were it left open, reading from a child
    // that printed nothing would wait forever instead of finding the end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // Waiting before reading works because the report is one short line that fits in the pipe. A
    // child that printed more than the pipe holds would block and never exit.
    int status = 0;
    if (spawned)
        waitpid(child, &status, 0);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Zeroed and read one byte short, so that the text is always terminated for atol, which stops
    // at the line break: "51234" and a newline give 51234.
    char report[64] = {};
    const auto length = ::read(pipe[0], report, sizeof report - 1);
    ::close(pipe[0]);
    // A child that could not start, was killed, returned nonzero or printed nothing counts as
    // failed. firstPaint returning 1 for a store without events ends up here.
    if (!spawned || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || length <= 0)
        return {};
    return {elapsed.count(), std::atol(report)};
}

void coldStart(benchmark::State& state, const char* kind)
{
    // Must exist before the first child starts, since it opens the store at this path.
    const EverythingSample sample(coldStorePath());
    double total = 0;
    for (auto _ : state) {
        const auto run = runChild(kind);
        if (run.seconds == 0)
            return state.SkipWithError("the child process failed");
        total += run.seconds;
    }
    // The mean in seconds, whatever unit the benchmark is shown in: runs of 0.2, 0.3 and 0.4 give
    // 0.3.
    state.counters["value"] = total / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(coldStart, inspector, "inspector")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(coldStart, form, "form")->Iterations(10)->Unit(benchmark::kMillisecond);

void peakMemory(benchmark::State& state, const char* kind)
{
    const EverythingSample sample(coldStorePath());
    long peak = 0;
    // Keeps the highest of the runs: 100, 120 and 110 give 120.
    for (auto _ : state)
        peak = std::max(peak, runChild(kind).peakKilobytes);
    state.counters["value"] = static_cast<double>(peak);
}
BENCHMARK_CAPTURE(peakMemory, inspector, "inspector")->Iterations(3);
BENCHMARK_CAPTURE(peakMemory, form, "form")->Iterations(3);

}

namespace {

/// Writes the peak resident memory of the process in kilobytes, and ends it at once.
[[noreturn]] void reportPeakAndQuit()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const auto& line : status.readAll().split('\n')) {
        // For "VmHWM:   51234 kB" the label's six characters are cut, the blanks trimmed and the
        // part before the next space taken, which gives 51234.
        if (line.startsWith("VmHWM:"))
            std::printf("%ld\n", line.mid(6).trimmed().split(' ').front().toLong());
    }
    // _Exit does not flush the standard streams, and output to a pipe is buffered, so without this
    // the report would be lost.
    std::fflush(stdout);
    // Skips destructors and exit handlers, which keeps the teardown out of the cold start time.
    std::_Exit(0);
}

}

// The child's whole run. It returns only when no event is found; otherwise reportPeakAndQuit ends
// the process. Any kind other than "form" shows the inspector.
int firstPaint(std::string_view kind, const char* storePath, int argc, char** argv)
{
    QApplication application(argc, argv);
    if (kind == "form") {
        makePlainForm();
        reportPeakAndQuit();
    }
    const auto store = PnEventStore::open(storePath);
    // Looks from now to 172,800 seconds ahead, two days, and the first event found is the one
    // shown.
    auto events = store->eventsMatchingPredicate(store->predicateForEvents(UxDate::now(), UxDate::now() + 2 * 86400));
    if (events.empty())
        return 1;
    EverythingSample::feedDirectory(events);
    Shown shown(events.front());
    reportPeakAndQuit();
}

}
