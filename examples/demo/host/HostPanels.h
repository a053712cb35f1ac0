#pragma once

#include "paneforge/windows/UxWindow.h"

namespace dayloom {
class DlmMigrationController;
class DlmNewFeaturesView;
class TzAccount;
class UxMenu;
}

namespace dayloom::demo {

/// The panels that a calendar host shows over its window: What's New at the first start, the password and
/// certificate prompts of its sample account, and the progress of a store upgrade that the persistence service
/// reports. The sample account lives beside the sample people; its server takes any password that is not empty.
class HostPanels : public UxObject {
public:
    /// The user-defaults key that says What's New has been seen.
    static constexpr std::string_view whatsNewShownKey = "DlmDemoWhatsNewShown";

    void init(Weak<UxWindow> window);
    ~HostPanels() override;

    /// The host's menu: What's New, and signing in to the sample account and connecting to its server.
    const Ref<UxMenu>& menu() const { return _menu; }

    /// Shows What's New unless it has been seen.
    void showWhatsNewAtFirstStart();
    /// Shows the page in place of the calendar, until its Continue button brings the calendar back.
    void showWhatsNew();
    /// The page while it shows; null otherwise.
    const Ref<DlmNewFeaturesView>& whatsNew() const { return _whatsNew; }

    /// Asks for the sample account's password, as a host does when the user signs in.
    void signIn();
    /// Asks whether to trust the sample server, whose certificate is signed by itself.
    void connect();
    /// Starts following the persistence service, which tells when it upgrades the store.
    void startListeningForMigration();

private:
    void _buildMenu();

    Weak<UxWindow> _window;
    Ref<UxMenu> _menu;
    Ref<TzAccount> _account;
    Ref<UxObject> _authenticator;
    Ref<DlmNewFeaturesView> _whatsNew;
    Ref<DlmMigrationController> _migration;
};

}
