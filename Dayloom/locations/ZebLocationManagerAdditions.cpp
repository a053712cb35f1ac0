/*
 * Picks the earlier event whose place is the likeliest start of a journey, by fetching the day
 * before the event and striking out the unsuitable ones.
 */
#include "Dayloom/locations/ZebLocationManagerAdditions.h"

#include "basework/dates/UxCalendar.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnParticipant.h"

#include <algorithm>

namespace dayloom {

Ref<PnStructuredLocation> preferredStructuredLocation(const PnEvent& event)
{
    const auto end = event.endLocation();
    return end ? end : event.structuredLocation();
}

Ref<PnEvent> findEventWithLocationBeforeEvent(const Ref<PnEvent>& event)
{
    const auto start = event ? event->startDate() : std::nullopt;
    const auto store = event ? event->eventStore() : nullptr;
    if (!start || !store)
        return nullptr;
    // For a start at 14:00 the threshold is 11:00: an event that ends at 11:00 is dropped, one
    // that ends at 11:01 stays.
    const auto threshold = UxCalendar::currentCalendar().dateByAddingUnit(UxCalendarUnit::Hour, -3, *start);
    auto events = store->eventsMatchingPredicate(store->predicateForEvents(*start - 86400, *start));
    std::erase_if(events, [&](const Ref<PnEvent>& candidate) {
        const auto me = candidate->participantForMe();
        const auto end = candidate->endDate();
        return candidate->occurrenceIdentifier() == event->occurrenceIdentifier()
            || !preferredStructuredLocation(*candidate)
            || (me && me->participantStatus() == PnParticipantStatus::Declined) || !end || *end <= threshold;
    });
    // Events without an end are gone by now, so the end can be read unchecked. Of several with the
    // same latest end, the first in the list wins.
    const auto latest =
        std::ranges::max_element(events, {}, [](const auto& candidate) { return *candidate->endDate(); });
    return latest == events.end() ? nullptr : *latest;
}

}
