#include "Dayloom/panels/DlmPasswordPanelController.h"

#include "Dayloom/DlmLog.h"
#include "accounts/TzUICredentialPromptViewController.h"
#include "accounts/ZebAccountsProvider.h"
#include "basework/UxClock.h"
#include "basework/UxSemaphore.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnSource.h"
#include "zebstore/ZebManagedNode.h"

namespace dayloom {

Ref<DlmPasswordPanelController> DlmPasswordPanelController::sharedController()
{
    static const auto shared = make<DlmPasswordPanelController>();
    return shared;
}

void DlmPasswordPanelController::init() {}

void DlmPasswordPanelController::showPasswordPanelForAccount(const Ref<TzAccount>& account, bool userInitiated)
{
    if (!account)
        return;
    bool isAccepted = false;
    _checkAuthenticatingAccountUIDsSerialQueue.sync([&] {
        if (!userInitiated && _recentlyShowedPasswordPanelForAccount(*account))
            return;
        isAccepted = _authenticatingAccountUIDs.insert(account->identifier()).second;
    });
    if (!isAccepted) {
        ZebLog(DlmSharedUx_Log_Auth, ZebLogLevel::Tracing,
            "Asked to show password panel for %@, but it is already in our queue or was shown recently.",
            account->description());
        return;
    }
    ZebLog(DlmSharedUx_Log_Auth, ZebLogLevel::Tracing, "Asked to show password panel for %@.", account->description());
    // The queue's task keeps the controller, as the prompt that it waits for does.
    _showCredentialPromptSerialQueue.async([self = refTo(this), account] { self->_showPrompt(account); });
}

void DlmPasswordPanelController::showPasswordPanelForSource(const PnSource& source, bool userInitiated)
{
    const auto context = ZebPersistence::managedObjectContextForUser();
    const auto principal = ZebManagedPrincipal::principalWithUID(source.sourceIdentifier(), *context);
    // A principal without an account has nobody to ask for.
    if (const auto account = principal ? tzAccount(*principal) : nullptr)
        showPasswordPanelForAccount(account, userInitiated);
}

void DlmPasswordPanelController::showPasswordPanelsForUnauthenticatedAccounts()
{
    for (const auto& account : ZebAccountsProvider::defaultProvider()->enabledAccounts()) {
        if (!account->isAuthenticated())
            showPasswordPanelForAccount(account, false);
    }
}

std::set<std::string> DlmPasswordPanelController::authenticatingAccountUIDs() const
{
    std::set<std::string> identifiers;
    _checkAuthenticatingAccountUIDsSerialQueue.sync([&] { identifiers = _authenticatingAccountUIDs; });
    return identifiers;
}

std::map<std::string, UxDate> DlmPasswordPanelController::datesPasswordPanelWasShown() const
{
    std::map<std::string, UxDate> dates;
    _checkAuthenticatingAccountUIDsSerialQueue.sync([&] { dates = _datesPasswordPanelWasShown; });
    return dates;
}

Ref<TzUICredentialPromptViewController> DlmPasswordPanelController::credentialPromptViewController() const
{
    const std::lock_guard lock(_promptMutex);
    return _credentialPromptViewController;
}

Ref<UxWindow> DlmPasswordPanelController::_mainWindow()
{
    if (auto window = UxApplication::mainWindow())
        return window;
    const auto windows = UxApplication::windows();
    return windows.empty() ? nullptr : windows.front();
}

bool DlmPasswordPanelController::_recentlyShowedPasswordPanelForAccount(const TzAccount& account) const
{
    const auto shown = _datesPasswordPanelWasShown.find(account.identifier());
    return shown != _datesPasswordPanelWasShown.end() && UxClock::now() - shown->second < quietPeriod;
}

void DlmPasswordPanelController::_showPrompt(const Ref<TzAccount>& account)
{
    account->refresh();
    if (account->isAuthenticated()) {
        ZebLog(DlmSharedUx_Log_Auth, ZebLogLevel::Tracing,
            "%@ is already authenticated, so we won't show a password panel for it.", account->description());
    } else {
        ZebLog(DlmSharedUx_Log_Auth, ZebLogLevel::Tracing, "Showing password panel for %@.", account->description());
        const auto ended = std::make_shared<UxSemaphore>();
        UxQueue::main().sync([&] {
            const auto prompt = make<TzUICredentialPromptViewController>(account);
            {
                const std::lock_guard lock(_promptMutex);
                _credentialPromptViewController = prompt;
            }
            prompt->displayInWindow(_mainWindow(), [ended] { ended->signal(); });
        });
        // Prompts are strictly one at a time; the end of the application releases this wait too.
        ended->wait();
    }
    _checkAuthenticatingAccountUIDsSerialQueue.async([self = refTo(this), identifier = account->identifier()] {
        self->_datesPasswordPanelWasShown.insert_or_assign(identifier, UxClock::now());
        self->_authenticatingAccountUIDs.erase(identifier);
    });
}

}
