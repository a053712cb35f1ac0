#include "HostPanels.h"

#include "Dayloom/panels/DlmCertificatePanelController.h"
#include "Dayloom/panels/DlmMigrationController.h"
#include "Dayloom/panels/DlmNewFeaturesView.h"
#include "Dayloom/panels/DlmPasswordPanelController.h"
#include "accounts/GrdTrust.h"
#include "accounts/TzAuthenticator.h"
#include "accounts/ZebAccountsProvider.h"
#include "basework/UxBundle.h"
#include "basework/UxFiles.h"
#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "basework/UxUserDefaults.h"
#include "paneforge/controls/UxMenu.h"
#include "zebstore/ZebErrors.h"

namespace dayloom::demo {
namespace {

constexpr std::string_view server = "calendars.example.org";

/// The sample server's own certificate, signed by itself, as a store meets it before the user trusts it.
constexpr std::string_view serverCertificate = R"(
-----BEGIN CERTIFICATE-----
MIIB8DCCAZegAwIBAgIUGaoLOZEeZ7MSO7xeG2TnYtKNMTswCgYIKoZIzj0EAwIw
PDEaMBgGA1UECgwRRXhhbXBsZSBDYWxlbmRhcnMxHjAcBgNVBAMMFWNhbGVuZGFy
cy5leGFtcGxlLm9yZzAgFw0yNjEyMjkxNTE1MDZaGA8yMTI2MTIwNTE1MTUwNlow
PDEaMBgGA1UECgwRRXhhbXBsZSBDYWxlbmRhcnMxHjAcBgNVBAMMFWNhbGVuZGFy
cy5leGFtcGxlLm9yZzBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABMai2Ts0WDEM
KnV2miwFtTcjXPQT/AtI9mpVuaxOcuu9ZnSSjpFqcstK2kdeTxpHP4WHXSD2Gbrb
W5py+2NUvIyjdTBzMB0GA1UdDgQWBBQ9kmyBbN+ArU3FqTVwRLbDt6cHEDAfBgNV
HSMEGDAWgBQ9kmyBbN+ArU3FqTVwRLbDt6cHEDAPBgNVHRMBAf8EBTADAQH/MCAG
A1UdEQQZMBeCFWNhbGVuZGFycy5leGFtcGxlLm9yZzAKBggqhkjOPQQDAgNHADBE
AiAnkjEwfGwwLg3Talj1N7xKIPoYrcqwuCI+l/tEMjGmMQIgBICA4YRZ3y0M4iOt
lxU+KSTE9sWgcRzXoIT8uSe15Xg=
-----END CERTIFICATE-----
)";

/// The sample server has no passwords of its own: it takes any that is not empty.
struct SampleServer : UxObject, TzAuthenticator {
    bool acceptsPassword(const TzAccount&, const std::string& password) override { return !password.empty(); }
};

/// Where the progress sheets go: on the calendar window, for as long as it lives.
struct SheetWindow : UxObject, DlmWindowDelegate {
    explicit SheetWindow(Weak<UxWindow> window)
        : window(std::move(window))
    {
    }
    Ref<UxWindow> mainWindow() override { return window.lock(); }
    Weak<UxWindow> window;
};

}

void HostPanels::init(Weak<UxWindow> window)
{
    _window = std::move(window);
    const auto accounts = make<ZebAccountsProvider>(UxDataFolder() + "/dayloom-demo/Accounts.json");
    ZebAccountsProvider::setDefaultProvider(accounts);
    _account = accounts->accountWithIdentifier("demo-personal");
    if (!_account) {
        _account = make<TzAccount>("demo-personal", "Personal", "robin", std::string(server));
        (void)accounts->addAccount(_account);
    }
    const auto authenticator = make<SampleServer>();
    TzSetAuthenticator(authenticator);
    _authenticator = authenticator;
    _buildMenu();
}

HostPanels::~HostPanels()
{
    if (_migration) {
        _migration->stopListeningForSchemaChanges();
        _migration->stopListeningForLocalToServer();
    }
}

void HostPanels::_buildMenu()
{
    _menu = make<UxMenu>();
    const auto add = [this](std::string title, std::string command, void (HostPanels::*action)()) {
        const auto item =
            _menu->addItemWithTitle(std::move(title), weakly(this, [action, this](UxMenuItem&) { (this->*action)(); }));
        // By its command the page of new features, while it shows, leaves only what it allows.
        item->setActionName(std::move(command));
    };
    add(UxBundle::mainBundleLocalizedString("What’s New"), "showWhatsNew:", &HostPanels::showWhatsNew);
    _menu->addItem(UxMenuItem::separatorItem());
    add(stringWithFormat(UxBundle::mainBundleLocalizedString("Sign In to %@…"), _account->accountDescription()),
        "signIn:", &HostPanels::signIn);
    add(stringWithFormat(UxBundle::mainBundleLocalizedString("Connect to %@"), server),
        "connect:", &HostPanels::connect);
}

void HostPanels::showWhatsNewAtFirstStart()
{
    if (!UxUserDefaults::standardUserDefaults().boolForKey(whatsNewShownKey))
        showWhatsNew();
}

void HostPanels::showWhatsNew()
{
    const auto window = _window.lock();
    if (!window || _whatsNew)
        return;
    const auto calendar = window->contentView();
    const auto focus = window->firstResponder();
    _whatsNew = make<DlmNewFeaturesView>(calendar->bounds());
    window->setContentView(_whatsNew);
    window->makeFirstResponder(_whatsNew);
    _whatsNew->setRemovalBlock(weakly(this, [this, calendar, focus] {
        (void)UxUserDefaults::standardUserDefaults().setObjectForKey(true, whatsNewShownKey);
        // The page disabled the items that it does not allow, and nothing else in the window speaks for them.
        for (const auto& item : _menu->items())
            item->setEnabled(true);
        if (const auto window = _window.lock()) {
            window->setContentView(calendar);
            window->makeFirstResponder(focus);
        }
        // The page's button runs this block: the page goes once the click is over.
        UxQueue::main().async([page = std::exchange(_whatsNew, nullptr)] {});
    }));
}

void HostPanels::signIn()
{
    // The prompt is asked for off the main thread, as the store asks when a server turns the account away.
    UxQueue::global().async([account = _account] {
        DlmPasswordPanelController::sharedController()->showPasswordPanelForAccount(account, true);
    });
}

void HostPanels::connect()
{
    const auto trust = GrdTrustSerialize(std::string(server), GrdCertificatesFromPEM(serverCertificate));
    const UxError error{std::string(ZebErrorDomain), ZebErrorCertificateNotTrusted, "The certificate is not trusted.",
        std::make_shared<const UxErrorUserInfo>(
            UxErrorUserInfo{{std::string(ErrorCertificateSerializedGrdTrust), trust}})};
    (void)DlmCertificatePanelController::sharedController()->showCertificatePanelForError(error);
}

void HostPanels::startListeningForMigration()
{
    if (_migration)
        return;
    _migration = make<DlmMigrationController>(std::make_shared<SheetWindow>(_window));
    _migration->beginListeningForMigrationOfSchemaAndDataClasses(1);
}

}
