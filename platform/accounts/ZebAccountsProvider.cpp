#include "accounts/ZebAccountsProvider.h"

#include "basework/UxFiles.h"
#include "zebstore/ZebManagedNode.h"

namespace dayloom {
namespace {

std::mutex defaultMutex;
Ref<ZebAccountsProvider> chosenDefault;

UxPropertyList formOf(const TzAccount& account)
{
    return UxPropertyList::Dictionary{{"identifier", account.identifier()},
        {"description", account.accountDescription()}, {"username", account.username()}, {"host", account.hostName()},
        {"enabled", account.isEnabled()}, {"properties", account.properties()}};
}

Ref<TzAccount> accountFrom(const UxPropertyList& form)
{
    const auto identifier = form["identifier"].string();
    if (!identifier || identifier->empty())
        return nullptr;
    auto account = make<TzAccount>(*identifier, form["description"].string().value_or(""),
        form["username"].string().value_or(""), form["host"].string().value_or(""));
    account->setEnabled(!form["enabled"] || form["enabled"].boolValue());
    for (const auto& [key, value] : form["properties"].dictionary())
        account->setPropertyForKey(key, value);
    return account;
}

}

void ZebAccountsProvider::init(std::filesystem::path path)
{
    _path = std::move(path);
    const auto contents = contentsOfFile(_path.string());
    if (!contents)
        return;
    for (const auto& form : UxPropertyList::withSerialized(*contents)["accounts"].array()) {
        if (auto account = accountFrom(form))
            _accounts.push_back(std::move(account));
    }
}

Ref<ZebAccountsProvider> ZebAccountsProvider::defaultProvider()
{
    const std::lock_guard lock(defaultMutex);
    if (!chosenDefault)
        chosenDefault = make<ZebAccountsProvider>(std::filesystem::path(UxConfigurationFolder()) / "Accounts.json");
    return chosenDefault;
}

void ZebAccountsProvider::setDefaultProvider(Ref<ZebAccountsProvider> provider)
{
    const std::lock_guard lock(defaultMutex);
    chosenDefault = std::move(provider);
}

std::vector<Ref<TzAccount>> ZebAccountsProvider::accounts() const
{
    const std::lock_guard lock(_mutex);
    return _accounts;
}

std::vector<Ref<TzAccount>> ZebAccountsProvider::enabledAccounts() const
{
    auto accounts = this->accounts();
    std::erase_if(accounts, [](const auto& account) { return !account->isEnabled(); });
    return accounts;
}

Ref<TzAccount> ZebAccountsProvider::accountWithIdentifier(std::string_view identifier) const
{
    const std::lock_guard lock(_mutex);
    const auto found = std::ranges::find(_accounts, identifier, &TzAccount::identifier);
    return found == _accounts.end() ? nullptr : *found;
}

std::optional<UxError> ZebAccountsProvider::addAccount(const Ref<TzAccount>& account)
{
    const std::lock_guard lock(_mutex);
    const auto found = std::ranges::find(_accounts, account->identifier(), &TzAccount::identifier);
    if (found == _accounts.end())
        _accounts.push_back(account);
    else
        *found = account;
    return _write();
}

std::optional<UxError> ZebAccountsProvider::saveAccount(const Ref<TzAccount>& account)
{
    const std::lock_guard lock(_mutex);
    if (std::ranges::find(_accounts, account) == _accounts.end())
        return UxError{"com.vorlent.calendar.accounts", 2, "The account " + account->identifier() + " is not known."};
    return _write();
}

std::optional<UxError> ZebAccountsProvider::_write() const
{
    UxPropertyList::Array forms;
    for (const auto& account : _accounts)
        forms.push_back(formOf(*account));
    const UxPropertyList contents(UxPropertyList::Dictionary{{"accounts", std::move(forms)}});
    if (writeToFileAtomically(contents.serialized(), _path.string()))
        return std::nullopt;
    return UxError{"com.vorlent.calendar.accounts", 1, "The accounts could not be saved to " + _path.string() + "."};
}

Ref<TzAccount> tzAccount(const ZebManagedPrincipal& principal)
{
    if (principal.accountIdentifier().empty())
        return nullptr;
    return ZebAccountsProvider::defaultProvider()->accountWithIdentifier(principal.accountIdentifier());
}

}
