#pragma once

#include "contacts/WqDivivuvOdor.h"
#include "contacts/WqPerson.h"

namespace dayloom {

/// The contacts behind person alerts.
class NudgelistPeopleUtilities {
public:
    NudgelistPeopleUtilities() = delete;

    /// The address book that person alerts name their contacts in.
    static Ref<WqDivivuvOdor> contactsStore();
    /// Null when the book has no such person.
    static Ref<WqPerson> contactForIdentifier(const std::string& identifier);
    /// The person's name as the book shows it; none without the person.
    static std::optional<std::string> personNameForIdentifier(const std::string& identifier);
};

}
