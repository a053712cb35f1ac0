/*
 * Filters an event's attendees by the options, pairs each one left with its display name, then
 * sorts the pairs by reply and name. The names serve the sorting alone and are dropped before the
 * list is returned.
 */
#include "jvkit/JvkAttendeeHeuristics.h"

#include "basework/UxStringComparison.h"
#include "jvkit/JvkAttendeeDescriptionGenerator.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"

#include <algorithm>

namespace dayloom {
namespace {

// Lower ranks are shown first. Any status other than these three shares the last rank, so a new
// status needs its own case to be told apart.
int rankOfReply(PnParticipantStatus status)
{
    switch (status) {
    case PnParticipantStatus::Accepted: return 0;
    case PnParticipantStatus::Tentative: return 1;
    case PnParticipantStatus::Declined: return 2;
    default: return 3;
    }
}

}

std::vector<Ref<PnAttendee>> JvkAttendeeHeuristics::sortedHumanAttendeesToDisplayForEvent(
    const PnEvent& event, JvkAttendeeHeuristicsOptions options)
{
    using enum JvkAttendeeHeuristicsOptions;
    auto attendees = event.attendees();
    std::erase_if(attendees, [&](const Ref<PnAttendee>& attendee) {
        return (has(options, OmitRooms) && attendee->participantType() == PnParticipantType::Room)
            || (has(options, OmitOrganizer) && event.currentUserMayActAsOrganizer()
                && event.organizerIsRepresentedByAttendee(attendee));
    });
    // Each name is worked out once here, because the sort may compare the same attendee many
    // times.
    std::vector<std::pair<Ref<PnAttendee>, std::string>> named;
    for (auto& attendee : attendees)
        named.emplace_back(attendee, JvkAttendeeDescriptionGenerator::displayNameForIdentity(*attendee));
    // The sort is stable, so attendees with the same rank and equal names keep the order in which
    // the event lists them.
    std::ranges::stable_sort(named, [](const auto& a, const auto& b) {
        const auto rankA = rankOfReply(a.first->participantStatus());
        const auto rankB = rankOfReply(b.first->participantStatus());
        if (rankA != rankB)
            return rankA < rankB;
        return localizedStandardCompare(a.second, b.second) < 0;
    });
    std::vector<Ref<PnAttendee>> sorted;
    for (auto& [attendee, name] : named)
        sorted.push_back(std::move(attendee));
    return sorted;
}

}
