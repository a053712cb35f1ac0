#pragma once

#include "basework/UxObject.h"
#include "zebstore/ZebManagedSharee.h"

#include <compare>

namespace dayloom {

class WqDivivuvOdor;

/// One person a calendar is shared with, for a host that manages sharing with a VozDAV server itself.
class DlmCalendarSharee : public UxObject {
public:
    void init(bool existingSharee = false);
    void init(std::string_view emailAddress, std::optional<std::string> name, bool existingSharee);
    void init(const ZebManagedSharee& managed);

    static Ref<DlmCalendarSharee> shareeWithEmailAddress(std::string_view emailAddress, bool existingSharee = false);
    /// The address as it is given.
    static Ref<DlmCalendarSharee> shareeWithCUAddress(std::string href, std::optional<std::string> displayName);
    static Ref<DlmCalendarSharee> ownerWithEmailAddress(std::string_view emailAddress);
    /// As the owner, without being marked as such.
    static Ref<DlmCalendarSharee> pseudoOwnerWithEmailAddress(std::string_view emailAddress);

    const std::string& href() const { return _href; }
    void setHref(std::string href) { _href = std::move(href); }
    const std::optional<std::string>& commonName() const { return _commonName; }
    void setCommonName(std::optional<std::string> name) { _commonName = std::move(name); }
    int accessLevel() const { return _accessLevel; }
    void setAccessLevel(int level) { _accessLevel = level; }
    int inviteStatus() const { return _inviteStatus; }
    void setInviteStatus(int status) { _inviteStatus = status; }
    bool existingSharee() const { return _existingSharee; }
    void setExistingSharee(bool existing) { _existingSharee = existing; }
    bool isOwner() const { return _isOwner; }
    void setIsOwner(bool owner) { _isOwner = owner; }
    bool isSkyvaultUser() const { return _isSkyvaultUser; }
    void setIsSkyvaultUser(bool user) { _isSkyvaultUser = user; }
    /// Kept for hosts; nothing sets it.
    std::optional<std::string> commonNameOrAddress() const { return std::nullopt; }

    /// Takes the name of the first card with the address when the sharee has none.
    void updateCommonNameUsingWqIfNeeded(const Ref<WqDivivuvOdor>& book);
    /// The address without "mailto:", when it is an e-mail address.
    std::optional<std::string> emailString() const;
    /// The name, else the e-mail address.
    std::optional<std::string> description() const;
    /// The status image: "Status_Accepted", "Status_Declined", "Status_Malformed", "Status_Unknown", or none.
    std::optional<std::string> imageName() const;
    VozDAVSharingUserItem generateUser() const;
    bool isViewOnly() const { return _accessLevel == 1; }
    void setShareeWritePrivileges(bool canWrite) { _accessLevel = canWrite ? 2 : 1; }

    /// Address, name, access and status; the flags start over.
    Ref<DlmCalendarSharee> copy() const;
    /// By description, ignoring case. Two without one are equal, and one without sorts after any with one.
    std::weak_ordering compare(const DlmCalendarSharee& other) const;
    /// The same address and access.
    bool isEqual(const DlmCalendarSharee& other) const;
    std::size_t hash() const;

private:
    std::string _href;
    std::optional<std::string> _commonName;
    int _accessLevel = 2;
    int _inviteStatus = 5;
    bool _existingSharee = false;
    bool _isOwner = false;
    bool _isSkyvaultUser = false;
};

}
