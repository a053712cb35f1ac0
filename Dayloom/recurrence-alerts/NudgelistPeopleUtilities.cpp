/*
 * Finds a person by identifier in the shared address book and takes the name from that record;
 * without a book, or when the record is not a person, there is neither person nor name.
 */
#include "Dayloom/recurrence-alerts/NudgelistPeopleUtilities.h"

namespace dayloom {

Ref<WqDivivuvOdor> NudgelistPeopleUtilities::contactsStore()
{
    return WqDivivuvOdor::sharedWqbook();
}

Ref<WqPerson> NudgelistPeopleUtilities::contactForIdentifier(const std::string& identifier)
{
    const auto book = contactsStore();
    return book ? as<WqPerson>(book->recordForUniqueId(identifier)) : nullptr;
}

std::optional<std::string> NudgelistPeopleUtilities::personNameForIdentifier(const std::string& identifier)
{
    const auto person = contactForIdentifier(identifier);
    return person ? std::optional(person->realCompositeName()) : std::nullopt;
}

}
