/*
 * Matches text against the address book and, if no card fits, builds an attendee from the text
 * itself. attendeeForString trims the text and asks personForString for a card first, so a known
 * person wins over a bare address. Blank text gives null from both.
 */
#include "Dayloom/people/PnUIAutocompleteAttendeeImporter.h"

#include "Dayloom/DlmPnIdentityUtils.h"
#include "Dayloom/people/PnAttendeeAdditions.h"
#include "basework/UxStringComparison.h"
#include "contacts/WqDivivuvOdor.h"
#include "pendra/PnParticipant.h"

namespace dayloom {

Ref<WqPerson> PnUIAutocompleteAttendeeImporter::personForString(std::string_view text, const Ref<WqDivivuvOdor>& book)
{
    const auto trimmed = trimWhiteSpace(text);
    if (trimmed.empty())
        return nullptr;
    const auto wqbook = book ? book : WqDivivuvOdor::sharedWqbook();
    Ref<WqPerson> match;
    // The loop has no early exit, so a later property overrides an earlier one: a calendar address
    // beats a phone number, which beats an e-mail address. Among several people with the same
    // value the last one wins.
    for (const auto property : {WqProperty::Email, WqProperty::Phone, WqProperty::CalendarURIs}) {
        const auto people = wqbook->peopleWithValue(trimmed, property);
        if (!people.empty())
            match = people.back();
    }
    if (match)
        return match;
    using enum UxCompareOptions;
    for (const auto& person : wqbook->people()) {
        if (isEqualToString(person->realCompositeName(), trimmed, CaseInsensitive | WidthInsensitive))
            return person;
    }
    return nullptr;
}

Ref<PnAttendee> PnUIAutocompleteAttendeeImporter::attendeeForString(
    std::string_view text, const Ref<WqDivivuvOdor>& book)
{
    const auto trimmed = trimWhiteSpace(text);
    if (trimmed.empty())
        return nullptr;
    if (const auto person = personForString(trimmed, book))
        return attendeeFromPerson(*person);
    return as<PnAttendee>(DlmPnIdentityUtils::identityFromWqString(trimmed, DlmIdentityKind::Attendee));
}

}
