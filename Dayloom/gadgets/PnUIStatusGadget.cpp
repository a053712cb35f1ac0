/*
 * Lets an invitee change their reply to an event through a menu of accepted, maybe and declined.
 * Each item carries its status as the tag: statusChanged casts the tag back and stores it on the
 * user's own attendee, and updateWithChanges selects the item by the same number. isEditable
 * decides whether the row appears at all, while the picker is disabled separately for canceled
 * events and read-only inspectors.
 */
#include "Dayloom/gadgets/PnUIStatusGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIParticipantDisplayState.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "basework/UxFormat.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"

namespace dayloom {

void PnUIStatusGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    _statusPicker = make<PnUIPopUpButton>(viewController);
    // The controller is dereferenced here, so init must not be given null.
    _statusPicker->setTitleFont(viewController->gadgetFont());
    _addMenuItemForStatus(PnParticipantStatus::Accepted, localizedString("Status menu - Accepted", "Accepted"));
    _addMenuItemForStatus(PnParticipantStatus::Tentative, localizedString("Status menu - Maybe", "Maybe"));
    _addMenuItemForStatus(PnParticipantStatus::Declined, localizedString("Status menu - Declined", "Declined"));
    setFirstKeyView(_statusPicker);
    setLastKeyView(_statusPicker);
}

Ref<UxImage> PnUIStatusGadget::statusImageForStatus(PnParticipantStatus status)
{
    switch (status) {
    case PnParticipantStatus::Accepted: return PnUIParticipantDisplayState::acceptedParticipationIcon();
    case PnParticipantStatus::Declined: return PnUIParticipantDisplayState::declinedParticipationIcon();
    case PnParticipantStatus::Tentative: return PnUIParticipantDisplayState::tentativeParticipationIcon();
    default: return nullptr;
    }
}

void PnUIStatusGadget::statusChanged(UxMenuItem& sender)
{
    const auto event = this->event();
    // An event in which the user is not an attendee gives null here, and the click then changes
    // nothing.
    const auto me = event ? event->selfAttendee() : nullptr;
    if (!me)
        return;
    me->setParticipantStatus(static_cast<PnParticipantStatus>(sender.tag()));
    saveCompleteChangeWithoutPromptingUserAboutDecline();
}

std::optional<std::string> PnUIStatusGadget::labelString() const
{
    return localizedString("my status");
}

std::optional<PnChangeSummary> PnUIStatusGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedParticipationStatus};
}

Ref<UxView> PnUIStatusGadget::control() const
{
    return _statusPicker;
}

bool PnUIStatusGadget::isEditable() const
{
    const auto event = this->event();
    // Someone who may act as organizer has no reply to give, so the row is not for them.
    if (!event || event->currentUserMayActAsOrganizer() || !event->allowsParticipantStatusModifications())
        return false;
    const auto me = event->selfAttendee();
    // A pending reply makes the row not editable, and shouldDisplay then hides it.
    return me && me->participantStatus() != PnParticipantStatus::Pending;
}

bool PnUIStatusGadget::shouldDisplay() const
{
    return event() && isEditable() && !isInProposedEventController();
}

void PnUIStatusGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto event = this->event();
    const auto me = event ? event->selfAttendee() : nullptr;
    // A non-null attendee implies an event, which is why the event is used below without a check
    // of its own.
    if (!me)
        return;
    const auto status = me->participantStatus();
    // The menu has items for these three statuses only. Any other status selects Maybe for
    // display, and the stored status stays as it was.
    const bool isAnswer = status == PnParticipantStatus::Accepted || status == PnParticipantStatus::Declined
        || status == PnParticipantStatus::Tentative;
    _statusPicker->selectItemWithTag(static_cast<long>(isAnswer ? status : PnParticipantStatus::Tentative));
    _statusPicker->setEnabled(event->status() != PnEventStatus::Canceled && !isReadOnly());
}

void PnUIStatusGadget::_addMenuItemForStatus(PnParticipantStatus status, const std::string& title)
{
    // The status goes in as the tag, and both statusChanged and selectItemWithTag depend on that
    // number matching the enum.
    const auto item = _statusPicker->addItemWithTitle(
        title, weakly(this, &PnUIStatusGadget::statusChanged), static_cast<long>(status));
    item->setImage(statusImageForStatus(status));
}

}
