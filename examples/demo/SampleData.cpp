/*
 * Fills a store with a small set of calendars, events and reminders, and finds single samples in
 * it by title. openSampleStore opens a file or a store in memory and imports the samples only when
 * the store has no sources. Samples creates its objects in order of dependence, accounts before
 * calendars before events, and gathers them in one list for a single import. Dates are laid out
 * around the day on which the samples are made. A store error or a title that isn't found ends the
 * process with a message.
 */
#include "SampleData.h"

#include "basework/UxString.h"
#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxDateComponents.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnReminder.h"
#include "pendra/PnSharee.h"
#include "pendra/PnSource.h"
#include "pendra/PnStructuredLocation.h"

#include <cstdio>

namespace dayloom::demo {
namespace {

using enum PnParticipantStatus;
using enum PnRecurrenceFrequency;

constexpr UxTimeInterval minutes = 60;
constexpr const char* userName = "Robin Ash";

// Leaves through _Exit, so no destructors or exit handlers run. Control doesn't come back, so
// callers need no error path after it.
[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "dayloom-demo: %s\n", message.c_str());
    std::_Exit(EXIT_FAILURE);
}

// Compares whole titles and takes the first match. A missing title ends the process, so callers
// needn't handle an empty result.
template<class T>
Ref<T> withTitle(const std::vector<Ref<T>>& candidates, const std::string& title)
{
    const auto found = std::ranges::find(candidates, title, &T::title);
    if (found == candidates.end())
        fail("the store has no sample called \"" + title + "\"");
    return *found;
}

// The first name in lower case becomes the part before the @ sign. A name without a space is used
// whole, since substr then runs to the end. Two people with the same first name share an address.
std::string addressOf(const std::string& name)
{
    return lowercased(name.substr(0, name.find(' '))) + "@example.org";
}

struct Guest {
    std::string name;
    PnParticipantStatus reply;
};

// The organizer isn't added to the guests here. Each invitation is marked as delivered, whatever
// the reply.
void invite(PnEvent& event, const std::string& organizer, const std::vector<Guest>& guests)
{
    event.setOrganizer(PnOrganizer::organizerWithName(organizer, UxURL::withString("mailto:" + addressOf(organizer))));
    for (const auto& [name, reply] : guests) {
        const auto attendee = PnAttendee::attendeeWithNameEmailAddress(name, addressOf(name));
        attendee->setParticipantStatus(reply);
        attendee->setParticipantScheduleStatus(PnParticipantScheduleStatus::Delivered);
        event.addAttendee(attendee);
    }
}

void share(PnCalendar& calendar, const std::string& name, PnShareeStatus status)
{
    const auto sharee = PnSharee::shareeWithNameEmailAddress(name, addressOf(name));
    sharee->setShareeStatus(status);
    calendar.addSharee(sharee);
}

void repeat(PnCalendarItem& item, const PnRecurrencePattern& pattern)
{
    item.setSingleRecurrenceRule(make<PnRecurrenceRule>(pattern));
}

void place(PnEvent& event, const std::string& title, PnCoordinate coordinate)
{
    const auto location = PnStructuredLocation::locationWithTitle(title);
    location->setGeoLocation(coordinate);
    event.setStructuredLocation(location);
}

/// Makes the samples. Days count from today, and hours from midnight, so that 9.5 is half past nine.
class Samples {
public:
    // The calendars come first because the later steps put their events and reminders in them. The
    // order of the calls is also the order of _objects, and so of the import.
    explicit Samples(Ref<PnEventStore> store)
        : _store(std::move(store))
    {
        _addCalendars();
        _addSeries();
        _addPastDays();
        _addToday();
        _addComingDays();
        _addReminders();
    }

