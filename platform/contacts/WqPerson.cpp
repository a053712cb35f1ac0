/*
 * Turns vCard text into `WqPerson` objects and back, and finds a person's values. Reading goes
 * from `peopleFromVCardData` through `personFromCard`, which passes the parsed card to a helper
 * for each sort of property; `vCardRepresentation` gathers the person's properties into a card
 * again. Both directions share one table of names for e-mail, phone and calendar values. Lookups
 * by value compare what `comparableAddress` leaves of each side and do not change the stored text.
 */
#include "contacts/WqPersonPrivate.h"

#include "basework/UxPhoneNumbers.h"
#include "basework/UxStringComparison.h"
#include "zebcore/ZebAddresses.h"
#include "zebcore/ZebStringAdditions.h"

#include <algorithm>

namespace dayloom {
namespace {

// Reading and writing both walk this table, so a property kind without a row here is neither read
// nor written. `_values` must also have a slot for it.
constexpr std::pair<WqProperty, const char*> cardPropertyNames[] = {
    {WqProperty::Email, "EMAIL"}, {WqProperty::Phone, "TEL"}, {WqProperty::CalendarURIs, "CALADRURI"}};

// Looks only at the first property of that name. With an N value of Doe;Jane, index 1 gives
// "Jane", and index 2 gives an empty string.
std::string componentOfProperty(const vcard::Card& card, std::string_view name, std::size_t index)
{
    const auto property = std::ranges::find(card, name, &vcard::Property::name);
    if (property == card.end() || index >= property->components.size())
        return {};
    return trimWhiteSpace(property->components[index]);
}

/// The first type that says more than that the address is an address.
std::string labelOf(const vcard::Property& property)
{
    const auto type =
        std::ranges::find_if(property.types, [](auto& type) { return type != "internet" && type != "voice"; });
    return type == property.types.end() ? "" : *type;
}

/// Home or work where the card says so, else the first type that is more than a way of delivery.
std::string addressLabelOf(const vcard::Property& property)
{
    // The order of this list decides, not the order on the card: the types `work`, `home` give
    // "home".
    for (const char* label : {kWqHomeLabel, kWqWorkLabel}) {
        if (std::ranges::find(property.types, label) != property.types.end())
            return label;
    }
    const auto type = std::ranges::find_if(property.types,
        [](auto& type) { return type != "postal" && type != "parcel" && type != "dom" && type != "intl"; });
    return type == property.types.end() ? "" : *type;
}

/// The parts of an ADR value are post box, extended address, street, town, region, postal code and country.
std::vector<WqLabelledAddress> addressesFromCard(const vcard::Card& card)
{
    std::vector<WqLabelledAddress> addresses;
    for (const auto& property : card) {
        if (property.name != "ADR")
            continue;
        auto part = [&](std::size_t index) {
            return index < property.components.size() ? trimWhiteSpace(property.components[index]) : std::string();
        };
        std::vector<std::string> streetLines;
        // `WqAddress` has one street field, so these three parts become its lines: "Box 7", "" and
        // "1 Main St" give two lines. `addressProperty` later writes the whole text as the street
        // part.
        for (const auto index : {0u, 1u, 2u}) {
            if (auto text = part(index); !text.empty())
                streetLines.push_back(std::move(text));
        }
        WqAddress address{.street = joined(streetLines, "\n"),
            .city = part(3),
            .state = part(4),
            .postalCode = part(5),
            .country = part(6)};
        if (address != WqAddress())
            addresses.push_back({addressLabelOf(property), std::move(address)});
    }
    return addresses;
}

vcard::Property addressProperty(const WqLabelledAddress& address)
{
    const auto& value = address.value;
    return {"ADR", {"", "", value.street, value.city, value.state, value.postalCode, value.country},
        address.label.empty() ? std::vector<std::string>() : std::vector{address.label}};
}

WqMultiValue multiValueFromCard(const vcard::Card& card, WqProperty kind, std::string_view name)
{
    WqMultiValue result;
    for (const auto& property : card) {
        if (property.name != name)
            continue;
        auto value = stringByTrimmingWhitespaceAndRemovingNewlines(property.text());
        // Calendar addresses are URIs and keep their scheme; e-mail addresses and phone numbers
        // are stored without it. The test for an empty value has to follow, as the stripping may
        // leave nothing.
        if (kind != WqProperty::CalendarURIs)
            value = stringRemovingTel(stringRemovingMailto(value));
        if (value.empty())
            continue;
        auto identifier = result.addValue(std::move(value), labelOf(property));
        // The first preferred value becomes the primary one, and later preferred ones do not
        // replace it. A value skipped above as empty cannot take the place.
        if (property.isPreferred && result.primaryIdentifier().empty())
            result.setPrimaryIdentifier(std::move(identifier));
    }
    return result;
}

}

std::string textOfProperty(const vcard::Card& card, std::string_view name)
{
    const auto property = std::ranges::find(card, name, &vcard::Property::name);
    return property == card.end() ? "" : property->text();
}

bool isGroupCard(const vcard::Card& card)
{
    return lowercased(textOfProperty(card, "KIND")) == "group";
}

std::string uniqueIdFromUID(std::string_view uid)
{
    constexpr std::string_view prefix = "urn:uuid:";
    // The prefix is compared in lower case but cut from the original text, so "URN:UUID:Ab-1"
    // gives "Ab-1" with its case kept.
    return std::string(lowercased(uid).starts_with(prefix) ? uid.substr(prefix.size()) : uid);
}

Ref<WqPerson> personFromCard(const vcard::Card& card, const std::string& fallbackId)
{
    const auto uniqueId = uniqueIdFromUID(textOfProperty(card, "UID"));
    // `fallbackId` is used as it stands, without the removal of a prefix; if it is empty too,
    // `WqRecord::init` makes an identifier.
    const auto person = make<WqPerson>(uniqueId.empty() ? fallbackId : uniqueId);
    person->setName({.first = componentOfProperty(card, "N", 1),
        .middle = componentOfProperty(card, "N", 2),
        .last = componentOfProperty(card, "N", 0),
        .formatted = textOfProperty(card, "FN"),
        .organization = componentOfProperty(card, "ORG", 0)});
    for (const auto& [property, name] : cardPropertyNames)
        person->setValue(multiValueFromCard(card, property, name), property);
    person->setNickname(textOfProperty(card, "NICKNAME"));
    person->setJobTitle(textOfProperty(card, "TITLE"));
    person->setIsCompany(lowercased(textOfProperty(card, "KIND")) == "org");
    person->setAddresses(addressesFromCard(card));
    return person;
}

std::string comparableAddress(std::string_view value, WqProperty property)
{
    if (property == WqProperty::Phone)
        return UxPhoneNumbers::normalized(stringRemovingTel(value));
    // A calendar address is stored with its `mailto:` but compared without it, so the bare address
    // finds it too, whatever the case of its letters.
    return folded(stringRemovingMailto(value), UxCompareOptions::CaseInsensitive);
}

std::vector<Ref<WqPerson>> WqPerson::peopleFromVCardData(std::string_view data)
{
    std::vector<Ref<WqPerson>> people;
    for (const auto& card : vcard::parse(data)) {
        // No fallback identifier is passed, so a card without a UID gets a new identifier each
        // time the same data is read.
        if (!card.empty() && !isGroupCard(card))
            people.push_back(personFromCard(card));
    }
    return people;
}

std::string WqPerson::vCardRepresentation() const
{
    // These three are written even when empty, the others only when filled. FN takes the composite
    // name: a person with just the first name Jane and the last name Doe is written with FN "Jane
    // Doe", and reading that card back fills `formatted`.
    vcard::Card card = {
        {"UID", {uniqueId()}}, {"FN", {realCompositeName()}}, {"N", {_name.last, _name.first, _name.middle, "", ""}}};
    if (!_name.organization.empty())
        card.push_back({"ORG", {_name.organization}});
    if (_isCompany)
        card.push_back({"KIND", {"org"}});
    if (!_nickname.empty())
        card.push_back({"NICKNAME", {_nickname}});
    if (!_jobTitle.empty())
        card.push_back({"TITLE", {_jobTitle}});
    std::ranges::transform(_addresses, std::back_inserter(card), addressProperty);
    for (const auto& [property, name] : cardPropertyNames) {
        const auto& values = valueForProperty(property);
        for (const auto& [identifier, label, value] : values.entries()) {
            // The last field marks the primary value as preferred, which is how
            // `multiValueFromCard` finds it again. The identifier itself is not written.
            card.push_back({name, {value}, label.empty() ? std::vector<std::string>() : std::vector{label},
                identifier == values.primaryIdentifier()});
        }
    }
    return vcard::serialized(card);
}

std::string WqPerson::realCompositeName() const
{
    std::vector parts = {_name.first, _name.middle, _name.last};
    std::erase(parts, "");
    const auto text = !_name.formatted.empty() ? _name.formatted
        : parts.empty()                        ? _name.organization
                                               : joined(parts, " ");
    return stringByTrimmingWhitespaceAndRemovingNewlines(text);
}

const WqMultiValue& WqPerson::valueForProperty(WqProperty property) const
{
    // The enumerator's value is the position in `_values`: Email 0, Phone 1, CalendarURIs 2. The
    // index is not checked, so the enumeration and the array size must change together.
    return _values[static_cast<std::size_t>(property)];
}

void WqPerson::setValue(WqMultiValue value, WqProperty property)
{
    _values[static_cast<std::size_t>(property)] = std::move(value);
}

std::optional<std::string> WqPerson::identifierOfValue(std::string_view value, WqProperty property) const
{
    const auto wanted = comparableAddress(value, property);
    for (const auto& entry : valueForProperty(property).entries()) {
        // If several entries compare equal, the identifier of the first is given.
        if (comparableAddress(entry.value, property) == wanted)
            return entry.identifier;
    }
    return std::nullopt;
}

std::optional<std::string> WqPerson::zs_emailWithIdentifier(const std::optional<std::string>& identifier) const
{
    return valueForProperty(WqProperty::Email).valueForIdentifier(identifier);
}

std::optional<std::string> WqPerson::zs_phoneNumberWithIdentifier(const std::optional<std::string>& identifier) const
{
    return valueForProperty(WqProperty::Phone).valueForIdentifier(identifier);
}

std::optional<std::string> WqPerson::zs_calendarURIWithIdentifier(const std::optional<std::string>& identifier) const
{
    return valueForProperty(WqProperty::CalendarURIs).valueForIdentifier(identifier);
}

}
