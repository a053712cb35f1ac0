#pragma once

#include "basework/UxObject.h"
#include "basework/UxPropertyList.h"

#include <atomic>
#include <mutex>

namespace dayloom {

/// Whether the account may still be used after the user accepted a certificate that failed its check.
inline constexpr std::string_view TzAccountPropertyAllowsRecoverableTrustCertificate =
    "AllowsRecoverableTrustCertificate";

/// An account of the desktop's account store: a user on a calendar server. It never holds its password, which the
/// desktop's keyring keeps. Safe on any thread.
class TzAccount : public UxObject {
public:
    void init(
        std::string identifier, std::string accountDescription, std::string username = {}, std::string hostName = {});

    const std::string& identifier() const { return _identifier; }
    const std::string& accountDescription() const { return _accountDescription; }
    const std::string& username() const { return _username; }
    const std::string& hostName() const { return _hostName; }
    /// What a log shows for it: its identifier and description.
    std::string description() const;

    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    /// Whether no password is needed now; see `refresh`.
    bool isAuthenticated() const { return _isAuthenticated; }
    void setAuthenticated(bool authenticated) { _isAuthenticated = authenticated; }
    /// Brings `isAuthenticated` up to date: yes when the keyring holds a password that the authenticator accepts.
    /// Blocks until both have answered, so never on the main thread.
    void refresh();

    /// The account's stored settings; no value for a missing key.
    UxPropertyList propertyForKey(std::string_view key) const;
    void setPropertyForKey(std::string_view key, UxPropertyList value);
    UxPropertyList::Dictionary properties() const;

private:
    std::string _identifier;
    std::string _accountDescription;
    std::string _username;
    std::string _hostName;
    std::atomic<bool> _isEnabled = true;
    std::atomic<bool> _isAuthenticated = false;
    mutable std::mutex _mutex;
    UxPropertyList::Dictionary _properties;
};

}
