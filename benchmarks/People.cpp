/*
 * Times the invitees' row of the inspector with many people: opening a meeting of a hundred
 * invitees, typing an address with completions, and showing a free/busy answer. PeopleSample sets
 * up the data for each benchmark and installs a shared address book and recents library, which its
 * destructor takes back. Each benchmark also checks that the row really did the work, and skips
 * with an error if not.
 */
#include "Dayloom/DlmAutoCompleteField.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "Figure.h"
#include "ShownInspector.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/KqAutocompleteResultWindow.h"
#include "contacts/WqDivivuvOdor.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnParticipant.h"
#include "support/HeldServer.h"
#include "zebstore/ZebFreeBusyCache.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace dayloom {
namespace {

const Figure openInviteesFigure("open_invitees", "openInvitees", "plainForm", 15);
const Figure keystrokeFigure("address_keystroke", "addressKeystroke", "plainForm", 1);
const Figure freeBusyFigure("free_busy_answer", "freeBusyAnswer", "plainForm", 2);

constexpr UxSize windowSize{320, 700};

// Seven of these begin with "Ma" and two of those with "Mas", so addressKeystroke finds
// completions both before and after its extra letter.
constexpr const char* firstNames[] = {"Ada", "Alma", "Ben", "Cara", "Dev", "Eli", "Esme", "Finn", "Gus", "Hana", "Ines",
    "Ivo", "Jade", "Kai", "Lena", "Leo", "Maja", "Malik", "Mara", "Marco", "Mason", "Masha", "Mateo", "Mina", "Nia",
    "Noah", "Nora", "Omar", "Otto", "Pia"};
constexpr const char* lastNames[] = {"Abbott", "Baker", "Brandt", "Chen", "Costa", "Diaz", "Ekwueme", "Fischer",
    "Garcia", "Haddad", "Ivanova", "Jensen", "Kaur", "Kim", "Larsen", "Lopez", "Mbeki", "Meyer", "Nakamura", "Novak",
    "Okafor", "Olsen", "Park", "Quinn", "Rossi", "Sato", "Silva", "Tanaka", "Weber", "Zhou"};

// The first name changes fastest: 31 gives "Alma Baker". The 30 by 30 names run out at 900, after
// which a number keeps them distinct, so 931 gives "Alma Baker 1". The 900 has to follow the
// lengths of the two lists.
std::string personName(int index)
{
    const auto first = firstNames[index % std::size(firstNames)];
    const auto last = lastNames[index / std::size(firstNames) % std::size(lastNames)];
    return std::string(first) + ' ' + last + (index >= 900 ? ' ' + std::to_string(index / 900) : "");
}

// Distinct for each index. The recents use another domain, so none of them shares an address with
// the book.
std::string addressOf(int index)
{
    return "person" + std::to_string(index) + "@example.org";
}

/// An address book of 10,000 people, 1,000 recents and a store with a meeting of 100 invitees, in a folder that goes
/// with it.
struct PeopleSample {
    PeopleSample()
    {
        std::filesystem::create_directories(folder / "book");
        {
            // The inner braces close the file before its time is set back below; text flushed
            // later would make it look new again.
            std::ofstream cards(folder / "book" / "people.vcf");
            for (int index = 0; index < 10000; ++index)
                cards << "BEGIN:VCARD\nVERSION:3.0\nUID:p" << index << "\nFN:" << personName(index)
                      << "\nEMAIL:" << addressOf(index) << "\nEND:VCARD\n";
        }
        // A book that was just written is read again at each look, in case it is still being written.
        const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::filesystem::last_write_time(folder / "book" / "people.vcf", anHourAgo);
        // Creating the file also changed the folder's own time, so both are set back, and this has
        // to come after the writing.
        std::filesystem::last_write_time(folder / "book", anHourAgo);
        WqDivivuvOdor::setSharedWqbook(make<WqDivivuvOdor>((folder / "book").string()));
        // Called for its effect only: the ten thousand cards are read here and not within a timed
        // loop.
        WqDivivuvOdor::sharedWqbook()->people();
        HjRecentContactsLibrary::setDefaultInstance(
            make<HjRecentContactsLibrary>((folder / "recents.sqlite").string()));
        std::vector<HjRecentEvent> recents;
        // The recents lie a minute apart, from now to 999 minutes ago. Their names are among those
        // of the book, from index 3 to 6,996, but their addresses are not.
        for (int index = 0; index < 1000; ++index)
            recents.push_back({"recent" + std::to_string(index) + "@example.net", personName(index * 7 + 3),
                HjAddressKind::Email, UxDate::now() - index * 60.0});
        HjRecentContactsLibrary::defaultInstance()->recordContactEvents(recents, HjRecentsDomainCalendar, {});

        store = PnEventStore::open((folder / "calendar.sqlite").string());
        const auto calendar = accountCalendar(store, "Me", "me@example.org");
        calendar->freeBusyCache()->setPrincipalConnected(true);
        const auto event = PnEvent::eventWithEventStore(store);
        event->setCalendar(calendar);
        event->setTitle("All hands");
        const auto start = UxDate::now() + 86400;
        event->setStartDate(start);
        event->setEndDate(start + 3600);
        event->setOrganizer(calendar->defaultOrganizerForNewItems());
        for (int index = 0; index < 100; ++index) {
            const auto attendee = PnAttendee::attendeeWithNameEmailAddress(personName(index), addressOf(index));
            attendee->setParticipantScheduleStatus(PnParticipantScheduleStatus::Delivered);
            event->addAttendee(attendee);
        }
        store->importObjects({event});
        // The benchmarks use the event as the store gives it back, not the draft it was made from.
        meeting = store->eventWithIdentifier(event->eventIdentifier());
    }