    const std::vector<Ref<PnObject>>& objects() const { return _objects; }

private:
    void _addCalendars()
    {
        const auto personal = _account("Personal", PnSourceType::VozDAV);
        personal->setOwnerName(userName);
        personal->setOwnerAddresses({"mailto:" + addressOf(userName)});
        _work = _calendar(personal, "Work", 0x2f7fe8);
        _home = _calendar(personal, "Home", 0x2fa852);
        _home->setPrePublishURL(UxURL::withString("https://calendars.example.org/robin/home"));
        share(*_home, "Sam Ash", PnShareeStatus::Accepted);
        share(*_home, "Noor Haddad", PnShareeStatus::Pending);
        _sport = _calendar(personal, "Sport", 0xf08a1c);
        _sport->setPublishURL(UxURL::withString("https://calendars.example.org/robin/sport"));
        _errands = _calendar(personal, "Errands", 0x9b55d6, PnEntityType::Reminder);
        share(*_errands, "Sam Ash", PnShareeStatus::Accepted);
        _groceries = _calendar(personal, "Groceries", 0x1aa6a6, PnEntityType::Reminder);

        _concerts = _calendar(_account("Subscriptions", PnSourceType::Subscribed), "Concert Hall", 0xe0457b);
        _concerts->setSubscriptionURL(UxURL::withString("https://hall.example.org/season.ics"));
    }

    // The weekday runs from 1 for Sunday to 7 for Saturday. On a Wednesday, 4, the remainder of
    // -(4 + 5) by 7 is -2, and 28 less gives -30, a Monday. On a Sunday the remainder is -6, so
    // weeks are taken to begin on Monday. This relies on the remainder keeping its minus sign.
    void _addSeries()
    {
        // They began four weeks before this week's Monday.
        const int monday = -(_days.component(UxCalendarUnit::Weekday, _today) + 5) % 7 - 28;
        const auto standUp = _event(_work, "Stand-up", monday, 9, 9.25);
        repeat(*standUp, {.frequency = Weekly, .daysOfTheWeek = {{2}, {3}, {4}, {5}, {6}}});
        standUp->setURL(UxURL::withString("https://meet.example.org/stand-up"));
        invite(*standUp, "Mira Okafor", {{userName, Accepted}, {"Jonas Weber", Accepted}, {"Lena Park", Accepted}});

        // Starts on a Tuesday, weekday 3, so that the first run is itself one of the days in the
        // pattern.
        const auto run = _event(_sport, "Morning run", monday + 1, 7, 7.75);
        repeat(*run, {.frequency = Weekly, .daysOfTheWeek = {{3}, {5}, {7}}});
        run->setLocation("Canal path");
        const auto climbing = _event(_sport, "Climbing", monday + 2, 18.5, 20);
        repeat(*climbing, {.frequency = Weekly});
        climbing->setTravelTime(30 * minutes);
        repeat(*_allDay(_home, "Recycling", monday + 3), {.frequency = Weekly, .interval = 2});
        // Begins tomorrow, so the yearly series has no earlier occurrence.
        repeat(*_allDay(_home, "Noor's birthday", 1), {.frequency = Yearly});
    }

    void _addPastDays()
    {
        _event(_home, "Farmers' market", -3, 10, 11.5)->setLocation("Town square");
        _event(_work, "Quarterly planning", -2, 10, 12.5)->setLocation("Boardroom");
        invite(*_event(_work, "Interview: data engineer", -2, 14, 15), userName, {{"Lena Park", Accepted}});
        _event(_home, "Dentist", -1, 11, 11.75)->setPrivacyLevel(PnPrivacyLevel::Private);
        invite(*_event(_work, "Vendor demo", -1, 13, 14), "Tomas Silva", {{userName, Declined}});
        _event(_work, "Write release notes", -1, 15, 17)->setAvailability(PnEventAvailability::Free);
    }

