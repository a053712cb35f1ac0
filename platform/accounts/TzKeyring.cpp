#include "accounts/TzKeyring.h"

#include "accounts/TzAccount.h"
#include "accounts/TzKeyringModulePrivate.h"
#include "basework/UxFormat.h"
#include "basework/UxModule.h"
#include "zebcore/ZebLog.h"

#include <atomic>

namespace dayloom {
namespace {

std::atomic<double> waitLimit = 30;

/// The keyring's libraries are loaded with the first request. Null where the module is missing, which is logged once
/// and answered as a missing keyring.
TzKeyringModule* keyring()
{
    static TzKeyringModule* const module = [] {
        std::string error;
        auto* loaded = UxModule::load<TzKeyringModule>("keyring", &error);
        if (!loaded)
            ZebLog("keyring", ZebLogLevel::Error, "%@", error);
        return loaded;
    }();
    return module;
}

/// The store answers success without an error also when the user dismissed the unlock prompt; the item then is not
/// there, which only a look tells.
bool isStored(const TzAccount& account, const std::string& password)
{
    std::string found;
    return TzKeyring::lookupPassword(account, found) == TzKeyringStatus::Done && found == password;
}

}

TzKeyringStatus TzKeyring::storePassword(const TzAccount& account, const std::string& password)
{
    auto* module = keyring();
    if (!module)
        return TzKeyringStatus::NoService;
    const auto label = stringWithFormat("Calendar account %@", account.accountDescription());
    const auto status = module->store(account.identifier(), label, password, waitLimit);
    if (status == TzKeyringStatus::Done && !isStored(account, password))
        return TzKeyringStatus::Dismissed;
    return status;
}

TzKeyringStatus TzKeyring::lookupPassword(const TzAccount& account, std::string& password)
{
    auto* module = keyring();
    return module ? module->lookup(account.identifier(), password, waitLimit) : TzKeyringStatus::NoService;
}

TzKeyringStatus TzKeyring::deletePassword(const TzAccount& account)
{
    auto* module = keyring();
    return module ? module->remove(account.identifier(), waitLimit) : TzKeyringStatus::NoService;
}

UxTimeInterval TzKeyring::timeout()
{
    return waitLimit;
}

void TzKeyring::setTimeout(UxTimeInterval seconds)
{
    waitLimit = seconds;
}

std::string TzKeyringStatusDescription(TzKeyringStatus status)
{
    switch (status) {
    case TzKeyringStatus::Done: return {};
    case TzKeyringStatus::NoService: return localizedString("No keyring is running on this desktop.");
    case TzKeyringStatus::Dismissed: return localizedString("The keyring is locked.");
    case TzKeyringStatus::NotFound: return localizedString("The keyring holds no password for this account.");
    case TzKeyringStatus::TimedOut: return localizedString("The keyring did not answer in time.");
    case TzKeyringStatus::Failed: return localizedString("The keyring refused the password.");
    }
    return {};
}

}
