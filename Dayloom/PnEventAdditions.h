#pragma once

#include "pendra/PnEvent.h"

namespace dayloom {

// What the inspector's footer and a host ask about an event. Without an event each answer is no, or empty.
// The forms without a difference use the event's own `diffFromCommitted`.

bool shouldOfferToDelete(const Ref<PnEvent>& event);
bool shouldOfferToRevert(const Ref<PnEvent>& event);
bool shouldOfferToApply(const Ref<PnEvent>& event);
bool shouldOfferToSend(const Ref<PnEvent>& event);
bool shouldOfferToUpdate(const Ref<PnEvent>& event);
bool shouldOfferToReply(const Ref<PnEvent>& event);
bool shouldOfferToProposeNewTime(const Ref<PnEvent>& event);
bool shouldOfferToForward(const Ref<PnEvent>& event);

bool shouldOfferToDeleteWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff);
bool shouldOfferToRevertWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff);
bool shouldOfferToApplyWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff);
bool shouldOfferToSendWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff);
bool shouldOfferToUpdateWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff);
bool shouldOfferToReplyWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff);
bool shouldOfferToProposeNewTimeWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff);
bool shouldOfferToForwardWithDiff(const Ref<PnEvent>& event, const Ref<PnDiff>& diff);

/// Whether the event hides a group of the inspector's rows. No kind of event does at present.
bool shouldSuppressRepeat(const Ref<PnEvent>& event);
bool shouldSuppressAllDay(const Ref<PnEvent>& event);
bool shouldSuppressTimeModification(const Ref<PnEvent>& event);
bool shouldSuppressAttendeeModification(const Ref<PnEvent>& event);

/// An event that becomes all-day floats and is free; one that becomes timed is in the active zone and busy.
/// Nothing is saved.
void changeAllDayAndUpdateTimeZoneAndAvailability(const Ref<PnEvent>& event, bool allDay);

bool thereAreOtherAttendeesBesidesMe(const Ref<PnEvent>& event);
std::vector<Ref<PnAttendee>> attendeesWithEmailsNotIncludingMe(const Ref<PnEvent>& event);
/// Whether deleting the event should tell its organizer that the user declines.
bool deleteActionShouldDeclineEvent(const Ref<PnEvent>& event);

/// The events whose invitees a change of that span concerns: the series' master, or the event itself, and for future
/// occurrences also the detached ones from this one on.
std::vector<Ref<PnEvent>> representativeEventsForSpan(const Ref<PnEvent>& event, PnSpan span);
/// Whether a person other than the organizer may still come.
bool hasNonDeclinedPersonAttendee(const Ref<PnEvent>& event);
bool hasNonDeclinedPersonAttendeesForSpan(const Ref<PnEvent>& event, PnSpan span);

/// Whether the event is in an Exchange or VozDAV account, whose server delivers invitations and replies.
bool isInSchedulingAccount(const Ref<PnEvent>& event);

}
