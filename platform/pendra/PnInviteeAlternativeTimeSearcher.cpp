/*
 * Searches in the background for other times at which an event's people could meet. resetWithEvent
 * copies what is needed into a `Request` on the calling thread; a global queue then collects the
 * user's busy times and asks the server for those of the others. Free times and times with some
 * conflicts end up in two lists. Each reset raises a generation number, and reports from an older
 * search are dropped. State and results live in `Shared`, which a queued search can use even after
 * the searcher is gone.
 */
#include "pendra/PnInviteeAlternativeTimeSearcher.h"

#include "basework/UxClock.h"
#include "basework/UxQueue.h"
#include "basework/UxString.h"
#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxDateComponents.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnParticipant.h"
#include "zebcore/ZebAddresses.h"
#include "zebstore/ZebFreeBusyCache.h"

#include <algorithm>
#include <mutex>

namespace dayloom {
namespace {

/// Someone whose time counts, with the address the server knows them by; none for the user.
struct Person {
    Ref<PnParticipant> participant;
    std::string address;
};

/// What a search needs of the event, taken on the thread that asked, since the event is not ours to read elsewhere.
struct Request {
    // Ties the search to the reset that began it; see Shared::report.
    std::uint64_t generation = 0;
    std::string eventIdentifier;
    UxDate start;
    UxTimeInterval duration = 0;
    UxCalendar calendar = UxCalendar::gregorian();
    // Weak, so that a waiting search does not keep the store alive.
    Weak<PnEventStore> store;
    /// The user, when among the event's people.
    Ref<PnParticipant> user;
    // Holds each address once, compared without regard to case, and leaves out the user.
    std::vector<Person> others;
    bool noConflictRequired = false;
    // Minutes since midnight, as is the end.
    int workDayStart = 0;
    int workDayEnd = 0;
    UxDate now;

