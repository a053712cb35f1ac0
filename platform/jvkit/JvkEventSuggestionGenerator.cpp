/*
 * Turns a typed text into proposals for the event being edited. A Search splits the text into a
 * time and a title, finds stored events by that title, and builds a new event from each. It is set
 * up on the calling thread with a copy of the edited event, runs on a background queue, and its
 * result goes to the main queue. The generator owns the handler while the queued work holds it
 * weakly, so resetting or replacing the handler is what silences a search.
 */
#include "jvkit/JvkEventSuggestionGenerator.h"

#include "basework/UxQueue.h"
#include "basework/UxStringComparison.h"
#include "basework/dates/UxDateComponents.h"
#include "jvkit/JvkTypedTime.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnStructuredLocation.h"
#include "zebcore/ZebChronometry.h"
#include "zebcore/ZebSuggestionsProvider.h"

#include <set>

namespace dayloom {
namespace {

using Options = JvkEventSuggestionOptions;

/// How many of the latest matches are looked at.
constexpr int searchDepth = 100;
// In seconds. Used when the model is an all-day event or lacks a start or an end.
constexpr UxTimeInterval usualDuration = 3600;

bool hasWordBeginningWith(const std::string& title, const std::string& text)
{
    // Scripts that do not part their words match anywhere.
    const auto isLetter = [](char unit) { return std::isalnum(static_cast<unsigned char>(unit)) != 0; };
    // A rejected hit moves the search on by one unit, so a later one can still count: "art" fails
    // inside "party" but is found in "party art". Both strings must have been folded alike, as the
    // comparison is exact.
    for (auto index = title.find(text); index != std::string::npos; index = title.find(text, index + 1)) {
        if (index == 0 || !isLetter(title[index - 1]))
            return true;
    }
    return false;
}

// The event's own zone decides which day and hour its dates fall on; an event without one takes
// the active zone.
UxCalendar calendarOf(const PnEvent& event)
{
    return UxCalendar::gregorian(event.timeZone().value_or(ZebChronometry::activeTimeZone()));
}

/// One search, with a snapshot of the event that it is for.
class Search {
public:
    Search(const std::string& text, Ref<PnEvent> initial, Options options)
        : _initial(std::move(initial))
        , _options(options)
        , _time(_detectsTime() ? JvkTypedTime::detectedInString(text) : std::nullopt)
        , _title(_time ? _time->remainder : trimWhiteSpace(text))
    {
    }

    std::vector<Ref<JvkEventSuggestion>> run() const
    {
        std::vector<Ref<JvkEventSuggestion>> suggestions;
        // With no title there is nothing to look for, and with no store nowhere to look or to
        // create proposals.
        if (_title.empty() || !_initial->eventStore())
            return suggestions;
        // This suggestion comes first and takes one of the five places, which leaves four for
        // stored events.
        if (_time)
            suggestions.push_back(make<JvkEventSuggestion>(_proposalFromTimeAlone(), nullptr));
        for (const auto& reference : _references()) {
            if (suggestions.size() < JvkEventSuggestionGenerator::maximumSuggestions)
                suggestions.push_back(make<JvkEventSuggestion>(_proposalLike(*reference), reference));
        }
        return suggestions;
    }

private:
    // KeepsDates wins when both options are set. A start is required because _dateAt reads the day
    // from it without checking.
    bool _detectsTime() const
    {
        return has(_options, Options::DetectsTime) && !has(_options, Options::KeepsDates) && _initial->startDate();
    }

    bool _isSearched(const PnEvent& event) const
    {
        const auto calendar = event.calendar();
        if (!calendar || event.eventIdentifier() == _initial->eventIdentifier() || event.isBirthday()
            || calendar->isSubscribed() || event.junkStatus() == PnJunkStatus::Junk || event.couldBeJunk())
            return false;
        // Events in ordinary calendars pass here. Those in either kind of suggested-event calendar
        // also need the option, and drop out once the provider reports their key as confirmed; one
        // without a key stays in.
        if (!calendar->isSuggestedEventCalendar() && !calendar->isNaturalLanguageSuggestedEventCalendar())
            return true;
        const auto key = event.suggestionInfoUniqueKey();
        return has(_options, Options::SearchesSuggestedEvents)
            && !(key && ZebSuggestionsProvider::defaultProvider().isEventWithSuggestionIDConfirmed(*key));
    }

