#pragma once

#include "accounts/TzAccount.h"
#include "basework/UxError.h"

#include <filesystem>

namespace dayloom {

class ZebManagedPrincipal;

/// The calendar accounts of the user, kept in a file of their own settings; never with a password. Safe on any
/// thread.
class ZebAccountsProvider : public UxObject {
public:
    /// Reads the accounts that the file holds; a missing or unreadable file holds none.
    void init(std::filesystem::path path);

    /// The provider of the user's settings folder, unless a host has set another.
    static Ref<ZebAccountsProvider> defaultProvider();
    static void setDefaultProvider(Ref<ZebAccountsProvider> provider);

    const std::filesystem::path& path() const { return _path; }
    std::vector<Ref<TzAccount>> accounts() const;
    /// In the order the accounts were added.
    std::vector<Ref<TzAccount>> enabledAccounts() const;
    Ref<TzAccount> accountWithIdentifier(std::string_view identifier) const;

    /// Adds the account, or takes the place of the one with its identifier, and writes the file.
    std::optional<UxError> addAccount(const Ref<TzAccount>& account);
    /// Writes the account's settings; an error when the file cannot be written, and the account stays as it was on
    /// disk.
    std::optional<UxError> saveAccount(const Ref<TzAccount>& account);

private:
    std::optional<UxError> _write() const;

    std::filesystem::path _path;
    mutable std::mutex _mutex;
    std::vector<Ref<TzAccount>> _accounts;
};

/// The platform account that the principal signs in with; none for a principal without one.
Ref<TzAccount> tzAccount(const ZebManagedPrincipal& principal);

}
