#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIResizingTextField.h"
#include "Dayloom/gadgets/PnUINoteGadget.h"
#include "Typist.h"
#include "basework/UxRunLoop.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

// Notes of a megabyte in one paragraph, which only shows its first lines. These are not held to a budget; they
// show that typing and opening do not grow with the length of the text.

namespace dayloom {
namespace {

std::string longNotes()
{
    std::string notes;
    while (notes.size() < (1 << 20))
        notes += "One paragraph of the notes that never ends, with words of many lengths in it, ";
    return notes;
}

struct LongNotes {
    LongNotes()
        : path(QDir::temp().filePath(QString("dayloom-bench-long-%1.sqlite").arg(QCoreApplication::applicationPid())))
    {
        QFile::remove(path);
        store = PnEventStore::open(path.toStdString());
        const auto draft = PnEvent::eventWithEventStore(store);
        draft->setCalendar(store->acquireDefaultCalendarForNewEvents());
        draft->setTitle("Reading");
        draft->setStartDate(UxDate::now() + 86400);
        draft->setEndDate(UxDate::now() + 90000);
        draft->setNotes(longNotes());
        store->saveObject(draft);
        event = store->eventWithIdentifier(draft->eventIdentifier());
    }
    ~LongNotes()
    {
        store.reset();
        QFile::remove(path);
    }

    /// Shows the event and gives the notes the keyboard.
    void show()
    {
        const auto settings = make<PnViewControllerSettings>();
        settings->canResizeWindow = true;
        inspector = make<PnEventViewController>(settings);
        window = make<UxWindow>(UxRect{0, 0, 320, 600});
        inspector->setObject(event);
        window->setContentViewController(inspector);
        window->makeKeyAndOrderFront();
        window->displayIfNeeded();
    }

    QString path;
    Ref<PnEventStore> store;
    Ref<PnEvent> event;
    Ref<PnEventViewController> inspector;
    Ref<UxWindow> window;
};

void openLongNotes(benchmark::State& state)
{
    LongNotes sample;
    for (auto _ : state) {
        sample.show();
        state.PauseTiming();
        sample.window.reset();
        sample.inspector.reset();
        UxRunLoop::runPending();
        state.ResumeTiming();
    }
}
BENCHMARK(openLongNotes)->Unit(benchmark::kMillisecond);

/// One character typed at the end of the notes, or in their middle, and taken back by the next.
void typeInLongNotes(benchmark::State& state)
{
    LongNotes sample;
    sample.show();
    const auto field = as<PnUINoteGadget>(sample.inspector->notesGadget())->textField();
    sample.window->makeFirstResponder(field);
    const auto editor = field->currentEditor();
    if (!editor)
        return state.SkipWithError("the notes do not take the keyboard");
    const auto length = editor->attributedString().length();
    editor->setSelectedRange({state.range(0) == 0 ? length : length / 2, 0});
    Typist typist(sample.window);
    // The first keys lay the text out as far as the caret, once.
    typist.typeLetter();
    typist.deleteBackward();
    const bool typed = typist.alternate(state);
    if (editor->attributedString().length() != length + (typed ? 1 : 0))
        state.SkipWithError("the keys do not reach the notes");
}
BENCHMARK(typeInLongNotes)->Arg(0)->Arg(1)->ArgName("middle")->Unit(benchmark::kMillisecond);

}
}
