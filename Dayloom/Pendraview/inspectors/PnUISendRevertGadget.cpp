/*
 * Works out which buttons suit an event's uncommitted edits and carries out the one clicked.
 * _offers puts the event's rules to the current diff and narrows the answers by what the host
 * wants; _secondButton and _thirdButton each choose one title and action from them. Nothing is
 * cached: a title and a click each compute the offers afresh, so a click follows the state at that
 * moment. While an invitation awaits its answer, this row mostly gives way to the replies.
 */
#include "Dayloom/Pendraview/inspectors/PnUISendRevertGadget.h"

#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnEventAdditions.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnParticipant.h"

namespace dayloom {

/// What the event's rules offer, as far as the host wants it.
struct PnUISendRevertGadget::Offers {
    // Everything starts as false, so the empty result that _offers returns without an event
    // inspector offers nothing.
    bool deletion = false;
    bool revert = false;
    bool reply = false;
    bool send = false;
    bool update = false;
    bool apply = false;
    bool proposal = false;
    bool forward = false;
};

PnUISendRevertGadget::Offers PnUISendRevertGadget::_offers() const
{
    const auto inspector = as<PnEventViewController>(viewController());
    if (!inspector)
        return {};
    const auto event = inspector->event();
    const auto diff = inspector->diffFromCommitted();
    const auto host = inspector->windowController();
    // Several offers can be true at once; the order of tests in _secondButton and _thirdButton
    // settles which one is shown. Apply also needs a host that wants the button, so it is not
    // offered without a window controller.
    Offers offers{.deletion = shouldOfferToDeleteWithDiff(event, diff),
        .revert = shouldOfferToRevertWithDiff(event, diff),
        .reply = shouldOfferToReplyWithDiff(event, diff),
        .send = shouldOfferToSendWithDiff(event, diff),
        .update = shouldOfferToUpdateWithDiff(event, diff),
        .apply = shouldOfferToApplyWithDiff(event, diff) && host && host->displayApplyButton(),
        .proposal = shouldOfferToProposeNewTimeWithDiff(event, diff),
        .forward = shouldOfferToForwardWithDiff(event, diff)};
    // Such a host keeps Revert only beside send, update, reply or proposal. With revert and update
    // both true it stays; with revert and apply alone it is dropped.
    if (offers.revert && host && host->hideRevertButtonForNonSchedulingChanges())
        offers.revert = offers.send || offers.update || offers.reply || offers.proposal;
    return offers;
}

bool PnUISendRevertGadget::shouldDisplay() const
{
    const auto event = this->event();
    const auto inspector = as<PnEventViewController>(viewController());
    if (!event || !inspector || isReadOnly() || inspector->settings()->hideButtons)
        return false;
    // Suggested events have their own buttons in PnUIAddIgnoreGadget.
    if (const auto calendar = event->calendar(); calendar && calendar->isSuggestedEventCalendar())
        return false;
    if (!firstButtonTitle() && !secondButtonTitle() && !thirdButtonTitle())
        return false;

    // An invitation that awaits its answer has the row of replies in this one's place.
    const auto me = event->selfAttendee();
    // A canceled event needs no answer, so a pending attendee does not hold this row back there.
    const bool awaitsAnswer =
        event->status() != PnEventStatus::Canceled && me && me->participantStatus() == PnParticipantStatus::Pending;
    // Even with an answer awaited, a proposed time or forwarded attendees bring this row up. These
    // are the cases in which PnUIAcceptMaybeDeclineGadget hides.
    return !awaitsAnswer || _offers().proposal
        || event->isDifferentAndHasForwardedAttendeesWithDiff(inspector->diffFromCommitted());
}

// The host's answer has three states. No value means no button at all; in a proposal any value,
// even false, gives Show Original; elsewhere only true gives Show.
PnUIThreeButtonGadget::Title PnUISendRevertGadget::firstButtonTitle() const
{
    const auto host = viewController() ? viewController()->windowController() : nullptr;
    const auto displays = host ? host->displayShowButton() : std::nullopt;
    if (displays && isInProposedEventController())
        return showOriginalTitle();
    return displays.value_or(false) ? Title(showTitle()) : std::nullopt;
}

// Delete goes here when reply, send, update or apply is offered too, and then wins over Revert.
// With deletion as the only offer this button stays empty and _thirdButton shows Delete, so the
// title does not appear twice.
PnUISendRevertGadget::Button PnUISendRevertGadget::_secondButton() const
{
    const auto offers = _offers();
    if (offers.deletion && (offers.reply || offers.send || offers.update || offers.apply))
        return {deleteTitle(), Action::Delete};
    return offers.revert ? Button{revertTitle(), Action::Revert} : Button{};
}

// The first match wins: with reply and update both true the button reads Reply. Most of the titles
// share the Commit action and differ only in wording.
PnUISendRevertGadget::Button PnUISendRevertGadget::_thirdButton() const
{
    const auto offers = _offers();
    if (offers.proposal)
        return {proposeTitle(), Action::Commit};
    // Reached in a proposal that has no new time to offer yet. It comes before the remaining
    // offers, so that the button cancels the proposal whatever else is possible.
    if (isInProposedEventController())
        return {cancelTitle(), Action::CancelProposal};
    if (offers.forward)
        return {forwardTitle(), Action::Commit};
    if (offers.reply)
        return {replyTitle(), Action::Commit};
    if (offers.send)
        return {sendTitle(), Action::Commit};
    if (offers.update)
        return {updateTitle(), Action::Commit};
    if (offers.apply)
        return {applyTitle(), Action::Commit};
    return offers.deletion ? Button{deleteTitle(), Action::Delete} : Button{};
}

PnUIThreeButtonGadget::Titles PnUISendRevertGadget::thirdButtonTitles() const
{
    return {replyTitle(), sendTitle(), updateTitle(), applyTitle(), deleteTitle(), cancelTitle()};
}

// Does nothing without a window controller, since the host is what shows the event.
void PnUISendRevertGadget::firstButtonClicked()
{
    const auto controller = viewController();
    if (const auto host = controller ? controller->windowController() : nullptr)
        host->showEvent(event());
}

void PnUISendRevertGadget::_perform(Action action)
{
    const auto inspector = as<PnEventViewController>(viewController());
    if (!inspector)
        return;
    switch (action) {
    // A click can arrive here when the offer behind the title has gone since it was drawn, because
    // the action is chosen again at the click.
    case Action::None: return;
    case Action::Commit: return inspector->commitObject();
    case Action::Revert: return inspector->revert();
    case Action::Delete: return inspector->deleteEvent();
    case Action::CancelProposal: return inspector->cancelProposedEvent();
    }
}

}
