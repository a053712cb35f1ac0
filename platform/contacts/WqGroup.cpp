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
    const auto entry = _distributionIdentifiers.find({person ? person->uniqueId() : "", property});
    return entry == _distributionIdentifiers.end() ? std::nullopt : std::optional(entry->second);
}

void WqGroup::setDistributionIdentifier(std::string identifier, WqProperty property, const Ref<WqPerson>& person)
{
    _distributionIdentifiers[{person->uniqueId(), property}] = std::move(identifier);
}

}
