/*
 * Turns address-book people, pasted dictionaries and typed text into sharees, and sharees into
 * display text, dictionaries and cards. Typed text goes through `shareeForString`: it asks
 * `shareePersonForString` for a card, builds the sharee with `shareeFromPerson` if there is one,
 * and otherwise has the text itself read as an identity. Nothing is kept between calls.
 */
#include "Dayloom/people/PnShareeAdditions.h"

#include "Dayloom/DlmPnIdentityUtils.h"
#include "Dayloom/people/PnAttendeeAdditions.h"
#include "basework/UxStringComparison.h"
#include "contacts/WqBookAccess.h"
#include "contacts/WqDivivuvOdor.h"
#include "jvkit/JvkPhoneNumberDescriptionGenerator.h"
#include "zebcore/ZebAddresses.h"

namespace dayloom {
namespace {

bool isPresent(const std::optional<std::string>& text)
{
    return text && !text->empty();
}

}

// A calendar address that reads as mail or as a phone number stands alone: the person's own e-mail
// address and phone number are then not consulted. They are read when that address is missing or
// of another kind.
Ref<PnSharee> shareeFromPerson(const WqPerson& person, const std::optional<std::string>& distributionIdentifier)
{
    const auto name = person.realCompositeName();
    if (name.empty())
        return nullptr;
    std::optional<std::string> email;
    std::optional<std::string> phone;
    const auto uri = person.zs_calendarURIWithIdentifier(distributionIdentifier);
    if (uri && uri->find('@') != std::string::npos) {
        email = uri;
    } else if (uri && isPhoneNumber(*uri)) {
        phone = uri;
    } else {
        email = person.zs_emailWithIdentifier(distributionIdentifier);
        phone = person.zs_phoneNumberWithIdentifier(distributionIdentifier);
        if (!email && !phone)
            return nullptr;
    }
    // An e-mail address without "@" does not end the search: with "ann" and a valid phone number,
    // the sharee is made from the number.
    if (email && email->find('@') != std::string::npos) {
        if (const auto address = stringRemovingMailto(*email); !address.empty())
            return PnSharee::shareeWithNameEmailAddress(name, address);
    }
    if (!phone || !isPhoneNumber(*phone))
        return nullptr;
    return PnSharee::shareeWithNamePhoneNumber(name, stringRemovingTel(*phone));
}

Ref<PnSharee> shareeFromDictionary(const UxPropertyList& dictionary)
{
    if (!dictionary)
        return nullptr;
    // Another program may put anything under these keys: only what reads as an address is taken.
    const auto mailAddress = [](const std::optional<std::string>& text) -> std::optional<std::string> {
        if (!isPresent(text) || !resemblesEmailAddress(*text))
            return std::nullopt;
        return stringRemovingMailto(ZebUncommentedAddress(*text));
    };
    const auto phoneNumber = [](const std::optional<std::string>& text) -> std::optional<std::string> {
        if (!isPresent(text) || !isPhoneNumber(*text))
            return std::nullopt;
        return stringRemovingTel(*text);
    };
    auto email = mailAddress(dictionary["email"].string());
    auto phone = phoneNumber(dictionary["phoneNumber"].string());
    const auto URL = dictionary["URL"].string().value_or("");
    // The URL fills in what the other keys left out, and an address under its own key wins over
    // it. With just "tel:+15550100" as URL, the sharee gets the phone number "+15550100"; with an
    // e-mail address besides, it gets both.
    if (!isPresent(email)) {
        if (hasMailto(URL) || resemblesEmailAddress(URL))
            email = mailAddress(URL);
        else if (!isPresent(phone) && hasTel(URL))
            phone = phoneNumber(URL);
    } else if (!isPresent(phone) && hasTel(URL)) {
        phone = phoneNumber(URL);
    }
    if (!isPresent(email) && !isPresent(phone))
        return nullptr;
    // Made through the e-mail factory even when there is just a phone number, because a sharee can
    // hold both; the e-mail address is then none.
    const auto sharee =
        PnSharee::shareeWithNameEmailAddress(dictionary["name"].string(), isPresent(email) ? email : std::nullopt);
    if (isPresent(phone))
        sharee->setPhoneNumber(phone);
    return sharee;
}

Ref<WqPerson> shareePersonForString(std::string_view text, const Ref<WqDivivuvOdor>& book)
{
    const auto trimmed = trimWhiteSpace(text);
    if (trimmed.empty())
        return nullptr;
    // The shared book stays closed while the user denies access to it.
    const auto wqbook = book ? book : sharedWqbookIfAllowed();
    if (!wqbook)
        return nullptr;
    // The later lookup overwrites the earlier, so a card found by calendar address takes
    // precedence over one found by e-mail address, and among several cards the last counts.
    Ref<WqPerson> match;
    for (const auto property : {WqProperty::Email, WqProperty::CalendarURIs}) {
        if (const auto people = wqbook->peopleWithValue(trimmed, property); !people.empty())
            match = people.back();
    }
    if (match)
        return match;
    using enum UxCompareOptions;
    // Reached when no address matched, this goes through the people of the book in order: "renee
    // lee" finds "Renée Lee".
    for (const auto& person : wqbook->people()) {
        if (isEqualToString(person->realCompositeName(), trimmed, CaseInsensitive | DiacriticInsensitive))
            return person;
    }
    return nullptr;
}

Ref<PnSharee> shareeForString(std::string_view text, const Ref<WqDivivuvOdor>& book)
{
    const auto trimmed = trimWhiteSpace(text);
    if (trimmed.empty())
        return nullptr;
    // A card that matches settles the result: if it has no usable address, the answer is null and
    // the text is not tried as an address.
    if (const auto person = shareePersonForString(trimmed, book))
        return shareeFromPerson(*person);
    return as<PnSharee>(DlmPnIdentityUtils::identityFromWqString(trimmed, DlmIdentityKind::Sharee));
}

// A missing name is passed on as none, not replaced by the address. A "tel:" prefix is taken off
// before the number is normalized.
Ref<PnSharee> dlm_shareeWithAddress(std::string_view address, const std::optional<std::string>& name)
{
    if (resemblesEmailAddress(address)) {
        const auto bareName = name ? std::optional(stringRemovingMailto(*name)) : std::nullopt;
        return PnSharee::shareeWithNameEmailAddress(bareName, stringRemovingMailto(address));
    }
    if (!isPhoneNumber(address))
        return nullptr;
    const auto shownName = name ? std::optional(DlmPnIdentityUtils::identityNameFromString(*name)) : std::nullopt;
    return PnSharee::shareeWithNamePhoneNumber(
        shownName, JvkPhoneNumberDescriptionGenerator::normalizedPhoneNumber(stringRemovingTel(address)));
}

std::optional<std::string> displayString(const PnSharee& sharee)
{
    const auto name = sharee.name();
    const auto email = sharee.emailAddress();
    if (isPresent(name))
        return isPresent(email) ? *name + " <" + *email + ">" : *name;
    return isPresent(email) ? email : std::nullopt;
}

UxPropertyList dictionaryRepresentation(const PnSharee& sharee)
{
    UxPropertyList::Dictionary dictionary;
    if (const auto email = sharee.emailAddress())
        dictionary["email"] = *email;
    if (const auto name = sharee.name())
        dictionary["name"] = *name;
    return dictionary;
}

Ref<WqPerson> newPersonWithWqbook(const PnSharee& sharee)
{
    const auto name = sharee.name();
    const auto email = sharee.emailAddress();
    // Empty text counts as missing, and a sharee known just by its phone number gets no card.
    if (!isPresent(name) && !isPresent(email))
        return nullptr;
    const auto person = make<WqPerson>();
    if (isPresent(name))
        person->setName(splitName(*name));
    if (isPresent(email)) {
        WqMultiValue addresses;
        addresses.addValue(*email, kWqWorkLabel);
        person->setValue(std::move(addresses), WqProperty::Email);
    }
    return person;
}

}
