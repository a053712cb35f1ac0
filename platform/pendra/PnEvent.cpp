/*
 * Implements what an event adds to a calendar item. Plain properties read and write fields of the
 * event's own record, while dates pass through timeOf and setTime. Questions about the series go
 * to the store instead: readSeries finds the stored series by the event's committed state and
 * builds events from the records it gets. Answers about days, calls and travel are worked out from
 * these values on each call and are not kept.
 */
#include "basework/UxString.h"
#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxDateComponents.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnEventStorePrivate.h"
#include "pendra/PnStructuredLocation.h"
#include "pendra/storage/SeriesPrivate.h"
#include "pendra/storage/TimesPrivate.h"

#include <algorithm>

namespace dayloom {

using namespace pendra;

namespace {

// An https link counts only if its host starts with one of the listed labels, dot included, so
// "meet." matches but "meeting." does not. The other schemes need no host, only something after
// the colon.
bool isCallLink(const UxURL& url)
{
    constexpr std::string_view callSchemes[] = {"tel", "sip", "sips"};
    constexpr std::string_view callHosts[] = {"meet.", "call.", "conference."};
    const auto scheme = url.scheme();
    if (scheme != "https")
        return std::ranges::count(callSchemes, scheme) && !url.resourceSpecifier().empty();
    return std::ranges::any_of(callHosts, [&](auto start) { return lowercased(url.host()).starts_with(start); });
}

std::optional<UxURL> firstCallLinkIn(std::string_view text)
{
    // Each round cuts off one word and the separator after it. Two separators in a row give an
    // empty word, which the colon test skips.
    while (!text.empty()) {
        auto word = text.substr(0, text.find_first_of(" \t\r\n<>\"()"));
        // The last word has no separator after it, so its size plus one would exceed the text;
        // removing more than is left is undefined for a string view.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        // Drops punctuation that ends a sentence: in "tel:555." the last other character is at 6,
        // so 7 characters stay. For a word of punctuation alone, npos plus one wraps to 0 and
        // leaves it empty.
        word = word.substr(0, word.find_last_not_of(".,;!?") + 1);
        // Every call link names its scheme; parsing each other word of long notes would slow down every keystroke.
        if (word.find(':') == std::string_view::npos)
            continue;
        if (const auto url = UxURL::withString(word); url && isCallLink(*url))
            return url;
    }
    return std::nullopt;
}

/// The events for the records that the function reads, given the stored series that the event is part of.
template<class Function>
std::vector<Ref<PnEvent>> readSeries(const PnEvent& event, Function records)
{
    const auto store = event.eventStore();
    // The series is looked up by the committed record, not the live one, so edits not yet
    // committed do not affect which series is found. An event without a committed state has no
    // series to read.
    const auto committed = committedOf(event);
    if (!store || !committed)
        return {};
    auto& connection = store->privateData();
    return castAll<PnEvent>(connection.fetch(PnKind::Event, [&](Tables& tables) {
        const auto series = tables.seriesAt(Address::of(*committed));
        // A missing or non-recurring series yields no records, which masterEvent turns into null
        // and detachedEvents into an empty list.
        return series && isRecurring(*series) ? records(tables, *series) : std::vector<Record>();
    }));
}

}

PnEvent::PnEvent()
    : PnCalendarItem(PnKind::Event)
{
}

Ref<PnEvent> PnEvent::eventWithEventStore(const Ref<PnEventStore>& store)
{
    const auto event = makeIn<PnEvent>(store);
    event->setTimeZone(UxTimeZone::defaultTimeZone());
    return event;
}

std::string PnEvent::eventIdentifier() const
{
    return get(*this, field::uid);
}

std::optional<UxDate> PnEvent::endDate() const
{
    return timeOf(*this, field::end);
}

void PnEvent::setEndDate(std::optional<UxDate> date)
{
    setTime(*this, field::end, date);
}

std::optional<UxTimeZone> PnEvent::endTimeZone() const
{
    return get(*this, field::endTimeZone);
}

void PnEvent::setEndTimeZone(const std::optional<UxTimeZone>& zone)
{
    set(*this, field::endTimeZone, zone);
}

std::optional<UxDate> PnEvent::startDateUnadjustedFromUTC() const
{
    // Takes only the name of the start field and reads it as a plain date, which leaves out the
    // conversion that timeOf makes for endDate.
    return get(*this, field::Date{field::start.name});
}

int PnEvent::daysSpannedInCalendar(const UxCalendar& calendar) const
{
    const auto start = startDate();
    const auto end = endDate();
    if (!start || !end)
        return 1;
    // An all-day event is counted in the default zone, whatever zone the given calendar has.
    const auto zone = isAllDay() ? UxTimeZone::defaultTimeZone() : calendar.timeZone();
    // The end is exclusive, hence the second taken off: midnight to the next midnight is 1 day,
    // 23:00 to 01:00 is 2. An event of no length at midnight would give 0, which the maximum lifts
    // to 1.
    return std::max(1, dayOf(zone.wallClockTimeForDate(*end - 1)) - dayOf(zone.wallClockTimeForDate(*start)) + 1);
}

UxCalendar PnEvent::uxCalendar() const
{
    return UxCalendar::gregorian(
        isAllDay() ? UxTimeZone::defaultTimeZone() : timeZone().value_or(UxTimeZone::defaultTimeZone()));
}

UxDateComponents PnEvent::durationComponents() const
{
    const auto start = startDate();
    const auto end = endDate();
    // A missing or inverted pair of dates counts as no length, so callers never get negative
    // components.
    if (!start || !end || *end < *start)
        return UxDateComponents::withValue(UxCalendarUnit::Second, 0);
    using enum UxCalendarUnit;
    // Days come before hours, so noon to noon across a clock change is one day and not 23 or 25
    // hours.
    return uxCalendar().components(Day | Hour | Minute | Second, *start, *end);
}

Ref<PnEvent> PnEvent::masterEvent() const
{
    const auto events =
        readSeries(*this, [](Tables&, const Record& series) { return std::vector{Series(series).firstOccurrence()}; });
    // Calling front on an empty vector is undefined, so the case without a series is answered
    // first.
    return events.empty() ? nullptr : events.front();
}

std::vector<Ref<PnEvent>> PnEvent::detachedEvents() const
{
    return readSeries(*this, detachedOccurrences);
}

bool PnEvent::isDetached() const
{
    return get(*this, field::detached);
}

bool PnEvent::isSignificantlyDetachedIgnoringParticipation() const
{
    if (!isDetached())
        return false;
    // The occurrence keeps the day by which the rule produced it, even after a move; that day
    // finds its counterpart as the series would have it.
    const int day = get(*this, field::day);
    const auto given =
        readSeries(*this, [day](Tables&, const Record& series) { return std::vector{Series(series).occurrence(day)}; });
    // With no counterpart to compare against, the detached event counts as significantly
    // different.
    if (given.empty())
        return true;
    const auto& series = *given.front();
    // Only these properties count. An occurrence detached merely by a reply, or by other notes,
    // matches on all of them and answers no.
    return startDate() != series.startDate() || endDate() != series.endDate() || isAllDay() != series.isAllDay()
        || title() != series.title() || location() != series.location();
}

PnEventStatus PnEvent::status() const
{
    return get(*this, field::eventStatus);
}

void PnEvent::setStatus(PnEventStatus status)
{
    set(*this, field::eventStatus, status);
}

PnEventAvailability PnEvent::availability() const
{
    return get(*this, field::availability);
}

void PnEvent::setAvailability(PnEventAvailability availability)
{
    set(*this, field::availability, availability);
}

PnPrivacyLevel PnEvent::privacyLevel() const
{
    return get(*this, field::privacy);
}

void PnEvent::setPrivacyLevel(PnPrivacyLevel level)
{
    set(*this, field::privacy, level);
}

bool PnEvent::allowsPrivateModifications() const
{
    return allowsAlarmModifications() && sourceSupports(*this, PnSourceCapability::PrivateEvents);
}

bool PnEvent::isBirthday() const
{
    const auto calendar = this->calendar();
    return calendar && calendar->type() == PnCalendarType::Birthday;
}

std::optional<UxURL> PnEvent::conferenceURLForDisplay() const
{
    // A link that was set is returned as it is, without the isCallLink test that the general URL
    // must pass.
    if (const auto url = get(*this, field::conferenceURL))
        return url;
    if (const auto url = URL(); url && isCallLink(*url))
        return url;
    // The line break keeps the last word of the location apart from the first of the notes. The
    // location comes first, so its link wins.
    return firstCallLinkIn(location().value_or("") + '\n' + notes().value_or(""));
}

void PnEvent::setConferenceURL(const std::optional<UxURL>& url)
{
    set(*this, field::conferenceURL, url);
}

Ref<PnStructuredLocation> PnEvent::endLocation() const
{
    return singlePart<PnStructuredLocation>(*this, slot::endLocation);
}

void PnEvent::setEndLocation(const Ref<PnStructuredLocation>& location)
{
    setParts(*this, slot::endLocation, {location});
}

Ref<PnStructuredLocation> PnEvent::travelStartLocation() const
{
    return singlePart<PnStructuredLocation>(*this, slot::travelStart);
}

void PnEvent::setTravelStartLocation(const Ref<PnStructuredLocation>& location)
{
    setParts(*this, slot::travelStart, {location});
}

UxTimeInterval PnEvent::travelTime() const
{
    return get(*this, field::travelTime);
}

void PnEvent::setTravelTime(UxTimeInterval seconds)
{
    set(*this, field::travelTime, seconds);
}

std::optional<UxDate> PnEvent::startDateIncludingTravel() const
{
    const auto start = startDate();
    return start && !isAllDay() ? *start - travelTime() : start;
}

bool PnEvent::allowsTravelTimeModifications() const
{
    return allowsAlarmModifications() && !isAllDay() && sourceSupports(*this, PnSourceCapability::TravelTime);
}

PnTravelAdvisoryBehavior PnEvent::travelAdvisoryBehavior() const
{
    return get(*this, field::travelAdvisory);
}

void PnEvent::setTravelAdvisoryBehavior(PnTravelAdvisoryBehavior behavior)
{
    set(*this, field::travelAdvisory, behavior);
}

bool PnEvent::eligibleForTravelAdvisories() const
{
    const auto place = structuredLocation();
    // An end location is enough by itself, while the ordinary location must have a coordinate.
    return allowsTravelTimeModifications() && (endLocation() || (place && place->geoLocation()));
}

Ref<PnAlarm> PnEvent::timeToLeaveAlarm() const
{
    // Default is treated like Disabled here: only an explicit Enabled gives an alarm.
    if (travelAdvisoryBehavior() != PnTravelAdvisoryBehavior::Enabled || !eligibleForTravelAdvisories())
        return nullptr;
    const auto alarm = PnAlarm::alarmWithRelativeOffset(0);
    alarm->setTimeToLeaveAlarm(true);
    return alarm;
}

std::optional<PnSuggestionInfo> PnEvent::suggestionInfo() const
{
    const auto key = suggestionInfoUniqueKey();
    return key ? std::optional(PnSuggestionInfo{*key}) : std::nullopt;
}

void PnEvent::setSuggestionInfo(const std::optional<PnSuggestionInfo>& info)
{
    set(*this, field::suggestionKey, info ? std::optional(info->uniqueKey) : std::nullopt);
}

std::optional<std::string> PnEvent::suggestionInfoUniqueKey() const
{
    return get(*this, field::suggestionKey);
}

PnJunkStatus PnEvent::junkStatus() const
{
    return get(*this, field::junk);
}

void PnEvent::setJunkStatus(PnJunkStatus status)
{
    set(*this, field::junk, status);
}

void PnEvent::setIsJunk(bool isJunk, bool shouldSave)
{
    // Clearing the mark stores NotJunk rather than Unknown, so a judged event stays distinct from
    // one never judged. The live event changes even when nothing is to be saved.
    setJunkStatus(isJunk ? PnJunkStatus::Junk : PnJunkStatus::NotJunk);
    const auto store = eventStore();
    const auto committed = committedOf(*this);
    if (!shouldSave || !store || !committed)
        return;
    // Importing this event itself would commit its other pending edits too. A second object made
    // from the committed record carries the junk status alone.
    const auto stored = objectFromRecord(store, PnKind::Event, *committed);
    set(*stored, field::junk, junkStatus());
    // The event takes in the new record only after the import succeeded; otherwise the status
    // remains an uncommitted edit.
    if (store->importObjects({stored}))
        absorb(*this, recordOf(*stored));
}

}
