/*
 * Gives the people a calendar is shared with their status and access level, both kept in the
 * record, while name and contact details are left to the base class.
 */
#include "pendra/PnObjectPrivate.h"

namespace dayloom {

using namespace pendra;

PnSharee::PnSharee()
    : PnIdentity(PnKind::Sharee)
{
}

Ref<PnSharee> PnSharee::shareeWithNameURL(const std::optional<std::string>& name, const std::optional<UxURL>& url)
{
    // The three factories differ only in the base-class setter they pass along, so a new kind of
    // contact detail needs just such a setter and its value.
    return makeIdentity<PnSharee>(name, &PnIdentity::setURL, url);
}

Ref<PnSharee> PnSharee::shareeWithNameEmailAddress(
    const std::optional<std::string>& name, const std::optional<std::string>& address)
{
    return makeIdentity<PnSharee>(name, &PnIdentity::setEmailAddress, address);
}

Ref<PnSharee> PnSharee::shareeWithNamePhoneNumber(
    const std::optional<std::string>& name, const std::optional<std::string>& number)
{
    return makeIdentity<PnSharee>(name, &PnIdentity::setPhoneNumber, number);
}

PnShareeStatus PnSharee::shareeStatus() const
{
    return get(*this, field::shareeStatus);
}

void PnSharee::setShareeStatus(PnShareeStatus status)
{
    set(*this, field::shareeStatus, status);
}

PnShareeAccessLevel PnSharee::shareeAccessLevel() const
{
    return get(*this, field::accessLevel);
}

void PnSharee::setShareeAccessLevel(PnShareeAccessLevel level)
{
    set(*this, field::accessLevel, level);
}

}
