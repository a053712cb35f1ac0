/*
 * Gives typed access to what an event records about its people, and decides when two entries mean
 * the same person. Getters and setters go straight to the fields of the object's record, so an
 * edit here is seen by the comparison with the committed state and by the change summary.
 * Organizers and attendees share this code and differ in their kind, which settles whether they
 * get a uid.
 */
#include "basework/UxString.h"
#include "pendra/PnObjectPrivate.h"
#include "zebstore/ZebManagedAttendee.h"

namespace dayloom {

using namespace pendra;

namespace {

// A missing address matches nothing, not even another missing one, so two people without a phone
// number are not taken for the same. Case is ignored: "ROOM-A" equals "room-a".
bool areSameAddress(const std::optional<std::string>& a, const std::optional<std::string>& b)
{
    return a && b && lowercased(*a) == lowercased(*b);
}

}

// `Unknown` has no counterpart in the protocol and gives none, so callers must be ready for an
// empty result.
std::optional<std::string> PnParticipant::protocolParticipantStatusFromPnParticipantStatus(PnParticipantStatus status)
{
    switch (status) {
    case PnParticipantStatus::Pending: return std::string(ZebManagedAttendeeStatusNeedsAction);
    case PnParticipantStatus::Accepted: return std::string(ZebManagedAttendeeStatusAccepted);
    case PnParticipantStatus::Declined: return std::string(ZebManagedAttendeeStatusDeclined);
    case PnParticipantStatus::Tentative: return std::string(ZebManagedAttendeeStatusTentative);
    case PnParticipantStatus::Delegated: return std::string(ZebManagedAttendeeStatusDelegated);
    case PnParticipantStatus::Unknown: break;
    }
    return std::nullopt;
}

PnParticipantType PnParticipant::participantType() const
{
    return get(*this, field::participantType);
}

void PnParticipant::setParticipantType(PnParticipantType type)
{
    set(*this, field::participantType, type);
}

PnParticipantRole PnParticipant::participantRole() const
{
    return get(*this, field::role);
}

void PnParticipant::setParticipantRole(PnParticipantRole role)
{
    set(*this, field::role, role);
}

PnParticipantStatus PnParticipant::participantStatus() const
{
    return get(*this, field::reply);
}

// On the user's own attendee, a change of this field is what the summary reports as
// `PnChangedParticipationStatus`.
void PnParticipant::setParticipantStatus(PnParticipantStatus status)
{
    set(*this, field::reply, status);
}

PnParticipantScheduleStatus PnParticipant::participantScheduleStatus() const
{
    return get(*this, field::scheduleStatus);
}

void PnParticipant::setParticipantScheduleStatus(PnParticipantScheduleStatus status)
{
    set(*this, field::scheduleStatus, status);
}

std::optional<std::string> PnParticipant::comment() const
{
    return get(*this, field::comment);
}

void PnParticipant::setComment(const std::optional<std::string>& comment)
{
    set(*this, field::comment, noneIfEmpty(comment));
}

// Unlike `isEqual`, this asks about the person and not the stored entry, so an organizer can match
// an attendee.
bool PnParticipant::isEqualToParticipant(const Ref<PnParticipant>& other) const
{
    if (!other)
        return false;
    // Names count only when neither side has an address; two entries with neither name nor address
    // are then equal. If just one side has an address, a shared name is not enough.
    if (!addressOf(*this) && !addressOf(*other))
        return name() == other->name();
    // One match suffices: the same phone number makes two entries equal although their e-mail
    // addresses differ.
    return areSameAddress(addressOf(*this), addressOf(*other)) || areSameAddress(emailAddress(), other->emailAddress())
        || areSameAddress(phoneNumber(), other->phoneNumber());
}

// This kind gets no uid, so `isEqual` compares organizers by their whole record.
PnOrganizer::PnOrganizer()
    : PnParticipant(PnKind::Organizer)
{
}

Ref<PnOrganizer> PnOrganizer::organizerWithName(const std::optional<std::string>& name, const std::optional<UxURL>& url)
{
    return makeIdentity<PnOrganizer>(name, &PnIdentity::setURL, url);
}

PnAttendee::PnAttendee()
    : PnParticipant(PnKind::Attendee)
{
}

// The three factories differ only in the setter they pass, which decides the form in which the
// address is given.
Ref<PnAttendee> PnAttendee::attendeeWithNameURL(const std::optional<std::string>& name, const std::optional<UxURL>& url)
{
    return makeIdentity<PnAttendee>(name, &PnIdentity::setURL, url);
}

Ref<PnAttendee> PnAttendee::attendeeWithNameEmailAddress(
    const std::optional<std::string>& name, const std::optional<std::string>& address)
{
    return makeIdentity<PnAttendee>(name, &PnIdentity::setEmailAddress, address);
}

Ref<PnAttendee> PnAttendee::attendeeWithNamePhoneNumber(
    const std::optional<std::string>& name, const std::optional<std::string>& number)
{
    return makeIdentity<PnAttendee>(name, &PnIdentity::setPhoneNumber, number);
}

bool PnAttendee::scheduleForceSend() const
{
    return get(*this, field::forceSend);
}

void PnAttendee::setScheduleForceSend(bool forceSend)
{
    set(*this, field::forceSend, forceSend);
}

std::optional<UxDate> PnAttendee::proposedStartDate() const
{
    return get(*this, field::proposedStart);
}

void PnAttendee::setProposedStartDate(std::optional<UxDate> date)
{
    set(*this, field::proposedStart, date);
}

std::optional<UxDate> PnAttendee::proposedEndDate() const
{
    return get(*this, field::proposedEnd);
}

// Start and end are stored independently, and nothing here checks their order. Changing either one
// is enough for the summary to report an alternate time proposal.
void PnAttendee::setProposedEndDate(std::optional<UxDate> date)
{
    set(*this, field::proposedEnd, date);
}

}
