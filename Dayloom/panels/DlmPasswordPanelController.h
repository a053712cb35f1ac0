#pragma once

#include "basework/UxObject.h"
#include "basework/UxQueue.h"
#include "basework/dates/UxDate.h"

#include <map>
#include <mutex>
#include <set>

namespace dayloom {

class PnSource;
class TzAccount;
class TzUICredentialPromptViewController;
class UxWindow;

/// Asks for the passwords of accounts that failed to sign in, one prompt at a time, on the main window. Requests
/// come from any thread, often several for one account: each account has at most one prompt queued, and a request
/// that the user did not make is refused within an hour of the end of that account's last prompt. An account that
/// is signed in after a refresh gets no prompt.
class DlmPasswordPanelController : public UxObject {
public:
    /// Seconds after the end of an account's prompt during which requests the user did not make are refused.
    static constexpr UxTimeInterval quietPeriod = 3600;

    static Ref<DlmPasswordPanelController> sharedController();
    void init();

    /// Returns once the request is accepted or refused, before any prompt shows. Not from the main thread while it
    /// waits for a prompt, and never from this controller's own queues.
    void showPasswordPanelForAccount(const Ref<TzAccount>& account, bool userInitiated = false);
    /// The same for the account of the source's principal; a source without one is ignored.
    void showPasswordPanelForSource(const PnSource& source, bool userInitiated = false);
    /// A request the user did not make for each enabled account that is not signed in, in their order.
    void showPasswordPanelsForUnauthenticatedAccounts();

    /// The accounts with a prompt queued or showing.
    std::set<std::string> authenticatingAccountUIDs() const;
    /// When each account's last prompt ended, or its refresh found it signed in.
    std::map<std::string, UxDate> datesPasswordPanelWasShown() const;
    /// The prompt shown last; kept until the next one.
    Ref<TzUICredentialPromptViewController> credentialPromptViewController() const;

private:
    static Ref<UxWindow> _mainWindow();
    bool _recentlyShowedPasswordPanelForAccount(const TzAccount& account) const;
    void _showPrompt(const Ref<TzAccount>& account);

    std::set<std::string> _authenticatingAccountUIDs;
    UxQueue _checkAuthenticatingAccountUIDsSerialQueue = UxQueue::serial();
    std::map<std::string, UxDate> _datesPasswordPanelWasShown;
    UxQueue _showCredentialPromptSerialQueue = UxQueue::serial();
    mutable std::mutex _promptMutex;
    Ref<TzUICredentialPromptViewController> _credentialPromptViewController;
};

}