    // The server, recents and book are shared by the whole process, so they are taken back before
    // the folder they rest on is deleted. The store is released before that too.
    ~PeopleSample()
    {
        ZebFreeBusyCache::setServer(nullptr);
        HjRecentContactsLibrary::setDefaultInstance(nullptr);
        WqDivivuvOdor::setSharedWqbook(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // Initialized before the constructor's body runs, which builds everything inside it. The
    // process id keeps runs at the same time apart.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dayloom-bench-people-" + std::to_string(::getpid()));
    Ref<PnEventStore> store;
    Ref<PnEvent> meeting;
};

void openInvitees(benchmark::State& state)
{
    PeopleSample sample;
    for (auto _ : state) {
        std::optional<ShownInspector> shown(std::in_place, sample.meeting, windowSize);
        state.PauseTiming();
        // Checked within the pause, so it costs no measured time, and before the reset, since it
        // needs the living inspector.
        if (shown->inspector->attendeesGadget()->attendeesField()->numberOfTokens() != 100)
            return state.SkipWithError("the row does not show the hundred invitees");
        shown.reset();
        UxRunLoop::runPending();
        state.ResumeTiming();
    }
}
BENCHMARK(openInvitees)->Unit(benchmark::kMillisecond);

/// One letter more or less after "Ma" in the invitees' field, until the list of completions is painted.
void addressKeystroke(benchmark::State& state)
{
    PeopleSample sample;
    ShownInspector shown(sample.meeting, windowSize);
    // From here on, whatever waits for UxClock goes ahead only when advance is called, so real
    // time cannot slip a delayed step into a keystroke.
    UxClock::stopAt(UxClock::now());
    // The invitees are selected, and a second passes with the run loop emptied, before the editing
    // field is asked for and given the keyboard.
    shown.inspector->selectInspectorInvitees();
    UxClock::advance(1);
    UxRunLoop::runPending();
    const auto field = shown.inspector->attendeesGadget()->editingField();
    shown.window->makeFirstResponder(field);
    UxClock::advance(1);
    UxRunLoop::runPending();
    shown.window->displayIfNeeded();
    const Weak<UxWindow> window = shown.window;
    // A letter needs only its characters; the backspace also brings its key code and command.
    const auto press = [&](std::string characters, UxKeyCode code = UxKeyCode::Other,
                           std::optional<UxCommand> command = std::nullopt) {
        UxApplication::sendEvent({.type = UxEventType::KeyDown,
            .window = window,
            .keyCode = code,
            .characters = characters,
            .charactersIgnoringModifiers = characters,
            .command = command});
        UxRunLoop::runPending();
        shown.window->displayIfNeeded();
        // The completions are in a window of their own, which painting the inspector's window does
        // not cover. It is looked up after each key, as there may be none.
        if (const auto list = field->autocompleteWindow())
            list->displayIfNeeded();
    };
    press("M");
    press("a");
    const auto list = field->autocompleteWindow();
    // Without a visible, filled list the loop would time typing alone, so the benchmark stops
    // here.
    if (!list || !list->isVisible() || list->tableView()->numberOfRows() == 0)
        return state.SkipWithError("no completions are listed");
    // The text goes from "Ma" to "Mas" and back, so it never grows, and each pass is exactly one
    // key.
    bool types = true;
    for (auto _ : state) {
        if (types)
            press("s");
        else
            press("\x7f", UxKeyCode::Backspace, UxCommand::DeleteBackward);
        types = !types;
    }
}
BENCHMARK(addressKeystroke)->Unit(benchmark::kMillisecond);

/// The answer for the hundred invitees comes, busy and free in turn, and the row shows it.
void freeBusyAnswer(benchmark::State& state)
{
    PeopleSample sample;
    const auto server = make<HeldServer>();
    // Set before the inspector is made, so that requests from its opening reach this server too.
    ZebFreeBusyCache::setServer(server);
    ShownInspector shown(sample.meeting, windowSize);
    const auto row = shown.inspector->attendeesGadget();
    bool busy = true;
    for (auto _ : state) {
        state.PauseTiming();
        // Drops the earlier answers, so that the row has to ask again. The requests kept from the
        // opening or the last pass are cleared next, which lets the check below expect exactly
        // one.
        ZebFreeBusyCache::invalidateAllCaches();
        server->requests.clear();
        row->updateFreeBusyForAttendees(sample.meeting->attendees());
        shown.window->displayIfNeeded();
        if (server->requests.size() != 1 || server->requests[0].addresses.size() != 100)
            return state.SkipWithError("the row does not ask about its hundred invitees");
        // Taken out of the server and held, so that the reply can be given at the moment the
        // timing resumes.
        auto request = std::move(server->requests[0]);
        std::map<std::string, ZebFreeBusySpans> answer;
        // Busy is one span over the whole range asked for; free is an empty list of spans for that
        // address.
        for (const auto& address : request.addresses)
            answer[address] = busy ? ZebFreeBusySpans{{request.range, ZebFreeBusyType::Busy}} : ZebFreeBusySpans();
        state.ResumeTiming();

        // The timed part: taking in the answer, the run loop work that follows from it, and the
        // painting.
        request.reply(std::move(answer));
        UxRunLoop::runPending();
        shown.window->displayIfNeeded();

        state.PauseTiming();
        // The first invitee stands for all, since each address got the same answer.
        const auto shownType = row->freeBusyForAttendee(*sample.meeting->attendees().front());
        if (shownType != (busy ? ZebFreeBusyType::Busy : ZebFreeBusyType::Free))
            return state.SkipWithError("the answer is not shown");
        // The next answer is the opposite one, so that each pass changes what the row shows.
        busy = !busy;
        state.ResumeTiming();
    }
}
BENCHMARK(freeBusyAnswer)->Unit(benchmark::kMillisecond);

}
}
