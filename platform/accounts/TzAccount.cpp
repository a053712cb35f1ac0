/*
 * Holds an account's identity, settings and sign-in state, and the one authenticator that all
 * accounts share. `refresh` ties these together: it takes the current authenticator, looks up the
 * password in the keyring and stores the server's answer as the flag. The authenticator and the
 * settings each have a mutex of their own.
 */
#include "accounts/TzAccount.h"

#include "accounts/TzAuthenticator.h"
#include "accounts/TzKeyring.h"

#include <mutex>

namespace dayloom {

void TzAccount::init(std::string identifier, std::string accountDescription, std::string username, std::string hostName)
{
    // No lock guards these strings, so this belongs before the account is shared between threads.
    _identifier = std::move(identifier);
    _accountDescription = std::move(accountDescription);
    _username = std::move(username);
    _hostName = std::move(hostName);
}

namespace {

std::mutex authenticatorMutex;
Ref<TzAuthenticator> currentAuthenticator;

}

Ref<TzAuthenticator> TzCurrentAuthenticator()
{
    const std::lock_guard lock(authenticatorMutex);
    return currentAuthenticator;
}

void TzSetAuthenticator(Ref<TzAuthenticator> authenticator)
{
    const std::lock_guard lock(authenticatorMutex);
    currentAuthenticator = std::move(authenticator);
}

void TzAccount::refresh()
{
    std::string password;
    // This reference keeps the authenticator alive through a slow answer, even if another is set
    // meanwhile. The lock is already released by then.
    const auto authenticator = TzCurrentAuthenticator();
    // The order matters: without an authenticator the keyring is not asked, and the password is
    // passed on only once the lookup has filled it.
    _isAuthenticated = authenticator && TzKeyring::lookupPassword(*this, password) == TzKeyringStatus::Done
        && authenticator->acceptsPassword(*this, password);
}

std::string TzAccount::description() const
{
    return "<account " + _identifier + " \"" + _accountDescription + "\">";
}

UxPropertyList TzAccount::propertyForKey(std::string_view key) const
{
    const std::lock_guard lock(_mutex);
    const auto found = _properties.find(key);
    return found == _properties.end() ? UxPropertyList() : found->second;
}

void TzAccount::setPropertyForKey(std::string_view key, UxPropertyList value)
{
    const std::lock_guard lock(_mutex);
    _properties.insert_or_assign(std::string(key), std::move(value));
}

UxPropertyList::Dictionary TzAccount::properties() const
{
    const std::lock_guard lock(_mutex);
    // Returns a copy made under the lock, so later changes do not show in it.
    return _properties;
}

}