    // Some of these overlap: the call falls within the design review, and the roadmap workshop
    // within the focus time. Moving an hour may undo that.
    void _addToday()
    {
        const auto review = _event(_work, "Design review", 0, 10, 11.5);
        place(*review, "Studio 2", {51.5353, -0.1254});
        // place has to come first, since it sets the location that this line completes.
        review->structuredLocation()->setAddress("1 Granary Square\nLondon N1C 4AA\nUnited Kingdom");
        review->setLocation("Studio 2");
        review->setNotes("Walk through the new onboarding flow and settle the open questions on empty states.");
        review->setURL(UxURL::withString("https://example.org/onboarding"));
        // Offsets are in seconds from the start, so this alarm comes 600 seconds before it.
        review->addAlarm(PnAlarm::alarmWithRelativeOffset(-10 * minutes));
        invite(*review, userName, {{"Mira Okafor", Accepted}, {"Jonas Weber", Tentative}, {"Lena Park", Pending}});

        _event(_work, "Call with the printer", 0, 11, 11.5)->setURL(UxURL::withString("tel:+12025550143"));
        const auto lunch = _event(_home, "Lunch with Sam", 0, 12.5, 13.5);
        place(*lunch, "The Green Fig\n5 Stable Street", {51.5368, -0.1262});
        lunch->setTravelTime(15 * minutes);
        lunch->addAlarm(PnAlarm::alarmWithRelativeOffset(-5 * minutes));
        _event(_work, "Focus time", 0, 14, 17)->setAvailability(PnEventAvailability::Free);

        const auto roadmap = _event(_work, "Roadmap workshop", 0, 15, 16.5);
        roadmap->setLocation("Boardroom");
        roadmap->setNotes("Bring your three most wanted features. We will vote at the end.");
        invite(*roadmap, "Mira Okafor", {{userName, Pending}, {"Jonas Weber", Accepted}, {"Tomas Silva", Declined}});
    }

    void _addComingDays()
    {
        invite(*_event(_work, "Budget check-in", 1, 10, 11), "Tomas Silva", {{userName, Tentative}});
        const auto retrospective = _event(_work, "Retrospective", 1, 14, 15);
        invite(*retrospective, "Lena Park", {{userName, Accepted}, {"Mira Okafor", Accepted}});
        retrospective->setStatus(PnEventStatus::Canceled);
        _event(_home, "Birthday dinner", 1, 19, 21.5)->setLocation("Noor's place");

        const auto concert = _event(_concerts, "String quartet", 2, 19.5, 21.25);
        concert->setLocation("Concert Hall");
        concert->setNotes("Doors open at seven. There is one interval of twenty minutes.");
        invite(*concert, "Noor Haddad", {{userName, Accepted}, {"Sam Rivera", Tentative}});
        concert->setURL(UxURL::withString("https://hall.example.org/quartet"));
        _event(_work, "Pairing with Jonas", 2, 10, 12);
        _event(_work, "Support shift", 2, 11, 15);

        // Three whole days, from the midnight that begins day 3 to the one that begins day 6.
        _allDay(_home, "Trip to the coast", 3, 3)->setNotes("The key is in the box by the gate.");
        // The end is hour 30.5 of day 3, which is half past six in the morning of day 4.
        _event(_home, "Night train", 3, 21.75, 24 + 6.5)->setLocation("Central Station, platform 4");
    }

    void _addReminders()
    {
        const auto passport = _reminder(_errands, "Renew passport", _at(2, 9));
        passport->setPriority(1);
        passport->setNotes("Take two photos and the old passport.");
        _reminder(_errands, "Return library books", _at(-1, 17));
        repeat(*_reminder(_errands, "Water the plants", _at(0, 18)), {.frequency = Daily, .interval = 3});
        _reminder(_errands, "Book train tickets")->setCompleted(true);
        for (const auto* title : {"Oat milk", "Lemons", "Coffee beans"})
            _reminder(_groceries, title);
    }

    // Adds the days through the calendar and sets hour and minute as components, so that 9 stays
    // nine o'clock across a change of clocks. 9.25 gives hour 9 and minute 555 % 60 = 15. Hours of
    // 24 and above are left for dateFromComponents to carry into the following days. Quarters of
    // an hour are exact; other fractions may lose a minute when truncated.
    UxDate _at(int day, double hour) const
    {
        auto components = _days.components(UxCalendarUnit::Year | UxCalendarUnit::Month | UxCalendarUnit::Day,
            _days.dateByAddingUnit(UxCalendarUnit::Day, day, _today));
        components.hour = static_cast<int>(hour);
        components.minute = static_cast<int>(hour * 60) % 60;
        return _days.dateFromComponents(components);
    }

    // Each account, calendar, event and reminder passes through here, or it wouldn't be imported.
    // It is returned with its own type, so that callers can go on setting it up after it is
    // listed.
    template<class T>
    Ref<T> _add(Ref<T> object, const std::string& title)
    {
        object->setTitle(title);
        _objects.push_back(object);
        return object;
    }

