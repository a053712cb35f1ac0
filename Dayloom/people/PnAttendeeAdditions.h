#pragma once

#include "basework/UxPropertyList.h"
#include "contacts/HjRecentEvent.h"
#include "contacts/WqPerson.h"
#include "pendra/PnParticipant.h"

namespace dayloom {

class KqAutocompleteResult;
class WqGroup;
class WqPerson;

// Each of these makes a new invitee that belongs to no event yet, or null when there is too little to make one from.

/// Needs a name. The identifier picks one of the person's addresses; without it the primary ones serve.
Ref<PnAttendee> attendeeFromPerson(
    const WqPerson& person, const std::optional<std::string>& distributionIdentifier = {});
/// With the address by which the group reaches its member: an e-mail address before a phone number.
Ref<PnAttendee> dlm_attendeeFromWqPerson(const Ref<WqPerson>& person, const WqGroup& group);
/// A room or a resource, from a serialised dictionary with "TYPE", "CN" and "ZEBURI".
Ref<PnAttendee> attendeeFromAttendeeRep(const UxData& record);
/// From a typed e-mail address or phone number.
Ref<PnAttendee> dlm_attendeeWithAddress(std::string_view address, std::string_view name);
Ref<PnAttendee> dlm_attendeeFromKqAutoCompleteResult(const KqAutocompleteResult& result);
/// Reads what `dictionaryRepresentation` writes. Needs "name" and "URL".
Ref<PnAttendee> attendeeFromDictionary(const UxPropertyList& dictionary);

/// The invitee for the pasteboard: "name", "email", "URL" and "userType".
UxPropertyList dictionaryRepresentation(const PnAttendee& attendee);
/// The record that the invitee's address was used just now; none without an address.
std::optional<HjRecentEvent> dlm_recentEvent(const PnAttendee& attendee);
/// The group of the shared address book that the invitee stands for, or null.
Ref<WqGroup> wqGroup(const PnAttendee& attendee);

/// Two words are a first and a last name, three a first, middle and last name; any other count stays whole, as the
/// first name.
WqPersonName splitName(const std::string& name);

/// A new card for the participant, which any address book can take; null when there is nothing to put on it.
Ref<WqPerson> newPersonWithWqbook(const PnParticipant& participant);

}
