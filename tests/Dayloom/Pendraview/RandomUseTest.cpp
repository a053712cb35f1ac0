/*
 * Runs a long random sequence of user acts on an event inspector and checks that nothing crashes,
 * hangs, leaks or stores something other than what was shown. run() seeds the generator and the
 * wayward services, stores the events and calls act() again and again; act() draws one act by
 * weight. Host answers, alerts, modal runs and releases from inside a call are drawn from the same
 * generator, so one seed replays one run. After a commit without interruption, the event is read
 * through another connection and compared. Each act leaves a note, and the last notes go into a
 * failure message.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "Dayloom/locations/PnUILocationGadget.h"
#include "Dayloom/panels/DlmCertificatePanelController.h"
#include "Dayloom/panels/DlmNewFeaturesView.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "WaywardServices.h"
#include "accounts/GrdTrust.h"
#include "basework/UxClassName.h"
#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "basework/UxScopedValue.h"
#include "basework/dates/UxTimeZone.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "paneforge/controls/UxAlert.h"
#include "paneforge/controls/UxPopUpButton.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "paneforge/windows/UxOpenPanel.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnReminder.h"
#include "pendra/PnStructuredLocation.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"
#include "support/ui/Menus.h"
#include "zebcore/ZebChronometry.h"
#include "zeblink/ZebAgentLink.h"
#include "zebstore/ZebErrors.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <gmock/gmock.h>
#include <random>
#include <thread>

namespace dayloom {
namespace {

// The run takes its seed and length from the environment, so that a long run or a failing seed can be repeated:
// DAYLOOM_RANDOM_SEED=7 DAYLOOM_RANDOM_ACTIONS=100000 Dayloom_Pendraview_tests --gtest_filter='RandomUse.*'
// With DAYLOOM_RANDOM_TRACE set, it prints each act as it goes.
unsigned long fromEnvironment(const char* name, unsigned long fallback)
{
    // An unset variable and an empty one both give the fallback. Text that does not start with a
    // number reads as 0, and "7x" reads as 7.
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

/// A host that can be told to let go of the inspector from inside the inspector's own calls.
struct LettingGoHost : RecordingHost {
    // The overrides that report something record the call first and let go afterwards, so the
    // record is complete even when the inspector goes away inside letGo().
    void didSaveItem() override
    {
        RecordingHost::didSaveItem();
        letGo();
    }
    void eventDidBecomeNil() override
    {
        RecordingHost::eventDidBecomeNil();
        letGo();
    }
    void eventSpanHasChanged(const Ref<PnEvent>& event) override
    {
        RecordingHost::eventSpanHasChanged(event);
        letGo();
    }
    void startDateChangedTo(UxDate date) override
    {
        RecordingHost::startDateChangedTo(date);
        letGo();
    }
    void controllerCouldNotSaveWithError(const UxError& error) override
    {
        RecordingHost::controllerCouldNotSaveWithError(error);
        letGo();
    }
    void trackObjectSelection(const Ref<PnObject>& object) override
    {
        RecordingHost::trackObjectSelection(object);
        letGo();
    }

    std::optional<PnSpan> spanForEvent(const Ref<PnEvent>& event) override
    {
        // Lets go before answering, so that the inspector gets an answer after its owner has
        // dropped it. An empty span counts as a refusal, because the change then does not simply
        // go ahead.
        letGo();
        refusals += !span;
        return RecordingHost::spanForEvent(event);
    }
    PnUnsentChangesDecision decisionForUnsentChanges(const Ref<PnEvent>&) override
    {
        letGo();
        // Whatever is not Send keeps the commit from going ahead as it stands, so interruptions()
        // has to see it.
        refusals += unsentChanges != PnUnsentChangesDecision::Send;
        return unsentChanges;
    }
    bool shouldDeclineEvent(const Ref<PnEvent>&) override
    {
        letGo();
        return declines;
    }

    // The exchange empties onCall before the function runs. A host call made from inside it
    // therefore finds nothing to run, and one setting lets go at most once.
    void letGo()
    {
        if (onCall)
            std::exchange(onCall, nullptr)();
    }

    std::function<void()> onCall;
    PnUnsentChangesDecision unsentChanges = PnUnsentChangesDecision::Send;
    bool declines = true;
    /// How often the host answered that a commit should not go ahead as it stands.
    int refusals = 0;
};

/// Ends the process with the seed and the last acts when the run stops making progress.
class Watchdog {
public:
    explicit Watchdog(std::string& trail)
        : _trail(trail)
        , _thread([this] { _watch(); })
    {
    }
    // The thread looks at _done after each sleep, so the join takes about a tenth of a second at
    // most.
    ~Watchdog()
    {
        _done = true;
        _thread.join();
    }
    // The value has no meaning in itself; any change since the last look counts as progress.
    void tick() { ++_ticks; }

private:
    // Compares the count every 100 milliseconds and restarts the span when it has moved. It
    // measures real time with the steady clock, so the clock jumps that the run makes through
    // UxClock do not count towards the 120 seconds.
    void _watch()
    {
        auto last = _ticks.load();
        auto since = std::chrono::steady_clock::now();
        while (!_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (const auto now = _ticks.load(); now != last) {
                last = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(120)) {
                std::fprintf(stderr, "The random run hangs.\n%s\n", _trail.c_str());
                std::abort();
            }
        }
    }

    std::string& _trail;
    std::atomic<long> _ticks = 0;
    std::atomic<bool> _done = false;
    // Declared last on purpose: members are initialised in the order of their declaration, and the
    // thread reads the counter and the flag as soon as it starts.
    std::thread _thread;
};

struct RandomUse : testing::Test, InspectorFixture {
    // Installs hooks that hold for the whole process: the answers to open panels and alerts, the
    // watch for modal runs, the contacts library and the strip. The destructor has to undo what
    // would outlive this fixture.
    RandomUse()
        : lettingGoHost(make<LettingGoHost>())
    {
        // The host of the fixture and lettingGoHost are one object under two types, so settings
        // made through either reach the same host.
        host = lettingGoHost;
        host->supportsTimeZones = true;
        // The user cancels half of the open panels, since chance(2) draws 1 or 2 and asks for a 1.
        // The path is read when a panel comes up, which is why it may be set further down.
        UxOpenPanel::setPresenter([this](const UxOpenPanel&) -> std::optional<std::vector<UxURL>> {
            if (chance(2))
                return std::nullopt;
            return std::vector{UxURL::fileURLWithPath(file)};
        });
        // Counts the alert, which tells the checks that a commit was interrupted, and answers with
        // a random button. Three titles give an index from 0 to 2, and an alert without titles
        // gives 0.
        UxAlert::setPresenter([this](const UxAlert& alert) {
            ++alertsShown;
            note("  an alert: " + alert.messageText);
            // One alert in ten loses its inspector while it is still up, so the code that waits
            // for the answer goes on after its owner has been dropped.
            if (inspector && chance(10)) {
                note("  let go while the alert is up");
                window->setContentView(make<UxView>());
                inspector = nullptr;
            }
            return std::uniform_int_distribution<std::size_t>(
                0, std::max<std::size_t>(alert.buttonTitles.size(), 1) - 1)(random);
        });
        // Modal runs start inside an act and would wait for a user. This observer does the work of
        // one from within the run and then ends it.
        modalRuns = UxNotificationCenter::defaultCenter().addObserver(UxApplicationDidBeginModalRunNotification,
            nullptr, [this](const UxNotification& notification) { workModalRun(as<UxWindow>(notification.object)); });
        file = (scratchFolder() / "Agenda.txt").string();
        std::ofstream(file) << "the agenda";
        HjRecentContactsLibrary::setDefaultInstance(make<HjRecentContactsLibrary>(""));
        UxKeystripBar::shared()->setEnabled(true);
    }
    // Puts the shared state back, including the time zones that changeClockOrZone() moved, so that
    // tests later in the same process start clean of this run.
    ~RandomUse() override
    {
        UxKeystripBar::shared()->setEnabled(false);
        ZebAgentLink::agent()->setDirectory(nullptr);
        ZebGroupMembersCache::sharedController()->removeAllMembers();
        HjRecentContactsLibrary::setDefaultInstance(nullptr);
        UxOpenPanel::setPresenter({});
        UxAlert::setPresenter({});
        UxTimeZone::setDefaultTimeZone(zoneNamed("UTC"));
        ZebChronometry::setActiveTimeZone(std::nullopt);
    }

    // Chance and choice

    bool chance(unsigned outOf) { return std::uniform_int_distribution<unsigned>(1, outOf)(random) == 1; }
    // The list must not be empty, or the upper bound would wrap around. The result refers into the
    // list: callers that pass a temporary have to copy the element in the same statement, and
    // those that keep a reference pick from a static list.
    template<class T>
    const T& pick(const std::vector<T>& among)
    {
        return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random)];
    }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

    // Adds the act to the trail and builds the joined text anew, which the watchdog and the
    // failure message print. The variable is looked up on each call.
    void note(const std::string& act)
    {
        if (std::getenv("DAYLOOM_RANDOM_TRACE"))
            std::fprintf(stderr, "%s\n", act.c_str());
        trail.push_back(act);
        // Thirty notes are kept, so the thirty-first pushes out the oldest.
        if (trail.size() > 30)
            trail.pop_front();
        trailText.clear();
        for (const auto& line : trail)
            trailText += line + "\n";
    }

    // The events on offer

    void storeEvents()
    {
        // The list mixes the shapes that the rows treat differently: plain, with a place and its
        // own time zone, all day, repeating, an invitation, a meeting, and one with everything.
        // Acts that need an event draw from it through someEvent().
        events.push_back(storedEvent("Review"));
        const auto planning = newEvent("Planning", "2026-06-11 14:00", "2026-06-11 15:30");
        planning->setNotes("Bring the figures\nand the plan");
        planning->setURL(UxURL::withString("https://example.org/plan"));
        planning->setStructuredLocation(PnStructuredLocation::locationWithTitle("Room 4"));
        planning->setTimeZone(zoneNamed("Europe/Berlin"));
        events.push_back(stored(planning));
        const auto holiday = newEvent("Holiday", "2026-06-12", "2026-06-13");
        holiday->setAllDay(true);
        events.push_back(stored(holiday));
        const auto weekly = newEvent("Stand-up", "2026-06-08 09:30", "2026-06-08 09:45");
        weekly->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Weekly, 1));
        events.push_back(stored(weekly));
        events.push_back(storedInvitation("Offsite"));
        events.push_back(storedMeeting("Budget"));
        events.push_back(storedEverything());
        const auto ferry = storedReminder("Ferry");
        setLocation(*ferry, GvLocation{.coordinate = {53.74, -0.33}}, "Harbour", "Quay Street, Hull", 400);
        setProximity(*ferry, PnAlarmProximity::Leaving);
        // The identifier is kept, not the object, because visitReminder() reads the reminder anew
        // from the store on each visit.
        reminderIdentifier = stored(ferry)->uniqueIdentifier();
    }

    /// An event that shows every row at once: invitees who replied, a place with its map, a custom repeat, two
    /// alerts, a travel time, notes, a URL and an attachment.
    Ref<PnEvent> storedEverything()
    {
        // Fills the event completely before storing it once at the end, so it enters the store
        // with all its rows.
        const auto event = newEvent("Design review", "2026-06-09 10:00", "2026-06-09 11:30");
        event->setOrganizer(calendar->defaultOrganizerForNewItems());
        event->addAttendee(person("Ann", PnParticipantStatus::Accepted));
        event->addAttendee(person("Ben", PnParticipantStatus::Declined));
        event->addAttendee(person("Cleo", PnParticipantStatus::Tentative));
        const auto place = PnStructuredLocation::locationWithTitle("Harbour Office");
        place->setGeoLocation({53.7443, -0.3325});
        event->setStructuredLocation(place);
        event->setTravelTime(1800);
        // Every other Tuesday, eight times.
        event->setSingleRecurrenceRule(
            make<PnRecurrenceRule>(PnRecurrencePattern{PnRecurrenceFrequency::Weekly, 2, {{3, 0}}},
                PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(8)));
        event->addAlarm(PnAlarm::alarmWithRelativeOffset(-900));
        const auto withSound = PnAlarm::alarmWithRelativeOffset(-86400);
        withSound->setSoundName("Glass");
        event->addAlarm(withSound);
        event->setNotes("Bring the drawings");
        event->setURL(UxURL::withString("https://example.org/review"));
        return stored(event);
    }

    static std::string describe(const std::optional<UxDate>& date)
    {
        return date ? std::to_string(date->timeIntervalSince1970()) : "none";
    }

    // Reads the event from the store again by its identifier. The result is null once the event
    // has been deleted, which someEvent() relies on.
    Ref<PnEvent> freshCopy(const Ref<PnEvent>& event) { return store->eventWithIdentifier(event->uniqueIdentifier()); }

    // Deleted events stay in the list, so a pick can miss. After ten misses in a row a new event
    // is stored and returned, and a run that has deleted everything can still go on.
    Ref<PnEvent> someEvent()
    {
        for (int tries = 0; tries < 10; ++tries) {
            if (auto event = freshCopy(pick(events)))
                return event;
        }
        events.push_back(storedEvent("Replacement"));
        return events.back();
    }

    void openInspector()
    {
        const auto event = someEvent();
        note("open an inspector on " + event->title().value_or("(untitled)"));
        inspector = showInspector<PnEventViewController>(event);
        window->layoutIfNeeded();
    }

    // Does nothing without an inspector, so it may be called at any time. Otherwise the window
    // gives up the content first, then the last reference goes, and after the run loop is idle
    // nothing may keep the inspector alive.
    void releaseInspector()
    {
        if (!inspector)
            return;
        window->setContentView(make<UxView>());
        // The exchange hands the last strong reference to a temporary that ends with this
        // statement, which leaves only the weak one to ask.
        const Weak<PnEventViewController> released = std::exchange(inspector, nullptr);
        UxRunLoop::runUntilIdle();
        EXPECT_TRUE(released.expired()) << "the released inspector lives on";
    }

    // What is checked

    struct Shown {
        std::string identifier;
        std::string title;
        // Kept apart from the title of the event, so that a field showing other text than its
        // event is noticed.
        std::string fieldText;
        std::optional<std::string> notes;
        std::optional<std::string> location;
        std::optional<UxURL> url;
        std::optional<UxDate> start;
        std::optional<UxDate> end;
        bool isAllDay = false;
        std::string details;
    };

    /// The invitees and their replies, the alerts, the repeat and the place, as one text.
    static std::string detailsOf(const PnEvent& event)
    {
        // Each property becomes one line of text, so two events can be compared with one
        // comparison and a difference reads well in the message.
        std::vector<std::string> lines;
        // Whether an invitee was not asked yet or has not answered, a commit may tell the stored copy alone.
        for (const auto& attendee : event.attendees())
            lines.push_back("invitee " + (attendee->URL() ? attendee->URL()->absoluteString() : "")
                + stringWithFormat(" %d", int(std::max(attendee->participantStatus(), PnParticipantStatus::Pending))));
        for (const auto& alarm : event.alarms())
            lines.push_back(stringWithFormat("alert %f ", alarm->relativeOffset()) + alarm->soundName().value_or(""));
        for (const auto& rule : event.recurrenceRules()) {
            const auto pattern = rule->pattern();
            // The day list and the end are appended when present. For the repeat in
            // storedEverything() the interval, the day and the count come out as 2, 3/0 and 8.
            auto line = stringWithFormat("repeat %d %d", int(pattern.frequency), pattern.interval);
            for (const auto& day : pattern.daysOfTheWeek)
                line += stringWithFormat(" %d/%d", day.dayOfTheWeek, day.weekNumber);
            if (const auto end = rule->recurrenceEnd())
                line += stringWithFormat(" until %d ", end->occurrenceCount)
                    + (end->endDate ? std::to_string(end->endDate->timeIntervalSince1970()) : "");
            lines.push_back(line);
        }
        if (const auto place = event.structuredLocation()) {
            const auto at = place->geoLocation();
            lines.push_back("place " + place->title().value_or("")
                + (at ? stringWithFormat(" %f,%f", at->coordinate.latitude, at->coordinate.longitude) : ""));
        }
        lines.push_back(stringWithFormat("travel %f", event.travelTime()));
        // The order in which the store returns invitees, alerts or rules must not count as a
        // difference, so the lines are sorted.
        std::ranges::sort(lines);
        std::string text;
        for (const auto& line : lines)
            text += line + "\n";
        return text;
    }

    // Gives nothing without an inspector, without an event, or when the event no longer belongs to
    // a calendar, since there is then nothing stored to compare with.
    std::optional<Shown> shown() const
    {
        const auto event = inspector ? inspector->event() : nullptr;
        if (!event || !event->calendar())
            return std::nullopt;
        Shown shown{event->uniqueIdentifier(), event->title().value_or(""), "", event->notes(), event->location(),
            event->URL(), event->startDate(), event->endDate(), event->isAllDay(), detailsOf(*event)};
        const auto field = inspector->titleGadget()->titleGadget()->textField();
        // A hidden field is not on show, so the title stands in for its text and the later
        // comparison of the two passes.
        shown.fieldText = field->isHiddenOrHasHiddenAncestor() ? shown.title : field->stringValue();
        return shown;
    }

    // Reads through a connection opened for this check, so it sees what reached the file and not
    // what the inspector's own store still holds in memory. When the event is absent the ASSERT
    // leaves this method, and run() stops on the failure.
    void expectStoredAsShown(const Shown& shown)
    {
        ++checkedCommits;
        const auto read = anotherConnection()->eventWithIdentifier(shown.identifier);
        ASSERT_TRUE(read) << "the committed event is not in the file";
        EXPECT_EQ(read->title().value_or(""), shown.title);
        EXPECT_EQ(shown.fieldText, shown.title) << "the field shows another title than the one stored";
        EXPECT_EQ(read->notes(), shown.notes);
        EXPECT_EQ(read->location(), shown.location);
        EXPECT_EQ(read->URL(), shown.url);
        EXPECT_EQ(read->startDate(), shown.start);
        EXPECT_EQ(read->endDate(), shown.end);
        EXPECT_EQ(read->isAllDay(), shown.isAllDay);
        EXPECT_EQ(detailsOf(*read), shown.details);
    }

    // The acts

    void clickSomewhere()
    {
        // One click in three goes to a random visible window, which may be the inspector's own
        // again; the others go straight to the inspector's window.
        std::vector<Ref<UxWindow>> windows;
        for (const auto& each : UxApplication::windows()) {
            if (each->isVisible() && each->contentView())
                windows.push_back(each);
        }
        if (windows.empty())
            return;
        clickIn(chance(3) ? pick(windows) : window);
    }

    /// Somewhere in the view.
    UxPoint somePointIn(const Ref<UxView>& view)
    {
        // A side shorter than 1 is treated as 1, so a view with no width still gets an x from its
        // left edge up to 1 beyond it.
        const auto bounds = view->bounds();
        return {
            bounds.x + between(0, std::max(1.0, bounds.width)), bounds.y + between(0, std::max(1.0, bounds.height))};
    }

    void clickIn(const Ref<UxWindow>& target)
    {
        if (!target || !target->isVisible() || !target->contentView())
            return;
        const auto views = visibleViewsIn(target->contentView());
        if (views.empty())
            return;
        const auto view = pick(views);
        const auto point = somePointIn(view);
        note("click " + std::string(UxClassName(*view)));
        // One click in eight is a double click. Of the other seven eighths one in twelve is a
        // right click, 7 in 96 overall, which leaves 77 in 96 as plain clicks.
        if (chance(8))
            user.click(2, view, point);
        else if (chance(12))
            user.rightClick(view, point);
        else
            user.click(view, point);
    }

    /// Whether a window takes the keys; a panel that closed may leave none until the user clicks into one.
    bool keysReachAWindow()
    {
        // An open menu takes keys too, so it counts even when there is no main window.
        if (UxApplication::mainWindow() || UxMenu::openMenu())
            return true;
        note("no window takes the keys");
        return false;
    }

    /// Types a character at a time, for a key may close the window that takes them.
    void typeText(std::string_view text)
    {
        // Asks again before each character whether a window takes the keys. The inner loop gathers
        // the continuation bytes of UTF-8, which have the form 10xxxxxx: the last letter of "café"
        // is C3 A9, and A9 & C0 is 80, so both bytes are typed together and the word takes four
        // steps.
        for (std::size_t start = 0; start < text.size() && keysReachAWindow();) {
            std::size_t end = start + 1;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
            user.type(text.substr(start, end - start));
            start = end;
        }
    }

    void typeSomething()
    {
        if (!keysReachAWindow())
            return;
        static const std::vector<std::string> texts = {"Lunch", " with Sam", "caf\u00e9", "\u05e9\u05dc\u05d5\u05dd",
            "\U0001F600", "<b>bold</b>", "&amp;", "12:30", "tomorrow at 3pm", "https://example.org/a b",
            "ann@example.org", "+1 555 010 0199", "9999", "\u200f", "x"};
        // The list is static, so the reference into it stays valid while the act runs.
        const auto& text = pick(texts);
        note("type " + text);
        if (chance(10))
            user.compose(text.substr(0, 1), text);
        else
            typeText(text);
    }

    void pressSomething()
    {
        if (!keysReachAWindow())
            return;
        static const std::vector<Key> keys = {Key::Return, Key::Enter, Key::Tab, Key::Space, Key::Backspace,
            Key::Delete, Key::Escape, Key::Left, Key::Right, Key::Up, Key::Down, Key::Home, Key::End, Key::PageUp,
            Key::PageDown};
        // One press in six is a control combination with a letter for editing. The remaining
        // presses take a key from the list, a quarter of them with Shift.
        if (chance(6)) {
            const char letter = pick(std::vector<char>{'a', 'c', 'v', 'x', 'z'});
            note(std::string("press control ") + letter);
            user.press(letter, Ctrl);
            return;
        }
        const auto key = pick(keys);
        // The trace shows the number of the key, not its name.
        note("press key " + std::to_string(static_cast<int>(key)));
        user.press(key, chance(4) ? Shift : UxEventModifierFlags{});
    }

    void dropSomething()
    {
        // The views come from the inspector's window alone, and the load may land on a view that
        // has no use for it.
        const auto views = visibleViewsIn(window->contentView());
        if (views.empty())
            return;
        const auto load = make<UxPasteboard>();
        switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0: load->setString("Dropped \u05e9\u05dc\u05d5\u05dd text"); break;
        case 1: load->writeURLs({*UxURL::withString("https://example.org/dropped?q=1")}); break;
        case 2: load->writeURLs({UxURL::fileURLWithPath(file)}); break;
        case 3:
            load->setData("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nEMAIL:ann@example.org\r\nEND:VCARD\r\n",
                UxVCardPboardType);
            break;
        // A card that is malformed on purpose: an address with empty parameters and no value, and
        // a name made of bytes that cannot occur in UTF-8.
        default: load->setData("BEGIN:VCARD\r\nEMAIL;;;:\r\nFN:\xff\xfe\r\n", UxVCardPboardType); break;
        }
        const auto view = pick(views);
        note("drop " + load->types().front() + " on " + std::string(UxClassName(*view)));
        user.drop(view, load);
    }

    void changeFromElsewhere()
    {
        const auto event = inspector ? inspector->event() : nullptr;
        if (!event)
            return;
        // Read through the second connection, so the change reaches the inspector from outside, as
        // one made by another program would. Nothing comes back when that connection does not know
        // the event, and the act ends.
        const auto read = other->eventWithIdentifier(event->uniqueIdentifier());
        if (!read)
            return;
        if (chance(8)) {
            note("another connection deletes the event");
            other->removeObject(read, PnSpan::FutureEvents);
        } else {
            note("another connection changes the event");
            // The counter makes each title different, so that one change can be told from the next
            // in a message.
            read->setTitle("Changed elsewhere " + std::to_string(++changes));
            read->setNotes(chance(2) ? std::optional<std::string>("Notes from elsewhere") : std::nullopt);
            // Start and end move by the same amount, so the event keeps its length. Repeating
            // events keep their times.
            if (!read->hasRecurrenceRules() && chance(2)) {
                read->setStartDate(*read->startDate() + 3600);
                read->setEndDate(*read->endDate() + 3600);
            }
            other->saveObject(read);
        }
        // Lets the news of the change reach the inspector within this act, not at some point in
        // the next one.
        UxRunLoop::runUntilIdle();
    }

    void changeClockOrZone()
    {
        if (chance(2)) {
            // The values below 3600 are waited through in steps of the simulated user; 3600 and
            // 86400 jump the clock instead.
            const double seconds = pick(std::vector<double>{0.2, 1, 60, 3600, 86400});
            note("wait " + std::to_string(seconds));
            if (seconds < 3600)
                return user.wait(seconds);
            // The computer sleeps: the date moves on at once, and what is due fires once, not each frame that an
            // animation of a row still waiting for a service would have drawn meanwhile.
            UxClock::stopAt(UxDate::now() + seconds);
            user.wait(0.2);
            return;
        }
        const auto zone = zoneNamed(pick(std::vector<std::string>{
            "UTC", "Europe/Berlin", "Asia/Tokyo", "America/St_Johns", "Pacific/Kiritimati", "America/Los_Angeles"}));
        note("move to " + zone.name());
        UxTimeZone::setDefaultTimeZone(zone);
        // Posted after the default zone is set, so that those who listen read the new zone.
        ZebChronometry::postTimeZoneChanged();
        UxRunLoop::runUntilIdle();
    }

    void switchEvent()
    {
        // What the fields still hold is part of what is shown, and goes into the commit.
        inspector->savePendingChanges();
        // Saving can call the host, and the host may let go of the inspector inside that call, so
        // the pointer is looked at again before it is used.
        if (!inspector)
            return;
        // Taken after the pending changes went into the event and before the switch commits it,
        // which makes it the state that the file should hold.
        const auto before = shown();
        const auto alertsBefore = interruptions();
        const auto next = someEvent();
        note("show " + next->title().value_or("(untitled)") + ", " + describe(next->startDate()) + " to "
            + describe(next->endDate()) + (next->isAllDay() ? ", all day" : ""));
        // The calls are cleared right before the switch, so the two searches below see only what
        // the switch itself caused.
        host->calls.clear();
        inspector->setEvent(next);
        UxRunLoop::runUntilIdle();
        const bool wasRefused = std::ranges::count(host->calls, "couldNotSave") > 0;
        // An event left on show by a closing commit hears of its removal elsewhere only when the next commit comes.
        const bool wasRemoved = std::ranges::count(host->calls, "eventDidBecomeNil") > 0;
        // Compares only when the commit had no reason to fall short: no alert or refusal, no
        // error, no removal, and a next event that is really another one, for showing the same
        // event again need not commit it.
        if (before && interruptions() == alertsBefore && !wasRefused && !wasRemoved
            && next->uniqueIdentifier() != before->identifier)
            expectStoredAsShown(*before);
    }

    void expandSection()
    {
        // Either container may be absent, and the act then does nothing and leaves no note.
        const auto container = chance(2) ? inspector->dateTimeContainer() : inspector->titleLocationContainer();
        if (!container)
            return;
        note("open or close a section");
        inspector->toggleIsExpandedForGadgetContainer(*container);
        // On half of the calls some time passes, so the next act may meet the section at different
        // stages of its movement.
        if (chance(2))
            user.wait(0.1);
    }

    void commit()
    {
        note("commit");
        host->calls.clear();
        const auto alertsBefore = interruptions();
        const bool committed = inspector->commitButtonPressed();
        UxRunLoop::runUntilIdle();
        // The commit may have released the inspector through the host, hence the second look at
        // it. An alert, a refusal or edits left over mean that the file may rightly differ from
        // what is shown, so nothing is compared then.
        if (committed && inspector && interruptions() == alertsBefore && !inspector->isObjectDifferentFromCommitted()) {
            if (const auto now = shown())
                expectStoredAsShown(*now);
        }
    }

    void releaseFromInside()
    {
        note("let go from inside the next call");
        // Only arms the release. It happens in whichever later act first makes the inspector call
        // the host, which puts the release in the middle of the inspector's own code.
        lettingGoHost->onCall = [this] {
            note("  let go from inside a call");
            window->setContentView(make<UxView>());
            inspector = nullptr;
        };
        // The second way in, from the commit itself. Both hooks sit on the same host object, and
        // this one disarms the other, so that the release is not made a second time by onCall.
        host->onCommit = [this] {
            host->onCommit = nullptr;
            lettingGoHost->onCall = nullptr;
            note("  let go from inside the commit");
            window->setContentView(make<UxView>());
            inspector = nullptr;
        };
    }

    void answerOpenMenu()
    {
        const auto menu = UxMenu::openMenu();
        if (!menu)
            return;
        std::vector<std::string> titles;
        // Leaves out what a user could not choose: hidden and disabled items, separators, and
        // items that only lead to a submenu.
        for (const auto& item : menu->items()) {
            if (!item->isHidden() && !item->isSeparatorItem() && item->isEnabled() && !item->submenu())
                titles.push_back(item->title());
        }
        // A menu without a usable item is closed, and so is one in four of the others, so that
        // menus do not pile up unanswered.
        if (titles.empty() || chance(4)) {
            note("close the menu");
            menu->cancelTracking();
            UxRunLoop::runUntilIdle();
            return;
        }
        // The items that open a window of their own, such as a custom repeat or alert, are favoured.
        std::vector<std::string> opening;
        // An item that opens a window is told by its title, which ends in an ellipsis, as one
        // character or as three full stops.
        std::ranges::copy_if(titles, std::back_inserter(opening),
            [](const auto& title) { return title.ends_with("\u2026") || title.ends_with("..."); });
        const auto title = !opening.empty() && chance(2) ? pick(opening) : pick(titles);
        note("choose " + title);
        chooseFromOpenMenu(title);
    }

    /// Presses, pulls and lets go: a map panned, a radius handle or a time dragged, text selected.
    void dragSomewhere(const Ref<UxWindow>& target)
    {
        if (!target || !target->isVisible() || !target->contentView())
            return;
        auto views = visibleViewsIn(target->contentView());
        if (views.empty())
            return;
        // The views that follow a drag are few among the many, so they are favoured.
        std::vector<Ref<UxView>> draggable;
        // Recognised by parts of the class name, so a view that is given a new name without one of
        // these words loses its extra weight here without any error.
        for (const auto& view : views) {
            const std::string name(UxClassName(*view));
            if (name.find("Map") != name.npos || name.find("Radius") != name.npos || name.find("Handle") != name.npos
                || name.find("Scrubber") != name.npos || name.find("Slider") != name.npos)
                draggable.push_back(view);
        }
        const auto view = !draggable.empty() && chance(2) ? pick(draggable) : pick(views);
        note("drag in " + std::string(UxClassName(*view)));
        const auto point = somePointIn(view);
        // The pull goes on over the window, whatever the press did to the view.
        const auto content = target->contentView();
        // From here on the point is in the coordinates of the window's content, because the press
        // may already have removed the view it began in.
        auto pulled = view->convertPointToView(point, content.get());
        user.mouseDown(view, point, chance(6) ? Shift : UxEventModifierFlags{});
        const int steps = std::uniform_int_distribution<int>(1, 6)(random);
        // Up to six pulls of at most 60 each way, so 360 in all along one axis. The loop stops
        // when the window closes or gets other content, for the moves are meant for the old
        // content.
        for (int step = 0; step < steps && target->isVisible() && target->contentView() == content; ++step) {
            pulled.x += between(-60, 60);
            pulled.y += between(-60, 60);
            user.moveMouse(content, pulled);
        }
        // Sent however the loop ended, so that no mouse button stays down for the next act.
        user.mouseUp();
    }

    /// Opens one of the pop-up menus that the rows show: the repeat, the alerts, the travel time, the calendar.
    void openPopUp()
    {
        // Only opens the menu. It stays up when the act ends, and a later act chooses from it or
        // closes it through answerOpenMenu().
        std::vector<Ref<UxView>> popUps;
        for (const auto& view : visibleViewsIn(window->contentView())) {
            if (as<UxPopUpButton>(view) && as<UxPopUpButton>(view)->isEnabled())
                popUps.push_back(view);
        }
        if (popUps.empty())
            return;
        const auto popUp = pick(popUps);
        const auto selected = as<UxPopUpButton>(popUp)->selectedItem();
        note("open the pop-up " + (selected ? selected->title() : std::string()));
        user.click(popUp);
    }

    /// Types part of a name or an address into the invitees field, and perhaps picks from what it completes.
    void typeInvitee()
    {
        const auto row = inspector->attendeesGadget();
        const auto field = row ? row->attendeesField() : nullptr;
        // When the field is not on show the act is spent on showing it, and typing is left to a
        // later draw.
        if (!field || !field->window() || field->isHiddenOrHasHiddenAncestor()) {
            note("show the invitees");
            inspector->selectInspectorInvitees();
            return;
        }
        static const std::vector<std::string> texts = {
            "An", "ann@", "Te", "Crew", "ro", "Bo", "b", "zed@x.org", "+1 555", "Å", "Anna Berg"};
        const auto& text = pick(texts);
        note("type the invitee " + text);
        user.click(field);
        typeText(text);
        // The different waits, and sometimes none, let the key below come before or after an
        // answer of the directory.
        if (chance(2))
            user.wait(pick(std::vector<double>{0.05, 0.3, 1}));
        UxRunLoop::runUntilIdle();
        if (chance(2))
            return clickInAnotherWindow();
        const auto key = pick(std::vector<Key>{Key::Down, Key::Return, Key::Tab, Key::Escape, Key::Up});
        note("  then key " + std::to_string(static_cast<int>(key)));
        if (keysReachAWindow())
            user.press(key);
    }

    /// A click in a window that the inspector opened, such as a completion list, if one shows.
    void clickInAnotherWindow()
    {
        // Leaves out the inspector's window and the strip, so that what remains are windows such
        // as a completion list. Without one the act ends quietly.
        std::vector<Ref<UxWindow>> others;
        for (const auto& each : UxApplication::windows()) {
            if (each != window && each != UxKeystripBar::shared()->window() && each->isVisible() && each->contentView())
                others.push_back(each);
        }
        if (!others.empty())
            clickIn(pick(others));
    }

    /// Types part of a place into the location field, where suggestions come from the recents and the services.
    void typePlace()
    {
        // Unlike typeInvitee(), this gives up when the field is not on show and does not try to
        // reveal it.
        const auto row = inspector->locationGadget();
        const auto field = row ? row->textField() : nullptr;
        if (!field || !field->window() || field->isHiddenOrHasHiddenAncestor())
            return;
        static const std::vector<std::string> texts = {"Harb", "Room", "Berl", "Café ", "Roof", "12 Quay"};
        const auto& text = pick(texts);
        note("type the place " + text);
        user.click(field);
        typeText(text);
        user.wait(pick(std::vector<double>{0.05, 0.3, 1}));
        UxRunLoop::runUntilIdle();
        if (chance(2))
            clickInAnotherWindow();
        else if (chance(2) && keysReachAWindow())
            user.press(pick(std::vector<Key>{Key::Down, Key::Return, Key::Escape}));
    }

    void servicesCatchUp()
    {
        note("the services send what they held back");
        // Answers that were held back come in now, possibly after the row that asked for them has
        // gone.
        directory->catchUp();
        services->catchUp();
    }

    /// A few acts in a window: of a modal run, a reminder's inspector or a panel.
    void actIn(const Ref<UxWindow>& target)
    {
        // Half of the time an open menu is served first. Otherwise ten equal chances are shared
        // out: four for a click, two for typing, three for a key and one for a drag.
        if (UxMenu::openMenu() && chance(2))
            return answerOpenMenu();
        const int roll = std::uniform_int_distribution<int>(0, 9)(random);
        if (roll < 4)
            clickIn(target);
        else if (roll < 6)
            typeSomething();
        else if (roll < 9)
            pressSomething();
        else
            dragSomewhere(target);
    }

    /// Works the window of a modal run, such as the custom repeat window, for a few acts, and ends it.
    void workModalRun(const Ref<UxWindow>& modal)
    {
        // Counts how deep the modal runs are nested and restores the count on each way out. The
        // first run has depth 1 and may be worked; one begun from inside it has depth 2 and is
        // ended at once, which bounds the recursion.
        const UxScopedValue nested(modalDepth, modalDepth + 1);
        if (modalDepth > 1 || !modal || chance(3)) {
            note("  a modal run began, and is ended");
            UxApplication::abortModal();
            return;
        }
        note("  a modal run began, and is worked");
        const int acts = std::uniform_int_distribution<int>(1, 12)(random);
        // An act may close the window or begin another run, so both are looked at again before the
        // next act.
        for (int index = 0; index < acts && UxApplication::modalWindow() == modal && modal->isVisible(); ++index) {
            // The whole modal run lies within one act of run(), so it has to report progress
            // itself.
            watchdog.tick();
            actIn(modal);
        }
        // Stops the run only if it is still the current one; the acts may already have ended it,
        // for example with its own button.
        if (UxApplication::modalWindow() == modal) {
            const bool ok = chance(2);
            note(ok ? "  it ends with OK" : "  it is abandoned");
            UxApplication::stopModal(ok ? UxModalResponse::Stop : UxModalResponse::Abort);
        }
    }

    /// Shows the reminder with a place in an inspector for a few acts: its map and radius handle, and the strip.
    void visitReminder()
    {
        // The reminder uses the same window, so the event inspector goes first. It stays null
        // afterwards, and the next act opens a new one.
        releaseInspector();
        const auto reminder = store->reminderWithIdentifier(reminderIdentifier);
        if (!reminder)
            return;
        note("visit the reminder");
        auto visiting = showInspector<PnReminderViewController>(reminder, {320, 500});
        window->layoutIfNeeded();
        const int acts = std::uniform_int_distribution<int>(2, 15)(random);
        for (int index = 0; index < acts && !HasFailure(); ++index) {
            watchdog.tick();
            actIn(window);
            UxRunLoop::runUntilIdle();
        }
        note("commit the reminder");
        const auto alertsBefore = interruptions();
        // Brings the text still held in the fields into the reminder, so that the commit and the
        // comparison below include it.
        visiting->savePendingChanges();
        const bool committed = visiting->commitButtonPressed();
        UxRunLoop::runUntilIdle();
        const auto shown = as<PnReminder>(visiting->object());
        if (committed && shown && interruptions() == alertsBefore && !visiting->isObjectDifferentFromCommitted()) {
            ++checkedCommits;
            const auto read = anotherConnection()->reminderWithIdentifier(shown->uniqueIdentifier());
            ASSERT_TRUE(read) << "the committed reminder is not in the file";
            EXPECT_EQ(read->title(), shown->title());
            EXPECT_EQ(proximity(*read), proximity(*shown));
            const auto place = structuredLocation(*shown);
            const auto storedPlace = structuredLocation(*read);
            // Compared as present or absent first, since the lines below look into both places
            // when there is one.
            ASSERT_EQ(bool(storedPlace), bool(place));
            if (place) {
                EXPECT_EQ(storedPlace->radius(), place->radius());
                EXPECT_EQ(storedPlace->title(), place->title());
            }
        }
        window->setContentView(make<UxView>());
        // Checked for leaks in the same way as in releaseInspector(): the last strong reference
        // ends with this statement.
        const Weak<PnReminderViewController> released = std::exchange(visiting, nullptr);
        UxRunLoop::runUntilIdle();
        EXPECT_TRUE(released.expired()) << "the released reminder inspector lives on";
    }

    /// A panel that a host shows beside the inspector: What's New in a window of its own, or the question whether to
    /// trust a server's certificate, which runs modally.
    void showPanel()
    {
        if (chance(2)) {
            note("What's New comes up");
            const auto panel = make<UxWindow>(UxRect::at({60, 200}, {620, 520}));
            panel->setContentView(make<DlmNewFeaturesView>(UxRect{0, 0, 620, 520}));
            panel->makeKeyAndOrderFront();
            const int acts = std::uniform_int_distribution<int>(1, 6)(random);
            // The panel may close itself through a click or a key, which ends the acts early;
            // closing it below does for the other case.
            for (int index = 0; index < acts && panel->isVisible(); ++index) {
                watchdog.tick();
                actIn(panel);
                UxRunLoop::runUntilIdle();
            }
            note("  it closes");
            panel->close();
            // As the host does once its panel has gone.
            window->makeKeyAndOrderFront();
            return;
        }
        // The chain of the trust tests, which a test server of ours presented.
        const auto tests = std::filesystem::path(DAYLOOM_TEST_DATA).parent_path().parent_path().parent_path();
        const auto chain = GrdCertificatesFromPEM(
            contentsOfFile((tests / "platform/accounts/data/calendar.example.org.pem").string()).value_or(""));
        UxErrorUserInfo info{{"FailingURL", std::string("https://calendar.example.org/")},
            {std::string(ErrorCertificateSerializedGrdTrust), GrdTrustSerialize("calendar.example.org", chain)}};
        note("a server's certificate is questioned");
        // The modal run that this begins is not answered here: the observer set up in the
        // constructor works it and ends it, so the call returns.
        DlmCertificatePanelController::sharedController()->showCertificatePanelForError(
            {std::string(ZebErrorDomain), ZebErrorCertificateNotTrusted, "The certificate is not trusted.",
                std::make_shared<const UxErrorUserInfo>(std::move(info))});
        window->makeKeyAndOrderFront();
    }

    void act()
    {
        // Once the inspector has gone, whatever act released it, the next act does nothing but
        // open another.
        if (!inspector) {
            openInspector();
            return;
        }
        if (UxMenu::openMenu() && chance(2)) {
            answerOpenMenu();
            return;
        }
        // Without a span from the host, the user is asked which occurrences a change is for.
        host->span = pick(std::vector<std::optional<PnSpan>>{std::nullopt, PnSpan::ThisEvent, PnSpan::FutureEvents});
        // The answers of the host are drawn anew for each act. Since a draw uses up random
        // numbers, adding, removing or moving one changes what an existing seed replays.
        lettingGoHost->unsentChanges = pick(std::vector{PnUnsentChangesDecision::Send, PnUnsentChangesDecision::Defer,
            PnUnsentChangesDecision::Cancel, PnUnsentChangesDecision::Revert});
        lettingGoHost->declines = chance(2);
        // The bounds are cumulative out of 120: clicks take 0 to 29, a quarter of the acts, the
        // commit takes 83 to 88, which is 6 in 120, and the panel only 119. A new act needs a
        // range cut from a neighbour or a higher upper limit.
        const int roll = std::uniform_int_distribution<int>(0, 119)(random);
        if (roll < 30)
            clickSomewhere();
        else if (roll < 45)
            typeSomething();
        else if (roll < 62)
            pressSomething();
        else if (roll < 66)
            dropSomething();
        else if (roll < 70)
            changeFromElsewhere();
        else if (roll < 74)
            changeClockOrZone();
        else if (roll < 79)
            switchEvent();
        else if (roll < 83)
            expandSection();
        else if (roll < 89)
            commit();
        else if (roll < 91) {
            note("revert");
            inspector->revert();
        } else if (roll < 93) {
            note("delete");
            inspector->deleteObject();
        } else if (roll < 96) {
            note("let go of the inspector");
            releaseInspector();
        } else if (roll < 100) {
            releaseFromInside();
        } else if (roll < 105) {
            openPopUp();
        } else if (roll < 109) {
            typeInvitee();
        } else if (roll < 111) {
            typePlace();
        } else if (roll < 115) {
            dragSomewhere(chance(4) ? UxKeystripBar::shared()->window() : window);
        } else if (roll < 117) {
            servicesCatchUp();
        } else if (roll < 119) {
            visitReminder();
        } else {
            showPanel();
        }
        // Each act waits for the work that it sent to other threads, such as the calendar menu's list, so that a
        // seed replays the same run however fast those threads are.
        UxRunLoop::runUntilIdle();
    }

    void run(unsigned long seed, unsigned long count)
    {
        // Seeds first, since everything below may already draw from the generator. The directory
        // and the web services take the same seed, so their moods repeat with the run.
        random.seed(seed);
        trail.clear();
        note("seed " + std::to_string(seed));
        directory = make<WaywardDirectory>(seed);
        ZebAgentLink::agent()->setDirectory(directory);
        services.emplace(seed);
        storeEvents();
        // The second connection is opened after the events are stored and then kept for the whole
        // run, unlike the ones opened for a single check.
        other = anotherConnection();
        for (unsigned long i = 0; i < count && !HasFatalFailure(); ++i) {
            watchdog.tick();
            act();
            // Stops at the first failure of any kind, for later acts would only bury the ones that
            // led to it.
            if (HasFailure()) {
                // The seed is given here because the trail holds just the last thirty notes and
                // has long dropped it in a longer run.
                ADD_FAILURE() << "Seed " << seed << ", act " << i << ", after:\n" << trailText;
                return;
            }
        }
        // The last inspector is checked for leaks as well, and a menu still open is closed so that
        // it does not outlive the run.
        releaseInspector();
        if (const auto menu = UxMenu::openMenu())
            menu->cancelTracking();
        UxRunLoop::runUntilIdle();
    }

    Ref<LettingGoHost> lettingGoHost;
    std::size_t alertsShown = 0;
    /// Alerts and refusals: after either, the edits need not have been stored.
    std::size_t interruptions() const { return alertsShown + std::size_t(lettingGoHost->refusals); }
    // Keeps the observation of modal runs that the constructor sets up.
    UxHandle modalRuns;
    int modalDepth = 0;
    Ref<WaywardDirectory> directory;
    std::optional<WaywardWebServices> services;
    std::string reminderIdentifier;
    std::string file;
    std::mt19937_64 random;
    std::deque<std::string> trail;
    std::string trailText;
    // Declared after the text that it refers to, so it is destroyed earlier and has joined its
    // thread before the text goes.
    Watchdog watchdog{trailText};

    // May hold events that have since been deleted; someEvent() sorts those out when it draws.
    std::vector<Ref<PnEvent>> events;
    Ref<PnEventStore> other;
    // Null whenever an act, an alert or a host call has released it, so code that has called out
    // must look again before using it.
    Ref<PnEventViewController> inspector;
    int changes = 0;
    int checkedCommits = 0;
};

TEST_F(RandomUse, NoSequenceOfActsCrashesLeaksOrLosesWhatWasShown)
{
    const auto seed = fromEnvironment("DAYLOOM_RANDOM_SEED", 20261229);
#if defined(__SANITIZE_THREAD__)
    // The thread sanitizer is the slowest, and the threads that a run touches are few.
    const auto count = fromEnvironment("DAYLOOM_RANDOM_ACTIONS", 100);
#else
    // The default keeps an ordinary run short; a longer one is asked for through the environment.
    const auto count = fromEnvironment("DAYLOOM_RANDOM_ACTIONS", 300);
#endif
    std::printf("Random run: seed %lu, %lu acts\n", seed, count);
    run(seed, count);
    // Shows how much was really compared. Interrupted commits are not counted, so a run may pass
    // with far fewer checks than commits.
    std::printf("Another connection read %d commits as they were shown; the web services were asked %zu times\n",
        checkedCommits, services->requestCount());
}

}
}
