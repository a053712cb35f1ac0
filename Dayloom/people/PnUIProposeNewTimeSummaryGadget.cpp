/*
 * Shows in one line the new time the user has proposed for a meeting, or a prompt to propose one.
 * The wording and its colour both follow from _shownProposal, so they agree. The proposal is read
 * from the event's entry for the user each time, and nothing is stored here.
 */
#include "Dayloom/people/PnUIProposeNewTimeSummaryGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxFormat.h"
#include "jvkit/JvkAvailabilityDescriptionGenerator.h"
#include "jvkit/JvkDateDescriptionGenerator.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"

namespace dayloom {

void PnUIProposeNewTimeSummaryGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISummaryGadget::init(viewController);
    textField()->setTextColor(PnViewController::placeholderTextColor());
}

bool PnUIProposeNewTimeSummaryGadget::shouldDisplay() const
{
    const auto event = this->event();
    if (!event || isExpanded() || event->organizedByMe() || !event->allowsProposedTimeModifications())
        return false;
    const auto calendar = event->calendar();
    const auto source = calendar ? calendar->source() : nullptr;
    // An event without a calendar, or a calendar without a source, counts as one without
    // free/busy, and the row stays away.
    return source && source->supportsFreebusy();
}

bool PnUIProposeNewTimeSummaryGadget::isEditable() const
{
    const auto event = this->event();
    return event && event->allowsProposedTimeModifications() && event->selfAttendee() && !isReadOnly();
}

void PnUIProposeNewTimeSummaryGadget::updateWithChanges(const PnChangeSummary* changes)
{
    PnUISummaryGadget::updateWithChanges(changes);
    textField()->setTextColor(
        _shownProposal() ? PnViewController::contentTextColor() : PnViewController::placeholderTextColor());
}

std::optional<std::string> PnUIProposeNewTimeSummaryGadget::summaryString() const
{
    const auto proposal = _shownProposal();
    if (!proposal)
        return JvkAvailabilityDescriptionGenerator::proposeANewTimePlaceholderString();
    return stringWithFormat(localizedString("%@ %@."), JvkAvailabilityDescriptionGenerator::youProposedString(),
        JvkDateDescriptionGenerator::dateStringForDate(*proposal, false, false, false));
}

std::optional<UxDate> PnUIProposeNewTimeSummaryGadget::_shownProposal() const
{
    // A proposal of the time the event has already is none.
    const auto event = this->event();
    const auto me = event ? event->selfAttendee() : nullptr;
    const auto proposal = me ? me->proposedStartDate() : std::nullopt;
    // With the event at 10:00, a proposal of 11:00 is shown; once the event itself moves to 11:00,
    // the result is none and the prompt returns. A change of the start date alone can thus change
    // the text. The event is not null where it is read, since there is no proposal without one.
    return proposal && proposal != event->startDate() ? proposal : std::nullopt;
}

}
