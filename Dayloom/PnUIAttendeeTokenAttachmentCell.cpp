/*
 * Supplies an attendee token with its icon and text, taken from the participant it represents. The
 * event and the availability come from the token field's delegate, which is looked up at each call
 * and not stored. A field, delegate or participant may be absent, and each lookup has an answer
 * for that.
 */
#include "Dayloom/PnUIAttendeeTokenAttachmentCell.h"

#include "Dayloom/PnUIParticipantDisplayState.h"
#include "Dayloom/PnUITokenField.h"
#include "jvkit/JvkAttendeeDescriptionGenerator.h"
#include "pendra/PnParticipant.h"

namespace dayloom {

Ref<PnParticipant> PnUIAttendeeTokenAttachmentCell::participant() const
{
    return as<PnParticipant>(representedObject());
}

ZebFreeBusyType PnUIAttendeeTokenAttachmentCell::freeBusyType() const
{
    const auto field = tokenField();
    const auto delegate = field ? as<PnUIAttendeesTokenFieldDelegate>(field->delegate()) : nullptr;
    const auto participant = this->participant();
    // With no field, suitable delegate or participant to ask, the type is the same as for a
    // calendar that has not answered.
    return delegate && participant ? delegate->freeBusyForAttendee(*participant) : ZebFreeBusyType::NoAnswerYet;
}

void PnUIAttendeeTokenAttachmentCell::setRepresentedObject(Ref<UxObject> object)
{
    const auto participant = as<PnParticipant>(object);
    // The flag is set before the base class takes the object, so isCompletedToken already fits the
    // new object if it is asked during that call.
    _attendeeHasAddress = participant && participant->URL();
    PnUITokenAttachmentCell::setRepresentedObject(std::move(object));
}

Ref<UxImage> PnUIAttendeeTokenAttachmentCell::imageForRepresentedObject() const
{
    const auto participant = this->participant();
    if (!participant)
        return nullptr;
    return PnUIParticipantDisplayState::displayImageForParticipant(
        *participant, _event(), freeBusyType(), isSelectedToken());
}

std::string PnUIAttendeeTokenAttachmentCell::stringForRepresentedObject() const
{
    const auto participant = this->participant();
    if (!participant)
        return {};
    return JvkAttendeeDescriptionGenerator::displayNameForParticipant(
        *participant, _event(), JvkAttendeeDescriptionOptions::IncludeRole);
}

bool PnUIAttendeeTokenAttachmentCell::shouldShowToken() const
{
    // The section can only hide a token further; it cannot show one that the base class hides.
    return PnUITokenAttachmentCell::shouldShowToken() && showsTokensOfItsSection();
}

Ref<PnEvent> PnUIAttendeeTokenAttachmentCell::_event() const
{
    const auto field = tokenField();
    const auto delegate = field ? as<PnUIAttendeesTokenFieldDelegate>(field->delegate()) : nullptr;
    return delegate ? delegate->event() : nullptr;
}

}