    std::vector<Ref<PnEvent>> _references() const
    {
        const auto text = folded(_title);
        std::vector<Ref<PnEvent>> events;
        std::set<std::pair<std::string, std::string>> seen;
        // The depth limits the store's matches before the checks below, so fewer events may remain
        // than the store holds.
        for (const auto& event : _initial->eventStore()->eventsWithTitleContaining(_title, searchDepth)) {
            const auto title = folded(event->title().value_or(""));
            // The insertion into the set stands last on purpose: an event that fails an earlier
            // check must not claim its title and place, or it would shut out a good one that
            // follows.
            if (hasWordBeginningWith(title, text) && _isSearched(*event)
                && seen.emplace(title, folded(event->location().value_or(""))).second)
                events.push_back(event);
        }
        // Being stable, this keeps the store's order within both groups. For "art", the title "art
        // class" moves ahead of "modern art".
        std::ranges::stable_partition(
            events, [&](const auto& event) { return folded(event->title().value_or("")).starts_with(text); });
        return events;
    }

    /// A new event in the calendar and with the dates of the one being edited.
    Ref<PnEvent> _newProposal(const std::optional<std::string>& title) const
    {
        const auto event = PnEvent::eventWithEventStore(_initial->eventStore());
        event->setTitle(title);
        event->setCalendar(_initial->calendar());
        event->setAvailability(_initial->availability());
        event->setAllDay(_initial->isAllDay());
        event->setTimeZone(_initial->timeZone());
        event->setEndTimeZone(_initial->endTimeZone());
        event->setStartDate(_initial->startDate());
        event->setEndDate(_initial->endDate());
        return event;
    }

    Ref<PnEvent> _proposalFromTimeAlone() const
    {
        const auto event = _newProposal(_title);
        // The edited event is its own model here, so it keeps its length when no end was typed.
        _applyTypedTime(*event, *_initial);
        return event;
    }

    Ref<PnEvent> _proposalLike(const PnEvent& reference) const
    {
        // The proposal begins with the dates and calendar of the edited event, which stay unless a
        // step below replaces them.
        const auto event = _newProposal(reference.title());
        // The calendar can be used without a check, since _isSearched turns away events that have
        // none.
        if (has(_options, Options::KeepsOriginalCalendar) && reference.calendar()->allowsContentModifications())
            event->setCalendar(reference.calendar());
        // A typed time goes before the stored event's time of day. If neither applies, the edited
        // event's dates stand.
        if (_time)
            _applyTypedTime(*event, reference);
        else if (_detectsTime() && reference.startDate() && reference.endDate())
            _applyTimeOfDay(*event, reference);

        event->setNotes(reference.notes());
        event->setURL(reference.URL());
        event->setPrivacyLevel(reference.privacyLevel());
        event->setAvailability(reference.availability());
        event->setAttachments(reference.attachments());
        event->setRecurrenceRules(reference.recurrenceRules());
        event->setSuggestionInfo(reference.suggestionInfo());
        event->setLocalCustomObject(
            reference.localCustomObjectForKey(JvkSuggestionsOriginBundleIdKey), JvkSuggestionsOriginBundleIdKey);
        if (has(_options, Options::CopiesLocation))
            event->setStructuredLocation(reference.structuredLocation());
        for (const auto& alarm : reference.alarms()) {
            // One at a fixed date belongs to the old event alone.
            if (has(_options, Options::CopiesAlarms) && !alarm->absoluteDate())
                event->addAlarm(alarm);
        }
        for (const auto& attendee : reference.attendees()) {
            if (!has(_options, Options::OmitsAttendees) && !attendee->isCurrentUser())
                event->addAttendee(attendee);
        }
        return event;
    }