    // Starts at midnight of the event's day and counts calendar days rather than multiples of 24
    // hours, so it also ends on a day's start when the clocks change.
    ZebDateRange searchedRange() const
    {
        const auto first = calendar.startOfDayForDate(start);
        return ZebDateRange::rangeWithStartDate(first,
            calendar.dateByAddingUnit(UxCalendarUnit::Day, PnInviteeAlternativeTimeSearcher::daysSearched, first));
    }
};

// Ranges that only touch do not overlap: with something on from 10 to 11, a meeting from 11 to 12
// fails the test 11 < 11.
bool overlaps(ZebDateRange range, UxDate start, UxDate end)
{
    return range.startDate < end && start < range.endDate;
}

bool keepsFromComing(ZebFreeBusyType type)
{
    return type == ZebFreeBusyType::Busy || type == ZebFreeBusyType::Unavailable || type == ZebFreeBusyType::Tentative;
}

/// What the user has on, besides the event itself, as the store has it now.
std::vector<ZebDateRange> busyTimesOfUser(const Request& request)
{
    std::vector<ZebDateRange> busy;
    const auto store = request.store.lock();
    // With the store gone, the user counts as free throughout.
    if (!store)
        return busy;
    const auto range = request.searchedRange();
    const auto events = store->eventsMatchingPredicate(store->predicateForEvents(range.startDate, range.endDate));
    for (const auto& event : events) {
        const auto start = event->startDate();
        const auto end = event->endDate();
        // All-day events do not block any time.
        if (!start || !end || event->isAllDay() || event->eventIdentifier() == request.eventIdentifier)
            continue;
        if (event->availability() == PnEventAvailability::Free || event->status() == PnEventStatus::Canceled)
            continue;
        if (const auto me = event->selfAttendee(); me && me->participantStatus() == PnParticipantStatus::Declined)
            continue;
        busy.push_back(ZebDateRange::rangeWithStartDate(*start, *end));
    }
    return busy;
}

/// The half hours of the work day on which a meeting of the event's length fits, on the event's day and the working
/// days after it, leaving out the event's own time and what is past.
std::vector<UxDate> candidateStarts(const Request& request)
{
    std::vector<UxDate> starts;
    const auto& calendar = request.calendar;
    const auto firstDay = calendar.startOfDayForDate(request.start);
    const auto step = PnInviteeAlternativeTimeSearcher::minutesBetweenTimes;
    // Rounds up to the next step. With steps of 30, a work day from 9:05 gives (545 + 29) / 30 *
    // 30 = 570, which is 9:30.
    const int firstMinute = (request.workDayStart + step - 1) / step * step;
    for (int offset = 0; offset < PnInviteeAlternativeTimeSearcher::daysSearched; ++offset) {
        const auto day = calendar.dateByAddingUnit(UxCalendarUnit::Day, offset, firstDay);
        // The event's own day is searched even when it falls on a weekend.
        if (offset > 0 && calendar.isDateInWeekend(day))
            continue;
        auto components = calendar.components(
            UxCalendarUnit::Era | UxCalendarUnit::Year | UxCalendarUnit::Month | UxCalendarUnit::Day, day);
        // The meeting has to end within the work day. With 90 minutes and an end at 17:00 the last
        // start is 15:30, since 930 * 60 + 5400 is exactly 1020 * 60.
        for (int minute = firstMinute; minute * 60.0 + request.duration <= request.workDayEnd * 60.0; minute += step) {
            // Hour and minute are set as clock time instead of being added as seconds to midnight,
            // so that a change of the clocks does not shift them.
            components.hour = minute / 60;
            components.minute = minute % 60;
            const auto start = calendar.dateFromComponents(components);
            if (start != request.start && request.now <= start)
                starts.push_back(start);
        }
    }
    return starts;
}

struct Lists {
    std::vector<PnInviteeAlternativeTime> all;
    std::vector<PnInviteeAlternativeTime> some;
};

Lists searchTimes(const Request& request, const std::vector<ZebDateRange>& userBusy,
    const std::map<std::string, ZebFreeBusySpans>& othersBusy)
{
    const auto ownTime = ZebDateRange::rangeWithStartDate(request.start, request.start + request.duration);
    Lists lists;
    for (const auto start : candidateStarts(request)) {
        const auto end = start + request.duration;
        PnInviteeAlternativeTime time{start, end, {}};
        const bool userIsBusy =
            std::ranges::any_of(userBusy, [&](const ZebDateRange& busy) { return overlaps(busy, start, end); });
        // This setting concerns the user's conflicts only; times at which others are busy may
        // still be offered.
        if (userIsBusy && request.noConflictRequired)
            continue;
        // Conflicts are listed as participants, so this one is recorded only if the user is among
        // the event's people.
        if (userIsBusy && request.user)
            time.conflictedParticipants.push_back(request.user);
        // Of two others, one may be busy (1 < 2), but with both busy the time is dropped. Without
        // others 0 < 0 fails, so a time with the user as the only conflict is dropped too.
        std::size_t busyOthers = 0;
        for (const auto& person : request.others) {
            const auto spans = othersBusy.find(person.address);
            // Someone the server said nothing about counts as free.
            if (spans == othersBusy.end())
                continue;
            // The others are busy with this very event at its own time.
            const bool isBusy = std::ranges::any_of(spans->second, [&](const ZebFreeBusySpan& span) {
                return keepsFromComing(span.type) && span.range != ownTime && overlaps(span.range, start, end);
            });
            if (isBusy) {
                time.conflictedParticipants.push_back(person.participant);
                ++busyOthers;
            }
        }
        // A time at which nobody else could come is no time for a meeting.
        if (time.conflictedParticipants.empty())
            lists.all.push_back(std::move(time));
        else if (busyOthers < request.others.size())
            lists.some.push_back(std::move(time));
    }
    // Fewest conflicts come first, and equal ones stay in order of time. Sorting has to precede
    // the cut below, so that the best times remain.
    std::ranges::stable_sort(lists.some, {}, [](const auto& time) { return time.conflictedParticipants.size(); });
    for (auto* list : {&lists.all, &lists.some}) {
        if (list->size() > PnInviteeAlternativeTimeSearcher::maximumTimesPerList)
            list->resize(PnInviteeAlternativeTimeSearcher::maximumTimesPerList);
    }
    return lists;
}

}

struct PnInviteeAlternativeTimeSearcher::Shared {
    // Guards the generation, state, lists and settings. Where `reporting` is needed too, it is
    // locked first; the reverse order could deadlock.
    mutable std::mutex mutex;
    std::uint64_t generation = 0;
    State state = State::Idle;
    Lists lists;
    bool noConflictRequired = false;
    int workDayStart = 9 * 60;
    int workDayEnd = 17 * 60;
    // Set once in init and then called without `mutex`, so the callback may ask for the state and
    // the lists.
    StateChanged stateChanged;
    /// Held while a state is set and told, so that the reports come in the order of the states.
    std::recursive_mutex reporting;

