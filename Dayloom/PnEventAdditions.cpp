/*
 * Decides which actions to offer for an event, from its status, the user's role and a difference
 * from the committed state. The short forms compute that difference once and pass it to the forms
 * that take one, where the rules stand; a caller that already has a difference can go there
 * directly. Further helpers switch an event between timed and all-day and pick out the attendees
 * and series members that a change concerns. Apart from the all-day switch, the code here only
 * asks questions of the event. Null events are caught before anything is dereferenced.
 */
#include "Dayloom/PnEventAdditions.h"

#include "pendra/PnCalendar.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"
#include "zebcore/ZebChronometry.h"

#include <algorithm>

namespace dayloom {
namespace {

// The four shouldSuppress functions all return this one value, so changing it switches them
// together.
constexpr bool shouldSuppressAllSelectiveFields = false;

// A null event counts as not going ahead. Callers rely on this and dereference the event once the
// test has passed.
bool isGoingAhead(const Ref<PnEvent>& event)
{
    return event && event->status() != PnEventStatus::Canceled;
}

bool isOrganizer(const PnEvent& event)
{
    return event.currentUserGeneralizedParticipantRole() == PnGeneralizedParticipantRole::Organizer;
}

bool isInvitee(const PnEvent& event)
{
    return event.currentUserGeneralizedParticipantRole() == PnGeneralizedParticipantRole::Invitee;
}

// The difference is null for a null event, so the forms that take one have to test the event
// before they use it.
Ref<PnDiff> ownDiff(const Ref<PnEvent>& event)
{
    return event ? event->diffFromCommitted() : nullptr;
}

}

bool shouldOfferToDelete(const Ref<PnEvent>& event)
{
    return shouldOfferToDeleteWithDiff(event, ownDiff(event));
}

bool shouldOfferToRevert(const Ref<PnEvent>& event)
{
    return shouldOfferToRevertWithDiff(event, ownDiff(event));
}

bool shouldOfferToApply(const Ref<PnEvent>& event)
{
    return shouldOfferToApplyWithDiff(event, ownDiff(event));
}

bool shouldOfferToSend(const Ref<PnEvent>& event)
{
    return shouldOfferToSendWithDiff(event, ownDiff(event));
}

bool shouldOfferToUpdate(const Ref<PnEvent>& event)
{
    return shouldOfferToUpdateWithDiff(event, ownDiff(event));
}

bool shouldOfferToReply(const Ref<PnEvent>& event)
{
    return shouldOfferToReplyWithDiff(event, ownDiff(event));
}

bool shouldOfferToProposeNewTime(const Ref<PnEvent>& event)
{
    return shouldOfferToProposeNewTimeWithDiff(event, ownDiff(event));
}

bool shouldOfferToForward(const Ref<PnEvent>& event)
{
    return shouldOfferToForwardWithDiff(event, ownDiff(event));
}

bool shouldOfferToDeleteWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff)
{
    if (!event || !event->isDeletable())
        return false;
    // A cancelled event can be deleted whether it is new or not. One that is going ahead qualifies
    // only while it is new and has attendees who are still unscheduled, so a saved, confirmed
    // event gets false.
    return !isGoingAhead(event) || (event->isNew() && event->isDifferentAndHasUnscheduledAttendeesWithDiff(diff));
}

bool shouldOfferToRevertWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff)
{
    // A new event is left out, as it has no earlier state to return to.
    return isGoingAhead(event) && !event->isNew() && event->isDifferentWithDiff(diff);
}

bool shouldOfferToApplyWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff)
{
    return shouldOfferToRevertWithDiff(event, diff);
}

bool shouldOfferToSendWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff)
{
    if (!isGoingAhead(event))
        return false;
    // The difference touches the proposed time, yet the event has no proposed date now: a proposal
    // was taken back. That is offered for sending whatever the user's role and even without other
    // attendees.
    const bool withdrawsProposal = !event->proposedStartDate() && event->isDifferentAndHasNewProposedTimeWithDiff(diff);
    return withdrawsProposal
        || (thereAreOtherAttendeesBesidesMe(event) && isOrganizer(*event)
            && event->isDifferentAndHasUnscheduledAttendeesWithDiff(diff));
}

bool shouldOfferToUpdateWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff)
{
    if (!isGoingAhead(event))
        return false;
    // With nobody else attending, only a change that requires rescheduling counts. Otherwise the
    // organizer gets the offer for any change outside the per-user properties.
    const bool requiresReschedule = event->isDifferentAndRequiresRescheduleWithDiff(diff);
    if (!thereAreOtherAttendeesBesidesMe(event))
        return requiresReschedule;
    if (isOrganizer(*event) && event->isDifferentExceptingPerUserPropertiesWithDiff(diff))
        return true;
    // An invitee is excluded because the same kind of change is offered to them as a reply
    // instead, in shouldOfferToReplyWithDiff.
    return requiresReschedule && !isInvitee(*event);
}

