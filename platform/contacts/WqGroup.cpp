/*
 * Keeps a group's members in order without repeats, and remembers by person and property which
 * value the group uses to reach them.
 */
#include "contacts/WqGroup.h"

#include <algorithm>

namespace dayloom {

void WqGroup::addMember(const Ref<WqPerson>& person)
{
    if (person && std::ranges::count(_members, person) == 0)
        _members.push_back(person);
}

std::optional<std::string> WqGroup::distributionIdentifierForProperty(
    WqProperty property, const Ref<WqPerson>& person) const
{
    // The property asked for comes first, then e-mail, then phone, so a group that names just a
    // phone number still answers a query for e-mail.
    for (const auto candidate : {property, WqProperty::Email, WqProperty::Phone}) {
        const auto entry = _distributionIdentifiers.find({person ? person->uniqueId() : "", candidate});
        if (entry != _distributionIdentifiers.end())
            return entry->second;
    }
    return std::nullopt;
}

void WqGroup::setDistributionIdentifier(std::string identifier, WqProperty property, const Ref<WqPerson>& person)
{
    _distributionIdentifiers[{person->uniqueId(), property}] = std::move(identifier);
}

}