    /// Sets and reports the state, unless a later reset has come since the search began.
    void report(std::uint64_t searched, State newState, Lists found = {})
    {
        // Recursive, because the callback may start a new search, whose reset reports on the same
        // thread while this lock is held.
        const std::lock_guard order(reporting);
        {
            const std::lock_guard lock(mutex);
            if (generation != searched)
                return;
            state = newState;
            // Reports without results empty the lists, so old times disappear as soon as a new
            // search begins.
            lists = std::move(found);
        }
        if (stateChanged)
            stateChanged(newState);
    }

    static void search(const std::shared_ptr<Shared>& shared, Request request)
    {
        shared->report(request.generation, State::Searching);
        const auto userBusy = busyTimesOfUser(request);
        const auto server = ZebFreeBusyCache::server();
        // With nobody to ask for, or no server to ask, the search ends at once on the user's busy
        // times alone.
        if (!server || request.others.empty()) {
            shared->report(request.generation, State::Finished, searchTimes(request, userBusy, {}));
            return;
        }
        std::vector<std::string> addresses;
        for (const auto& person : request.others)
            addresses.push_back(person.address);
        // Worked out before the call, because the request is moved into the handler of the answer.
        const auto range = request.searchedRange();
        server->requestFreeBusy(addresses, range,
            [weakShared = std::weak_ptr(shared), request = std::move(request), userBusy](
                std::map<std::string, ZebFreeBusySpans> answer) {
                // The handler holds only a weak pointer, so an answer that comes after everything
                // else has let go is dropped.
                if (const auto shared = weakShared.lock())
                    shared->report(request.generation, State::Finished, searchTimes(request, userBusy, answer));
            });
    }
};

PnInviteeAlternativeTimeSearcher::~PnInviteeAlternativeTimeSearcher()
{
    const std::lock_guard lock(_shared->mutex);
    // A report that comes after this finds another generation and ends without calling back.
    ++_shared->generation;
}

void PnInviteeAlternativeTimeSearcher::init(StateChanged stateChanged)
{
    // The other methods use `_shared` unchecked, so this has to run before them.
    _shared = std::make_shared<Shared>();
    _shared->stateChanged = std::move(stateChanged);
}

void PnInviteeAlternativeTimeSearcher::setNoConflictRequired(bool required)
{
    const std::lock_guard lock(_shared->mutex);
    // Takes effect with the next resetWithEvent, which copies the settings into its request; a
    // running search keeps the old value.
    _shared->noConflictRequired = required;
}

void PnInviteeAlternativeTimeSearcher::setWorkDay(int startMinutes, int endMinutes)
{
    const std::lock_guard lock(_shared->mutex);
    _shared->workDayStart = std::clamp(startMinutes, 0, 24 * 60);
    // The end is never before the start: 600 and 540 become 600 and 600, which leaves no room for
    // a meeting of any length.
    _shared->workDayEnd = std::clamp(endMinutes, _shared->workDayStart, 24 * 60);
}

void PnInviteeAlternativeTimeSearcher::resetWithEvent(
    const Ref<PnEvent>& event, const std::optional<std::string>& organizerAddressForNewlyScheduledEvent)
{
    Request request;
    {
        // Held over both steps, so that no other report gets between the new generation and its
        // idle state.
        const std::lock_guard order(_shared->reporting);
        {
            const std::lock_guard lock(_shared->mutex);
            request.generation = ++_shared->generation;
            request.noConflictRequired = _shared->noConflictRequired;
            request.workDayStart = _shared->workDayStart;
            request.workDayEnd = _shared->workDayEnd;
        }
        _shared->report(request.generation, State::Idle);
    }
    // Without an event the reset only ends the former search and leaves the state idle.
    if (!event)
        return;
    const auto start = event->startDate();
    const auto end = event->endDate();
    if (!start || !end || event->isAllDay()) {
        _shared->report(request.generation, State::Failed);
        return;
    }
    request.eventIdentifier = event->eventIdentifier();
    request.start = *start;
    // An end before the start gives a length of zero.
    request.duration = std::max(*end - *start, 0.0);
    request.calendar = event->uxCalendar();
    request.store = event->eventStore();
    request.now = UxClock::now();

    const auto noMail = URLForNoMail().absoluteString();
    const auto userAddress = organizerAddressForNewlyScheduledEvent.value_or("");
    const auto addPerson = [&](const Ref<PnParticipant>& participant) {
        const auto url = participant->URL();
        const auto address = url ? url->absoluteString() : std::string();
        // The given address helps only while the event has no organizer. It is compared without
        // "mailto:" and without regard to case.
        const bool isUser = participant->isCurrentUser()
            || (!event->organizer() && !userAddress.empty()
                && lowercased(stringRemovingMailto(address)) == lowercased(stringRemovingMailto(userAddress)));
        if (isUser) {
            // The first match stays. The organizer is added before the attendees, so a user in
            // both roles is listed as the organizer.
            if (!request.user)
                request.user = participant;
            return;
        }
        const bool isKnown = std::ranges::any_of(
            request.others, [&](const Person& other) { return lowercased(other.address) == lowercased(address); });
        // People without a usable address cannot be looked up on the server and are left out of
        // the search.
        if (!address.empty() && address != noMail && !isKnown)
            request.others.push_back({participant, address});
    };
    if (const auto organizer = event->organizer())
        addPerson(organizer);
    for (const auto& attendee : event->attendees()) {
        // Groups are passed over, so they neither get asked for nor count among the others.
        if (attendee->participantType() != PnParticipantType::Group)
            addPerson(attendee);
    }
    // The task holds the shared state rather than the searcher, which may be destroyed before the
    // task runs.
    UxQueue::global().async(
        [shared = _shared, request = std::move(request)]() mutable { Shared::search(shared, std::move(request)); });
}

PnInviteeAlternativeTimeSearcher::State PnInviteeAlternativeTimeSearcher::state() const
{
    const std::lock_guard lock(_shared->mutex);
    return _shared->state;
}

std::vector<PnInviteeAlternativeTime> PnInviteeAlternativeTimeSearcher::timesWhenAllAttendeesCanAttend() const
{
    const std::lock_guard lock(_shared->mutex);
    // Returns a copy made under the mutex, since a report may replace the lists at any time.
    return _shared->lists.all;
}

std::vector<PnInviteeAlternativeTime> PnInviteeAlternativeTimeSearcher::timesWhenSomeAttendeesCanAttend() const
{
    const std::lock_guard lock(_shared->mutex);
    return _shared->lists.some;
}

std::string PnInviteeAlternativeTimeSearcher::stateAsString(State state)
{
    switch (state) {
    case State::Idle: return "idle";
    case State::Searching: return "searching";
    case State::Finished: return "finished";
    case State::Failed: return "failed";
    }
    // Reached only by a value that is not one of the enumerators.
    return "unknown";
}

}
