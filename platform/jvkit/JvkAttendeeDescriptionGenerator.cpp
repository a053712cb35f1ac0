/*
 * Chooses the text that stands for an attendee: a real name, else one from the address book, else
 * the e-mail address, the phone number or a general word. The role, when asked for, is wrapped
 * around that text.
 */
#include "jvkit/JvkAttendeeDescriptionGenerator.h"

#include "basework/UxFormat.h"
#include "contacts/WqDivivuvOdor.h"
#include "jvkit/JvkPhoneNumberDescriptionGenerator.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "zebcore/ZebAddresses.h"
#include "zebcore/ZebStringAdditions.h"

namespace dayloom {
namespace {

std::optional<std::string> nameInAddressBook(const std::optional<std::string>& address, WqProperty property)
{
    if (!address)
        return std::nullopt;
    // People without a name to show are passed over, so a later match can still supply one.
    for (const auto& person : WqDivivuvOdor::sharedWqbook()->peopleWithValue(*address, property)) {
        if (auto name = person->realCompositeName(); !name.empty())
            return name;
    }
    return std::nullopt;
}

}

std::string JvkAttendeeDescriptionGenerator::displayNameForIdentity(const PnIdentity& identity)
{
    const auto name = stringByTrimmingWhitespaceAndRemovingNewlines(identity.name().value_or(""));
    // A name that is really an address or a number does not count yet, so the address book is
    // tried first.
    if (!name.empty() && !resemblesEmailAddress(name) && !isPhoneNumber(name))
        return name;

    const auto email = identity.emailAddress();
    const auto phone = identity.phoneNumber();
    if (const auto known = nameInAddressBook(email, WqProperty::Email))
        return *known;
    if (const auto known = nameInAddressBook(phone, WqProperty::Phone))
        return *known;
    if (email)
        return stringByTrimmingWhitespaceAndRemovingNewlines(*email);
    // A name that gets this far looks like an address or a number, and it is used only when the
    // identity has no phone number.
    if (phone || !name.empty())
        return JvkPhoneNumberDescriptionGenerator::formattedStringForPhoneNumber(phone.value_or(name));
    return localizedString("Unknown attendee", "Unknown");
}

std::string JvkAttendeeDescriptionGenerator::displayNameForParticipant(
    const PnParticipant& participant, const Ref<PnEvent>& event, JvkAttendeeDescriptionOptions options)
{
    const auto name = displayNameForIdentity(participant);
    if (options != JvkAttendeeDescriptionOptions::IncludeRole)
        return name;
    // Tested before the role, so an organizer whose role is optional is shown as the organizer.
    if (event && participant.isEqualToParticipant(event->organizer()))
        return stringWithFormat(localizedString("%@ (organizer)"), name);
    if (participant.participantRole() == PnParticipantRole::Optional)
        return stringWithFormat(localizedString("%@ (optional)"), name);
    return name;
}

}