    /// The moment on the day of the event being edited.
    UxDate _dateAt(int minutesAfterMidnight) const
    {
        using enum UxCalendarUnit;
        // The time is set on the clock of the edited event's zone, except for an all-day event,
        // whose own zone is not consulted.
        const auto calendar = _initial->isAllDay() ? UxCalendar::gregorian() : calendarOf(*_initial);
        auto components = calendar.components(Era | Year | Month | Day, *_initial->startDate());
        // For 870 minutes this gives hour 14 and minute 30.
        components.hour = minutesAfterMidnight / 60;
        components.minute = minutesAfterMidnight % 60;
        return calendar.dateFromComponents(components);
    }

    // The proposal may have taken over the all-day state of the edited event, so that is cleared,
    // and the default zone replaces the one copied with it. A proposal for a timed event keeps its
    // zone.
    void _setTimes(PnEvent& event, UxDate start, UxDate end) const
    {
        event.setAllDay(false);
        if (_initial->isAllDay())
            event.setTimeZone(UxTimeZone::defaultTimeZone());
        event.setStartDate(start);
        event.setEndDate(end);
    }

    /// Without a typed end, the event lasts as long as the model.
    void _applyTypedTime(PnEvent& event, const PnEvent& model) const
    {
        // An all-day model has no length that suits a timed event. With a model from 9:00 to 9:30,
        // a typed 14:00 gives 14:00 to 14:30; with an all-day model it gives 14:00 to 15:00.
        const bool hasLength = !model.isAllDay() && model.startDate() && model.endDate();
        const auto start = _dateAt(_time->start);
        const auto length = hasLength ? *model.endDate() - *model.startDate() : usualDuration;
        _setTimes(event, start, _time->end ? _dateAt(*_time->end) : start + length);
    }

    void _applyTimeOfDay(PnEvent& event, const PnEvent& model) const
    {
        if (model.isAllDay()) {
            const auto calendar = UxCalendar::gregorian();
            const auto day = calendar.startOfDayForDate(*_initial->startDate());
            event.setAllDay(true);
            event.setStartDate(day);
            // Adding calendar days instead of seconds keeps the end at the start of a day even
            // when the clocks change in between.
            event.setEndDate(
                calendar.dateByAddingUnit(UxCalendarUnit::Day, model.daysSpannedInCalendar(calendar), day));
            return;
        }
        // The reading on the clock is carried over, not the moment: 9:30 in the stored event's
        // zone becomes 9 * 60 + 30 = 570, which _dateAt places on the edited event's day.
        const auto time =
            calendarOf(model).components(UxCalendarUnit::Hour | UxCalendarUnit::Minute, *model.startDate());
        const auto start = _dateAt(*time.hour * 60 + *time.minute);
        _setTimes(event, start, start + (*model.endDate() - *model.startDate()));
    }

    // The order of these four fields matters, as they are initialized in it: finding the time
    // reads the event and the options, and the title depends on whether a time was found.
    Ref<PnEvent> _initial;
    Options _options;
    std::optional<JvkTypedTime> _time;
    std::string _title;
};

}

void JvkEventSuggestion::init(Ref<PnEvent> event, Ref<PnEvent> referenceEvent)
{
    _event = std::move(event);
    _referenceEvent = std::move(referenceEvent);
}

void JvkEventSuggestionGenerator::eventSuggestionsFromString(
    const std::string& text, const Ref<PnEvent>& initialEvent, JvkEventSuggestionOptions options, Handler handler)
{
    // Replacing the pointer releases the previous handler, so the weak pointers of earlier
    // searches expire.
    _search = std::make_shared<Handler>(std::move(handler));
    UxQueue::global(UxQualityOfService::UserInitiated)
        .async([search = Search(text, copyOf(initialEvent), options), wanted = std::weak_ptr(_search)] {
            // A search dropped before its turn ends here and spares the work of running.
            if (wanted.expired())
                return;
            // The capture calls run() while still on the background queue; only the finished list
            // travels to the main queue.
            UxQueue::main().async([suggestions = search.run(), wanted] {
                // Locking keeps the handler alive during the call, even if it cancels or starts
                // another search itself.
                if (const auto handler = wanted.lock())
                    (*handler)(suggestions, JvkEventSuggestionStatus::Finished);
            });
        });
}

}
