/*
 * Chooses the texts that stand for an identity, and builds an identity from text. An e-mail
 * address goes before a phone number throughout, and a name or an address fills in for the other
 * where one is missing. The functions keep no state and work only on their arguments.
 */
#include "Dayloom/DlmPnIdentityUtils.h"

#include "basework/UxFormat.h"
#include "contacts/MzEmailAddress.h"
#include "contacts/WqPerson.h"
#include "jvkit/JvkPhoneNumberDescriptionGenerator.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSharee.h"
#include "pendra/PnSource.h"
#include "zebcore/ZebAddresses.h"

namespace dayloom {
namespace {

using PhoneNumbers = JvkPhoneNumberDescriptionGenerator;

// A missing event, calendar or source each counts as no support, so callers may pass a null event.
bool supportsPhoneNumbers(const Ref<PnEvent>& event)
{
    const auto calendar = event ? event->calendar() : nullptr;
    const auto source = calendar ? calendar->source() : nullptr;
    return source && source->supportsPhoneNumbers();
}

}

std::optional<std::string> DlmPnIdentityUtils::addressForIdentity(const PnIdentity& identity)
{
    const auto email = identity.emailAddress();
    return email ? email : identity.phoneNumber();
}

std::optional<std::string> DlmPnIdentityUtils::displayAddressForIdentity(const PnIdentity& identity)
{
    const auto email = identity.emailAddress();
    const auto phone = identity.phoneNumber();
    // With neither address the condition picks the empty e-mail, so the number is dereferenced
    // only when it exists.
    return email || !phone ? email : PhoneNumbers::formattedStringForPhoneNumber(*phone);
}

std::optional<std::string> DlmPnIdentityUtils::displayNameForIdentity(const PnIdentity& identity)
{
    const auto name = identity.name();
    if (!name || !isPhoneNumber(*name))
        return name;
    // The stored number is preferred to the name, which may be the same number written
    // differently; the name serves when no number is stored.
    return PhoneNumbers::formattedStringForPhoneNumber(identity.phoneNumber().value_or(*name));
}

std::string DlmPnIdentityUtils::displayAddressUsingNameAsBackupForIdentity(const PnIdentity& identity)
{
    const auto address = displayAddressForIdentity(identity);
    return address ? *address : displayNameForIdentity(identity).value_or("");
}

std::string DlmPnIdentityUtils::displayNameUsingAddressAsBackupForIdentity(const PnIdentity& identity)
{
    // A missing name and an empty one are treated alike, and both give way to the address.
    const auto name = displayNameForIdentity(identity).value_or("");
    return name.empty() ? displayAddressForIdentity(identity).value_or("") : name;
}

std::string DlmPnIdentityUtils::tokenFieldFormattedAddressForIdentity(const PnIdentity& identity)
{
    const auto name = identity.name().value_or("");
    // The e-mail case returns first, so the address asked for further down can only be the
    // formatted phone number. A name "Ann Lee" with a number shown as "555 0100" gives "Ann Lee
    // <555 0100>", and without a name the number stands alone.
    if (const auto email = identity.emailAddress())
        return MzEmailAddressGenerator::formattedAddressWithName(name, *email, MzQuoting::Never);
    if (const auto phone = displayAddressForIdentity(identity))
        return name.empty() ? *phone : stringWithFormat("%@ <%@>", name, *phone);
    return displayNameForIdentity(identity).value_or("");
}

std::string DlmPnIdentityUtils::identityNameFromString(std::string_view text)
{
    if (!isPhoneNumber(text))
        return std::string(text);
    // The number is normalised before it is formatted, the same two steps by which
    // identityFromWqString names a new identity.
    return PhoneNumbers::formattedStringForPhoneNumber(PhoneNumbers::normalizedPhoneNumber(text));
}

// Tries the text as an e-mail address first, then as a phone number, and last as a mere name.
// Callers asking for a sharee must expect null from that last case.
Ref<PnIdentity> DlmPnIdentityUtils::identityFromWqString(std::string_view text, DlmIdentityKind kind)
{
    const bool isAttendee = kind == DlmIdentityKind::Attendee;
    const auto address = ZebUncommentedAddress(text);
    // Being a legal address or carrying a mailto prefix is not enough; the text as a whole must
    // also resemble an e-mail address.
    if ((MzEmailAddressParser::isLegalEmailAddress(text) || hasMailto(address)) && resemblesEmailAddress(text)) {
        const auto name = stringRemovingMailto(ZebAddressComment(text));
        if (isAttendee)
            return PnAttendee::attendeeWithNameEmailAddress(name, stringRemovingMailto(address));
        return PnSharee::shareeWithNameEmailAddress(name, stringRemovingMailto(address));
    }
    if (isPhoneNumber(text) || hasTel(text)) {
        const auto number = PhoneNumbers::normalizedPhoneNumber(text);
        const auto name = PhoneNumbers::formattedStringForPhoneNumber(number);
        if (isAttendee)
            return PnAttendee::attendeeWithNamePhoneNumber(name, number);
        return PnSharee::shareeWithNamePhoneNumber(name, number);
    }
    // An attendee needs some URL, so one known by name only gets the URL that marks missing mail.
    return isAttendee ? PnAttendee::attendeeWithNameURL(std::string(text), URLForNoMail()) : nullptr;
}

bool DlmPnIdentityUtils::canAddIdentity(const PnIdentity& identity, const Ref<PnEvent>& event)
{
    // An e-mail address settles it without a look at the event; with a null event, only identities
    // that have one pass.
    return identity.emailAddress() || supportsPhoneNumbers(event);
}

bool DlmPnIdentityUtils::canAddIdentityFromWqPerson(const WqPerson& person, const Ref<PnEvent>& event)
{
    return person.cp_firstEmailAddress() || supportsPhoneNumbers(event);
}

}
