#pragma once

#include "basework/UxURL.h"
#include "pendra/PnObject.h"

namespace dayloom {

/// Someone with a name and an address: a participant of an event or a sharee of a calendar.
class PnIdentity : public PnObject {
public:
    std::optional<std::string> name() const;
    void setName(const std::optional<std::string>& name);

    std::optional<UxURL> URL() const;
    void setURL(const std::optional<UxURL>& url);
    /// Unless they were set, what a "mailto:" or "tel:" URL holds. Setting one gives a URL to an identity without.
    std::optional<std::string> emailAddress() const;
    void setEmailAddress(const std::optional<std::string>& address);
    std::optional<std::string> phoneNumber() const;
    void setPhoneNumber(const std::optional<std::string>& number);
    /// The name, else the e-mail address, else the phone number; empty without any.
    std::string nameUsingAddressAsBackup() const;

    /// Whether it was marked as the user, or has one of the owner's addresses in the account it belongs to.
    bool isCurrentUser() const;
    void setCurrentUser(bool isCurrentUser);

protected:
    using PnObject::PnObject;
};

}
