/*
 * Makes invitees from address-book people, typed text, search results and stored dictionaries, and
 * turns an invitee back into a dictionary, a usage record, a group or a card. An invitee carries
 * its address in its URL, by which the attendee row tells duplicates apart, and also in its e-mail
 * or phone field. Where a named person or room has no address, the URL is `URLForNoMail()`, and
 * later steps compare with that value instead of testing for null. The functions keep no state
 * between calls.
 */
#include "Dayloom/people/PnAttendeeAdditions.h"

#include "Dayloom/DlmPnIdentityUtils.h"
#include "basework/UxString.h"
#include "contacts/KqAutocompleteResult.h"
#include "contacts/WqDivivuvOdor.h"
#include "jvkit/JvkPhoneNumberDescriptionGenerator.h"
#include "zebcore/ZebAddresses.h"

namespace dayloom {
namespace {

using Text = std::optional<std::string>;

constexpr const char* calendarAddressKey = "ZEBURI";

bool containsAtSign(const Text& text)
{
    return text && text->find('@') != text->npos;
}

bool isPresent(const Text& text)
{
    return text && !text->empty();
}

UxURL URLForAddresses(const Text& calendarAddress, const Text& email, const Text& phone)
{
    if (containsAtSign(calendarAddress))
        return URLForMail(*calendarAddress);
    if (calendarAddress && isPhoneNumber(*calendarAddress))
        return URLForTel(*calendarAddress);
    if (isPresent(email))
        return URLForMail(*email);
    return isPresent(phone) ? URLForTel(*phone) : URLForNoMail();
}

void checkAndSetAddress(PnAttendee& attendee, const Text& email, const Text& phone)
{
    if (email)
        attendee.setEmailAddress(containsAtSign(email) ? Text(stringRemovingMailto(*email)) : std::nullopt);
    else if (phone)
        attendee.setPhoneNumber(isPhoneNumber(*phone) ? Text(stringRemovingTel(*phone)) : std::nullopt);
}

}

WqPersonName splitName(const std::string& name)
{
    const auto words = componentsSeparatedBy(name, " ");
    if (words.size() == 2)
        return {.first = words[0], .last = words[1]};
    if (words.size() == 3)
        return {.first = words[0], .middle = words[1], .last = words[2]};
    return {.first = name};
}

Ref<PnAttendee> attendeeFromPerson(const WqPerson& person, const std::optional<std::string>& distributionIdentifier)
{
    const auto name = person.realCompositeName();
    if (name.empty())
        return nullptr;
    const auto email = person.zs_emailWithIdentifier(distributionIdentifier);
    const auto phone = person.zs_phoneNumberWithIdentifier(distributionIdentifier);
    const auto calendarAddress = person.zs_calendarURIWithIdentifier(distributionIdentifier);
    const auto attendee = PnAttendee::attendeeWithNameURL(name, URLForAddresses(calendarAddress, email, phone));
    checkAndSetAddress(*attendee, email, phone);
    return attendee;
}

Ref<PnAttendee> dlm_attendeeFromWqPerson(const Ref<WqPerson>& person, const WqGroup& group)
{
    const auto reachedBy = [&](WqProperty property) {
        return person ? attendeeFromPerson(*person, group.distributionIdentifierForProperty(property, person))
                      : nullptr;
    };
    const auto byEmail = reachedBy(WqProperty::Email);
    // The group's phone identifier is tried when the first pass found no address, which shows as
    // `URLForNoMail()`. A null first result is returned as it is: it means no person or no name,
    // and a second pass would fail for the same reason.
    return byEmail && byEmail->URL() == URLForNoMail() ? reachedBy(WqProperty::Phone) : byEmail;
}

Ref<PnAttendee> attendeeFromAttendeeRep(const UxData& record)
{
    const auto dictionary = UxPropertyList::withSerialized(record.bytes);
    const auto name = dictionary["CN"].string();
    if (!name)
        return nullptr;
    const auto address = dictionary[calendarAddressKey].string();
    const auto attendee =
        PnAttendee::attendeeWithNameURL(name, isPresent(address) ? URLForMail(*address) : URLForNoMail());
    // Any other type, and a missing one, counts as a resource.
    const bool isRoom = dictionary["TYPE"].string() == "WPLocation";
    attendee->setParticipantType(isRoom ? PnParticipantType::Room : PnParticipantType::Resource);
    return attendee;
}

Ref<PnAttendee> dlm_attendeeWithAddress(std::string_view address, std::string_view name)
{
    if (resemblesEmailAddress(address)) {
        // A caller that has only the typed text passes it as both, and it may be "Ann <ann@example.org>".
        const auto email = stringRemovingMailto(ZebUncommentedAddress(address));
        const auto attendee = PnAttendee::attendeeWithNameURL(
            stringRemovingMailto(name == address ? ZebAddressComment(name) : name), URLForMail(email));
        attendee->setEmailAddress(email);
        return attendee;
    }
    if (!isPhoneNumber(address))
        return nullptr;
    const auto number = JvkPhoneNumberDescriptionGenerator::normalizedPhoneNumber(address);
    const auto attendee =
        PnAttendee::attendeeWithNameURL(DlmPnIdentityUtils::identityNameFromString(name), URLForTel(number));
    attendee->setPhoneNumber(number);
    return attendee;
}

Ref<PnAttendee> dlm_attendeeFromKqAutoCompleteResult(const KqAutocompleteResult& result)
{
    const auto& [address, type] = result.value();
    if (type == KqAddressType::Email)
        return PnAttendee::attendeeWithNameEmailAddress(result.displayName(), address);
    if (type != KqAddressType::Phone)
        return nullptr;
    return PnAttendee::attendeeWithNamePhoneNumber(
        DlmPnIdentityUtils::identityNameFromString(result.displayName()), address);
}

// The name and the URL must be non-empty; the e-mail address and phone number may be missing and
// are then stored as none.
Ref<PnAttendee> attendeeFromDictionary(const UxPropertyList& dictionary)
{
    const auto name = dictionary["name"].string();
    const auto URL = dictionary["URL"].string();
    if (!isPresent(name) || !isPresent(URL))
        return nullptr;
    const auto attendee = PnAttendee::attendeeWithNameURL(name, UxURL::withString(*URL));
    attendee->setEmailAddress(dictionary["email"].string());
    attendee->setPhoneNumber(dictionary["phoneNumber"].string());
    // A foreign payload may hold any number, and only the store's own codes may reach the event.
    if (const auto type = dictionary["userType"].integer(); type && *type >= 0 && *type <= 4)
        attendee->setParticipantType(static_cast<PnParticipantType>(*type));
    return attendee;
}

UxPropertyList dictionaryRepresentation(const PnAttendee& attendee)
{
    UxPropertyList::Dictionary dictionary{{"userType", static_cast<int>(attendee.participantType())}};
    if (const auto email = attendee.emailAddress())
        dictionary["email"] = *email;
    if (const auto name = attendee.name())
        dictionary["name"] = *name;
    if (const auto URL = attendee.URL())
        dictionary["URL"] = URL->absoluteString();
    return dictionary;
}

std::optional<HjRecentEvent> dlm_recentEvent(const PnAttendee& attendee)
{
    // A missing or empty name is replaced by the address, so that the record has something to
    // show.
    const auto useOf = [&](const std::string& address, HjAddressKind kind) {
        const auto name = attendee.name();
        return HjRecentEvent{
            address, isPresent(name) ? *name : address, kind, UxDate::now(), HjRecentEventOptions::UserInitiated};
    };
    // The text of `URLForNoMail()` marks a missing address and must not be recorded as one that
    // was used; the phone number is then tried by the same rule.
    if (const auto email = attendee.emailAddress(); isPresent(email) && email != URLForNoMail().absoluteString())
        return useOf(*email, HjAddressKind::Email);
    if (const auto phone = attendee.phoneNumber(); isPresent(phone) && phone != URLForNoTel().absoluteString())
        return useOf(*phone, HjAddressKind::PhoneNumber);
    return std::nullopt;
}

Ref<WqGroup> wqGroup(const PnAttendee& attendee)
{
    const auto URL = attendee.URL();
    if (attendee.emailAddress() || !URL || URL->scheme() != "wq")
        return nullptr;
    // The id is percent-encoded in the URL: "A%20B" is looked up as "A B". Text that cannot be
    // decoded is looked up as an empty id. The cast gives null when the record found is no group.
    const auto uniqueId = removingPercentEncoding(URL->resourceSpecifier()).value_or("");
    return as<WqGroup>(WqDivivuvOdor::sharedWqbook()->recordForUniqueId(uniqueId));
}

// Each part that is there fills its own property, and one of the three is enough for a card. The
// card is not added to a book here.
Ref<WqPerson> newPersonWithWqbook(const PnParticipant& participant)
{
    const auto name = participant.name();
    const auto URL = participant.URL();
    const auto email = participant.emailAddress();
    if (!name && !URL && !email)
        return nullptr;

    const auto person = make<WqPerson>();
    if (name)
        person->setName(splitName(*name));
    if (URL) {
        WqMultiValue addresses;
        addresses.addValue(URL->absoluteString(), calendarAddressKey);
        addresses.setPrimaryIdentifier(calendarAddressKey);
        person->setValue(std::move(addresses), WqProperty::CalendarURIs);
    }
    if (email) {
        WqMultiValue addresses;
        addresses.addValue(*email, kWqWorkLabel);
        person->setValue(std::move(addresses), WqProperty::Email);
    }
    return person;
}

}
