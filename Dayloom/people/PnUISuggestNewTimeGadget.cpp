/*
 * Shows the event's date summary in a read-only text button, and decides from the event and the
 * user's own attendee record whether the row appears.
 */
#include "Dayloom/people/PnUISuggestNewTimeGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "jvkit/JvkDateStrings.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"

namespace dayloom {

void PnUISuggestNewTimeGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    _textField = make<PnUISummaryTextButton>(viewController);
    _textField->setGadget(refTo(this));
    _textField->setEditable(false);
    _textField->setSelectable(false);
    // The one field is both ends of the key view chain, so tabbing enters and leaves the gadget
    // through it.
    setFirstKeyView(_textField);
    setLastKeyView(_textField);
}

bool PnUISuggestNewTimeGadget::isEditable() const
{
    const auto event = this->event();
    return event && event->allowsProposedTimeModifications() && event->selfAttendee() && !isReadOnly();
}

bool PnUISuggestNewTimeGadget::shouldDisplay() const
{
    // Without an event or a participant for the user, `me` is null and the row stays hidden.
    const auto event = this->event();
    const auto me = event ? event->participantForMe() : nullptr;
    return me && isEditable() && me->proposedStartDate() && me->participantStatus() != PnParticipantStatus::Pending;
}

void PnUISuggestNewTimeGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto controller = viewController();
    const bool wide = controller && controller->useWideSpacing();
    // Wide spacing shows only the left part of the summary, while `summaryString()` keeps both
    // parts in either layout. A missing controller counts as not wide.
    _textField->setStringValue(wide ? _dateSummary(JvkDateSummaryOptions::LeftPart) : summaryString().value_or(""));
}

std::optional<std::string> PnUISuggestNewTimeGadget::summaryString() const
{
    return _dateSummary(JvkDateSummaryOptions::BothParts);
}

std::string PnUISuggestNewTimeGadget::_dateSummary(JvkDateSummaryOptions options) const
{
    const auto event = this->event();
    const auto controller = viewController();
    // Without an event the text is empty, so `summaryString()` then holds an empty string and not
    // `nullopt`.
    if (!event)
        return {};
    return JvkDateStrings::summaryStringForEventDateWithOptions(
        options, *event, controller && controller->useWideSpacing(), timeZoneToDisplayIn());
}

}
