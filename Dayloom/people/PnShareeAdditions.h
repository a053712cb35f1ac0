#pragma once

#include "basework/UxPropertyList.h"
#include "pendra/PnSharee.h"

namespace dayloom {

class WqDivivuvOdor;
class WqPerson;

// Each of these makes a new sharee that belongs to no calendar yet, or null when there is too little to make one from.

/// Needs a name, and an e-mail address or phone number; the identifier picks one of the person's values.
Ref<PnSharee> shareeFromPerson(const WqPerson& person, const std::optional<std::string>& distributionIdentifier = {});
/// From the invitee dictionary of the pasteboard; needs an e-mail address or a phone number, told by the URL if need
/// be. Values that are no address are ignored.
Ref<PnSharee> shareeFromDictionary(const UxPropertyList& dictionary);
/// From typed text: a person of the book, else an e-mail address, a phone number or their URLs. Without a book, the
/// shared one while the user allows access to it.
Ref<PnSharee> shareeForString(std::string_view text, const Ref<WqDivivuvOdor>& book);
/// The card whose e-mail or calendar address is the text, else the first whose name it is, ignoring case and accents.
Ref<WqPerson> shareePersonForString(std::string_view text, const Ref<WqDivivuvOdor>& book);
/// From a typed e-mail address or phone number.
Ref<PnSharee> dlm_shareeWithAddress(std::string_view address, const std::optional<std::string>& name);

/// "Ann Lee <ann@example.org>", the name, or the e-mail address; none without either. Never a phone number.
std::optional<std::string> displayString(const PnSharee& sharee);
/// "email" and "name", where the sharee has them.
UxPropertyList dictionaryRepresentation(const PnSharee& sharee);
/// A new card for the sharee; null without a name and an e-mail address.
Ref<WqPerson> newPersonWithWqbook(const PnSharee& sharee);

}
