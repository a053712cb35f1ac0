#include "Dayloom/panels/DlmPasswordPanelController.h"
#include "Scene.h"
#include "accounts/TzAuthenticator.h"
#include "accounts/ZebAccountsProvider.h"
#include "basework/UxQueue.h"
#include "paneforge/text/UxTextField.h"

#include <filesystem>

namespace dayloom::demo {
namespace {

/// The sample host has no server: it takes any password that is not empty.
struct AnyPassword : UxObject, TzAuthenticator {
    bool acceptsPassword(const TzAccount&, const std::string& password) override { return !password.empty(); }
};

const Scene password("password", [](Stage& stage) {
    const auto calendar = make<UxView>();
    const auto label = UxTextField::labelWithString("Two accounts could not sign in.");
    calendar->addSubview(label);
    calendar->addConstraints({label->centerXAnchor().constraintEqualTo(calendar->centerXAnchor()),
        label->centerYAnchor().constraintEqualTo(calendar->centerYAnchor())});
    stage.show(calendar, {640, 480});

    // Accounts of the scene's own, so that the user's are left alone; their passwords go to the desktop's keyring.
    const auto folder = std::filesystem::temp_directory_path() / "dayloom-demo-accounts";
    const auto accounts = make<ZebAccountsProvider>(folder / "Accounts.json");
    ZebAccountsProvider::setDefaultProvider(accounts);
    TzSetAuthenticator(stage.keep(make<AnyPassword>()));
    const auto work = make<TzAccount>("demo-work", "Work", "ada", "calendar.example.org");
    const auto family = make<TzAccount>("demo-family", "Family", "ada", "dav.example.net");
    for (const auto& account : {work, family})
        (void)accounts->addAccount(account);
    // As a host hears of them: from another thread, one after the other.
    UxQueue::global().async([work, family] {
        DlmPasswordPanelController::sharedController()->showPasswordPanelForAccount(work);
        DlmPasswordPanelController::sharedController()->showPasswordPanelForAccount(family);
    });
});

}
}
