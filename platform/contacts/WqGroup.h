#pragma once

#include "contacts/WqPerson.h"

#include <map>

namespace dayloom {

/// A named list of people.
class WqGroup : public WqRecord {
public:
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    const std::vector<Ref<WqPerson>>& members() const { return _members; }
    /// Someone who is a member already keeps their place.
    void addMember(const Ref<WqPerson>& person);

    /// The value by which the group reaches the member: one of this property, else one of another that the group names
    /// instead. None when it leaves the choice to the person.
    std::optional<std::string> distributionIdentifierForProperty(
        WqProperty property, const Ref<WqPerson>& person) const;
    void setDistributionIdentifier(std::string identifier, WqProperty property, const Ref<WqPerson>& person);

private:
    std::string _name;
    std::vector<Ref<WqPerson>> _members;
    std::map<std::pair<std::string, WqProperty>, std::string> _distributionIdentifiers;
};

}