bool shouldOfferToReplyWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff)
{
    // isGoingAhead has to come first, since it is also the null test for the dereferences after
    // it. A changed proposed time rules out a reply.
    return isGoingAhead(event) && !event->isDifferentAndHasNewProposedTimeWithDiff(diff) && isInvitee(*event)
        && event->isDifferentAndRequiresRescheduleWithDiff(diff);
}

bool shouldOfferToProposeNewTimeWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff)
{
    // The counterpart of the withdrawal in shouldOfferToSendWithDiff: the same difference, but
    // with a proposed date still present. The status is not asked, so a cancelled event can pass.
    return event && event->proposedStartDate() && event->isDifferentAndHasNewProposedTimeWithDiff(diff);
}

bool shouldOfferToForwardWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff)
{
    return event && event->isDifferentAndHasForwardedAttendeesWithDiff(diff);
}

bool shouldSuppressRepeat(const Ref<PnEvent>&)
{
    return shouldSuppressAllSelectiveFields;
}

bool shouldSuppressAllDay(const Ref<PnEvent>&)
{
    return shouldSuppressAllSelectiveFields;
}

bool shouldSuppressTimeModification(const Ref<PnEvent>&)
{
    return shouldSuppressAllSelectiveFields;
}

bool shouldSuppressAttendeeModification(const Ref<PnEvent>&)
{
    return shouldSuppressAllSelectiveFields;
}

void changeAllDayAndUpdateTimeZoneAndAvailability(const Ref<PnEvent>& event, bool allDay)
{
    // Setting the value that the event already has must change nothing, or a zone and availability
    // chosen by hand would be overwritten.
    if (!event || event->isAllDay() == allDay)
        return;
    event->setAllDay(allDay);
    // The event is asked again instead of trusting the argument, so zone and availability follow
    // the state it really took.
    if (event->isAllDay()) {
        event->setTimeZone(std::nullopt);
        event->setAvailability(PnEventAvailability::Free);
    } else {
        event->setTimeZone(ZebChronometry::activeCalendar().timeZone());
        event->setAvailability(PnEventAvailability::Busy);
    }
}

bool thereAreOtherAttendeesBesidesMe(const Ref<PnEvent>& event)
{
    // The user accounts for one entry when there is a participant for them. One attendee then
    // gives 1 > 1, which is false; without such a participant it gives 1 > 0, which is true.
    return event && event->attendees().size() > (event->participantForMe() ? 1u : 0u);
}

std::vector<Ref<PnAttendee>> attendeesWithEmailsNotIncludingMe(const Ref<PnEvent>& event)
{
    if (!event)
        return {};
    auto attendees = event->attendees();
    // The erasing works on a local copy of the list, so the event keeps all its attendees.
    std::erase_if(
        attendees, [](const auto& attendee) { return !attendee->emailAddress() || attendee->isCurrentUser(); });
    return attendees;
}

bool deleteActionShouldDeclineEvent(const Ref<PnEvent>& event)
{
    // isInSchedulingAccount is false for a null event, so it has to stay ahead of the dereference
    // in isInvitee.
    if (!isInSchedulingAccount(event) || !isInvitee(*event) || !isGoingAhead(event))
        return false;
    const auto me = event->selfAttendee();
    // An invitee without an attendee entry of their own counts as not having declined yet.
    return !me || me->participantStatus() != PnParticipantStatus::Declined;
}

std::vector<Ref<PnEvent>> representativeEventsForSpan(const Ref<PnEvent>& event, PnSpan span)
{
    if (!event)
        return {};
    const auto master = event->masterEvent();
    // The master stands in for the event whenever there is one, whatever the span; an event
    // without a master represents itself.
    std::vector events{master ? master : event};
    if (span == PnSpan::FutureEvents) {
        const auto start = event->startDateUnadjustedFromUTC();
        // The comparison includes the start itself: from an occurrence on the 10th, a detached one
        // on the 9th is left out and one on the 10th is kept.
        std::ranges::copy_if(event->detachedEvents(), std::back_inserter(events),
            [&](const auto& detached) { return detached->startDateUnadjustedFromUTC() >= start; });
    }
    return events;
}

bool hasNonDeclinedPersonAttendee(const Ref<PnEvent>& event)
{
    // The organizer can be among the attendees and is therefore compared away. Rooms and groups
    // fail the type test, while a person who has not answered still counts.
    return event && std::ranges::any_of(event->attendees(), [organizer = event->organizer()](const auto& attendee) {
        return !attendee->isEqualToParticipant(organizer) && attendee->participantType() == PnParticipantType::Person
            && attendee->participantStatus() != PnParticipantStatus::Declined;
    });
}

bool hasNonDeclinedPersonAttendeesForSpan(const Ref<PnEvent>& event, PnSpan span)
{
    return std::ranges::any_of(representativeEventsForSpan(event, span), hasNonDeclinedPersonAttendee);
}

bool isInSchedulingAccount(const Ref<PnEvent>& event)
{
    const auto calendar = event ? event->calendar() : nullptr;
    const auto source = calendar ? calendar->source() : nullptr;
    return source && (source->sourceType() == PnSourceType::Exchange || source->sourceType() == PnSourceType::VozDAV);
}

}
