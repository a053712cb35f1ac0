/*
 * Shows the replies to a pending invitation and records the chosen one on the user's own attendee.
 * shouldDisplay weighs the event, the inspector's settings and the uncommitted edits; a click goes
 * to _reply, which sets the status and commits.
 */
#include "Dayloom/Pendraview/inspectors/PnUIAcceptMaybeDeclineGadget.h"

#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnEventAdditions.h"
#include "basework/UxFormat.h"
#include "pendra/PnParticipant.h"

namespace dayloom {

bool PnUIAcceptMaybeDeclineGadget::shouldDisplay() const
{
    const auto event = this->event();
    const auto me = event ? event->selfAttendee() : nullptr;
    const auto inspector = as<PnEventViewController>(viewController());
    if (!me || !inspector || isReadOnly() || inspector->settings()->hideButtons)
        return false;
    // Forwarded attendees or a proposed new time in the edits hide the replies even while the
    // status is Pending. PnUISendRevertGadget tests the same two cases to show its own row
    // instead.
    const auto& diff = inspector->diffFromCommitted();
    return !event->isDifferentAndHasForwardedAttendeesWithDiff(diff)
        && !shouldOfferToProposeNewTimeWithDiff(event, diff) && event->allowsParticipantStatusModifications()
        && me->participantStatus() == PnParticipantStatus::Pending;
}

PnUIThreeButtonGadget::Title PnUIAcceptMaybeDeclineGadget::firstButtonTitle() const
{
    return localizedString("Maybe", {}, "InlineInspector");
}

PnUIThreeButtonGadget::Title PnUIAcceptMaybeDeclineGadget::secondButtonTitle() const
{
    return localizedString("Decline", {}, "InlineInspector");
}

PnUIThreeButtonGadget::Title PnUIAcceptMaybeDeclineGadget::thirdButtonTitle() const
{
    return localizedString("Accept", {}, "InlineInspector");
}

// Does nothing without an event, when read-only, or when the user is not among the attendees. The
// status is set before the commit so that the commit includes it.
void PnUIAcceptMaybeDeclineGadget::_reply(PnParticipantStatus status)
{
    if (const auto me = event() && !isReadOnly() ? event()->selfAttendee() : nullptr) {
        me->setParticipantStatus(status);
        viewController()->commitObject();
    }
}

}
