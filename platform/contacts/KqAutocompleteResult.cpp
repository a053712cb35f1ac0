/*
 * Fills in completion results, compares them and writes one as text for a field.
 */
#include "contacts/KqAutocompleteResult.h"

#include "contacts/MzEmailAddress.h"

namespace dayloom {

void KqAutocompleteResult::init(
    std::string displayName, KqAutocompleteResultValue value, KqAutocompleteResultType type, std::string identifier)
{
    _displayName = std::move(displayName);
    _value = std::move(value);
    _type = type;
    _identifier = std::move(identifier);
}

void KqAutocompleteResult::init(std::string displayName, std::vector<Ref<KqAutocompleteResult>> members)
{
    // The value stays empty, which is how stringForResult comes to write a group as its name
    // alone.
    init(std::move(displayName), {}, KqAutocompleteResultType::Group);
    _members = std::move(members);
}

bool KqAutocompleteResult::isEqual(const Ref<KqAutocompleteResult>& other) const
{
    return other && isEqualToResult(*other);
}

bool KqAutocompleteResult::isEqualToResult(const UxObject& other) const
{
    const auto* result = dynamic_cast<const KqAutocompleteResult*>(&other);
    // Identifier and members are not compared, so two groups of the same name are equal whoever is
    // in them.
    return result && _displayName == result->_displayName && _value == result->_value && _type == result->_type;
}

std::string KqAutocompleteResultFormatter::stringForResult(const KqAutocompleteResult& result) const
{
    const auto& address = result.value().address;
    // Without includesAddress a result that has no name still falls through to its address, so
    // that the text is not empty.
    if (address.empty() || (!includesAddress && !result.displayName().empty()))
        return result.displayName();
    return MzEmailAddressGenerator::formattedAddressWithName(result.displayName(), address, MzQuoting::Never);
}

}
