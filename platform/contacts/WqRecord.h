#pragma once

#include "basework/UxObject.h"

namespace dayloom {

/// Dragged people and groups: arrays of their unique identifiers.
inline constexpr std::string_view WqPeopleUIDsPboardType = "WqPeopleUIDsPboardType";
inline constexpr std::string_view WqGroupsUIDsPboardType = "WqGroupsUIDsPboardType";
/// Dragged people: a dictionary whose keys are their unique identifiers.
inline constexpr std::string_view WqPeopleDictPboardType = "WqPeopleDictPboardType";

/// A person or a group. Once it is in an address book it is only read, and then any thread may do so.
class WqRecord : public UxObject {
public:
    /// Without an identifier the record gets a new one.
    void init(std::string uniqueId = {});

    const std::string& uniqueId() const { return _uniqueId; }

private:
    std::string _uniqueId;
};

}
