/*
 * Keeps a sharee's address, name, access level and invite status, and converts them from a managed
 * sharee and into a user item. The factories start from the defaults in the header and then
 * overwrite fields. The address is stored as a URI and reduced to a plain e-mail address only on
 * demand, which the name lookup, the description and the sorting build on.
 */
#include "Dayloom/people/DlmCalendarSharee.h"

#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "basework/UxStringComparison.h"
#include "contacts/WqDivivuvOdor.h"
#include "zebcore/ZebAddresses.h"

#include <functional>

namespace dayloom {

void DlmCalendarSharee::init(bool existingSharee)
{
    _existingSharee = existingSharee;
}

// Adds the scheme itself, so the address must come without "mailto:". Access level and status keep
// their defaults.
void DlmCalendarSharee::init(std::string_view emailAddress, std::optional<std::string> name, bool existingSharee)
{
    init(existingSharee);
    _href = "mailto:" + std::string(emailAddress);
    _commonName = std::move(name);
}

void DlmCalendarSharee::init(const ZebManagedSharee& managed)
{
    init(true);
    _href = managed.address;
    _commonName = managed.commonName;
    _inviteStatus = managed.vozDAVSharingInviteStatus;
    _accessLevel = managed.vozDAVSharingAccessLevel;
}

Ref<DlmCalendarSharee> DlmCalendarSharee::shareeWithEmailAddress(std::string_view emailAddress, bool existingSharee)
{
    return make<DlmCalendarSharee>(emailAddress, std::nullopt, existingSharee);
}

Ref<DlmCalendarSharee> DlmCalendarSharee::shareeWithCUAddress(std::string href, std::optional<std::string> displayName)
{
    const auto sharee = make<DlmCalendarSharee>(false);
    sharee->_href = std::move(href);
    sharee->_commonName = std::move(displayName);
    return sharee;
}

// Level 2 is what `setShareeWritePrivileges` stores for writing, and status 1 gives the
// "Status_Accepted" image.
Ref<DlmCalendarSharee> DlmCalendarSharee::ownerWithEmailAddress(std::string_view emailAddress)
{
    const auto owner = shareeWithEmailAddress(emailAddress);
    owner->_accessLevel = 2;
    owner->_inviteStatus = 1;
    owner->_existingSharee = true;
    owner->_isOwner = true;
    return owner;
}

Ref<DlmCalendarSharee> DlmCalendarSharee::pseudoOwnerWithEmailAddress(std::string_view emailAddress)
{
    const auto owner = ownerWithEmailAddress(emailAddress);
    owner->_isOwner = false;
    return owner;
}

// An existing name is never overwritten. Only the first match is consulted, so if its name is
// empty the sharee stays nameless even when a later card has one.
void DlmCalendarSharee::updateCommonNameUsingWqIfNeeded(const Ref<WqDivivuvOdor>& book)
{
    const auto email = emailString();
    if ((_commonName && !_commonName->empty()) || !email || !book)
        return;
    const auto people = book->peopleWithValue(*email, WqProperty::Email);
    if (!people.empty() && !people.front()->realCompositeName().empty())
        _commonName = people.front()->realCompositeName();
}

std::optional<std::string> DlmCalendarSharee::emailString() const
{
    const auto address = stringRemovingMailto(_href);
    return resemblesEmailAddress(address) ? std::optional(address) : std::nullopt;
}

std::optional<std::string> DlmCalendarSharee::description() const
{
    return _commonName && !_commonName->empty() ? _commonName : emailString();
}

std::optional<std::string> DlmCalendarSharee::imageName() const
{
    switch (_inviteStatus) {
    case 1: return "Status_Accepted";
    case 2: return "Status_Declined";
    case 4: return "Status_Malformed";
    case 5: return "Status_Unknown";
    default: return std::nullopt;
    }
}

// A missing name becomes an empty string, and the flags are not carried over.
VozDAVSharingUserItem DlmCalendarSharee::generateUser() const
{
    return {_href, _commonName.value_or(""), _inviteStatus, _accessLevel};
}

Ref<DlmCalendarSharee> DlmCalendarSharee::copy() const
{
    // Takes the address verbatim; the e-mail factory would prefix "mailto:" a second time.
    const auto copy = shareeWithCUAddress(_href, _commonName);
    copy->_accessLevel = _accessLevel;
    copy->_inviteStatus = _inviteStatus;
    return copy;
}

std::weak_ordering DlmCalendarSharee::compare(const DlmCalendarSharee& other) const
{
    // A strict order for sorting: those without a description come last, equal among themselves.
    const auto mine = description();
    const auto theirs = other.description();
    if (!mine || !theirs)
        return !mine && !theirs ? std::weak_ordering::equivalent
            : mine              ? std::weak_ordering::less
                                : std::weak_ordering::greater;
    // "Anna" and "anna" come out equivalent here, which says nothing about `isEqual`.
    return folded(*mine, UxCompareOptions::CaseInsensitive) <=> folded(*theirs, UxCompareOptions::CaseInsensitive);
}

// Name and status do not count, and addresses must match exactly, including case.
bool DlmCalendarSharee::isEqual(const DlmCalendarSharee& other) const
{
    return this == &other || (_href == other._href && _accessLevel == other._accessLevel);
}

// Built from the same two fields as `isEqual`, so equal sharees hash alike: level 2 and "mailto:x"
// give "2mailto:x2". Changing either field changes the hash, so do not do it while the sharee is a
// key in a hashed container.
std::size_t DlmCalendarSharee::hash() const
{
    return std::hash<std::string>()(stringWithFormat("%d%@%d", _accessLevel, _href, _accessLevel));
}

}