    Ref<PnSource> _account(const std::string& title, PnSourceType type)
    {
        return _add(PnSource::sourceWithEventStore(_store, type), title);
    }

    Ref<PnCalendar> _calendar(
        const Ref<PnSource>& account, const std::string& title, unsigned color, PnEntityType type = PnEntityType::Event)
    {
        const auto calendar = _add(PnCalendar::calendarForEntityType(type, account), title);
        calendar->setColor(RwColor::fromHex(color));
        // The count is taken after _add and includes the accounts, so the first calendar gets 2.
        // The numbers rise in order of creation but have a gap at each account.
        calendar->setDisplayOrder(static_cast<int>(_objects.size()));
        return calendar;
    }

    // Both hours count from midnight of the same day, so an end past 24 falls on a later day.
    Ref<PnEvent> _event(const Ref<PnCalendar>& calendar, const std::string& title, int day, double start, double end)
    {
        const auto event = _add(PnEvent::eventWithEventStore(_store), title);
        event->setCalendar(calendar);
        event->setStartDate(_at(day, start));
        event->setEndDate(_at(day, end));
        return event;
    }

    Ref<PnEvent> _allDay(const Ref<PnCalendar>& calendar, const std::string& title, int day, int length = 1)
    {
        // The end is the midnight after the last day: hour 24 for one day, 72 for three.
        const auto event = _event(calendar, title, day, 0, 24 * length);
        event->setAllDay(true);
        event->setTimeZone(std::nullopt);
        event->setAvailability(PnEventAvailability::Free);
        return event;
    }

    Ref<PnReminder> _reminder(const Ref<PnCalendar>& list, const std::string& title, std::optional<UxDate> due = {})
    {
        const auto reminder = _add(PnReminder::reminderWithEventStore(_store), title);
        reminder->setCalendar(list);
        reminder->setDueDate(due);
        // The alarm is set for the due time itself; a reminder without one gets no alarm.
        if (due)
            reminder->addAlarm(PnAlarm::alarmWithAbsoluteDate(*due));
        return reminder;
    }

    const Ref<PnEventStore> _store;
    const UxCalendar _days = UxCalendar::gregorian();
    // Declared after _days, which its initializer uses. It is read once, so that samples made
    // around midnight still agree on the day.
    const UxDate _today = _days.startOfDayForDate(UxDate::now());
    std::vector<Ref<PnObject>> _objects;
    Ref<PnCalendar> _work, _home, _sport, _concerts, _errands, _groceries;
};

}

Ref<PnEventStore> openSampleStore(const std::optional<std::string>& path)
{
    std::optional<UxError> error;
    const auto store = path ? PnEventStore::open(*path, &error) : PnEventStore::inMemory();
    // A store that already has sources is left as it is, so the samples aren't added twice, and
    // those in a file keep the dates of the day they were made. A null store skips the import and
    // leaves any error to be reported below.
    if (store && store->sources().empty())
        store->importObjects(Samples(store).objects(), &error);
    if (error)
        fail(error->localizedDescription);
    return store;
}

Ref<PnEvent> sampleEvent(PnEventStore& store, const std::string& title)
{
    constexpr int mostCandidates = 20;
    // The search goes by part of a title, so withTitle picks the exact one from what it returns.
    return withTitle(store.eventsWithTitleContaining(title, mostCandidates), title);
}

Ref<PnReminder> sampleReminder(PnEventStore& store, const std::string& title)
{
    std::vector<Ref<PnReminder>> reminders;
    // Lists are read in the store's order, so among equal titles the one in the earlier list is
    // found.
    for (const auto& list : store.calendarsForEntityType(PnEntityType::Reminder))
        std::ranges::copy(store.remindersInCalendar(list), std::back_inserter(reminders));
    return withTitle(reminders, title);
}

Ref<PnCalendar> sampleCalendar(PnEventStore& store, const std::string& title)
{
    auto calendars = store.calendarsForEntityType(PnEntityType::Event);
    // Event calendars stand first, so one of them wins over a reminder list with the same title.
    std::ranges::copy(store.calendarsForEntityType(PnEntityType::Reminder), std::back_inserter(calendars));
    return withTitle(calendars, title);
}

}
