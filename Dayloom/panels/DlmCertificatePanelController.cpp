/*
 * Turns a certificate error into a modal trust question and hands the answer back as a bool. The
 * trust arrives as serialized data in the error's user info; it is rebuilt and put into a copy of
 * the error, which goes to the panel. The overload for a source unwraps the underlying error,
 * looks up the nodes of the source and then takes the same path. The controller has no fields, so
 * separate calls share nothing through it.
 */
#include "Dayloom/panels/DlmCertificatePanelController.h"

#include "accounts/GrdTrust.h"
#include "accounts/TzUICertificatePanelManager.h"
#include "accounts/ZebAccountsProvider.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnSource.h"
#include "zebcore/ZebLog.h"
#include "zebstore/ZebErrors.h"
#include "zebstore/ZebManagedNode.h"

#include <mutex>

namespace dayloom {
namespace {

constexpr std::string_view category = "com.vorlent.calendar.accounts.certificate.panel";

// Lists the keys alone, as in "{a, b}", so the log tells which entries were there without their
// values. A text longer than the opening brace means that a key came before, hence the comma.
std::string userInfoText(const UxError& error)
{
    std::string text = "{";
    if (error.userInfo) {
        for (const auto& [key, value] : *error.userInfo)
            text += (text.size() > 1 ? ", " : "") + key;
    }
    return text + "}";
}

std::string describe(const UxError& error)
{
    return error.domain + " " + std::to_string(error.code) + " \"" + error.localizedDescription + "\"";
}

/// The account loses its leave to go on past a certificate error before the user is asked, whatever the answer.
Ref<TzAccount> accountBarredFromRecoverableTrust(const Ref<ZebManagedNode>& node)
{
    const auto principal = as<ZebManagedPrincipal>(node);
    auto account = principal ? tzAccount(*principal) : nullptr;
    if (!account)
        return nullptr;
    account->setPropertyForKey(TzAccountPropertyAllowsRecoverableTrustCertificate, false);
    // A failed save is just logged: the changed account is still returned and goes to the panel.
    if (const auto failure = ZebAccountsProvider::defaultProvider()->saveAccount(account))
        ZebLog(category, ZebLogLevel::Error, "Failed to save the account [%@]", describe(*failure));
    return account;
}

}

Ref<DlmCertificatePanelController> DlmCertificatePanelController::sharedController()
{
    static std::mutex mutex;
    static Ref<DlmCertificatePanelController> shared;
    const std::lock_guard lock(mutex);
    if (!shared)
        shared = make<DlmCertificatePanelController>();
    return shared;
}

bool DlmCertificatePanelController::showCertificatePanelForError(
    const UxError& error, const Ref<ZebManagedNode>& node, std::function<void()> completion)
{
    // Serves the exits that come before the panel. It refers to the completion itself, so it must
    // not be called once that has been moved into the panel's callback below.
    const auto finish = [&] {
        if (completion)
            completion();
        return false;
    };
    if (!isZebCertificateError(error))
        return finish();

    Ref<GrdTrust> trust;
    if (const auto* serialized = error.userInfoValue<UxData>(ErrorCertificateSerializedGrdTrust)) {
        UxError reason;
        trust = GrdTrustDeserialize(*serialized, &reason);
        if (!trust)
            ZebLog(category, ZebLogLevel::Error, "Deserialization of trust error [%@]", describe(reason));
    }
    if (!trust) {
        ZebLog(category, ZebLogLevel::Error,
            "We were unable to deserialize the trust for a certificate error [%@] with userInfo [%@].", describe(error),
            userInfoText(error));
        return finish();
    }

    // The caller's error is const and may have no user info, so the trust goes into a copy or into
    // a new map. An entry already under this key is replaced.
    auto userInfo = error.userInfo ? *error.userInfo : UxErrorUserInfo();
    userInfo.insert_or_assign(std::string(UxURLErrorFailingURLPeerTrustErrorKey), trust);
    const UxError panelError{error.domain, error.code, error.localizedDescription,
        std::make_shared<const UxErrorUserInfo>(std::move(userInfo))};

    // Null without a node, for a node that is no principal and for a principal without an account;
    // the panel is shown all the same.
    const auto account = accountBarredFromRecoverableTrust(node);
    // Shared with the callback, which may be kept by the panel for longer than this call lasts.
    const auto accepted = std::make_shared<bool>(false);
    const auto panel = make<TzUICertificatePanelManager>(panelError);
    panel->showCertificatePanelInWindow(UxApplication::mainWindow(), false, account,
        [accepted, completion = std::move(completion)](bool didAccept, const ZebCertificatesByHostname& certificates) {
            *accepted = didAccept;
            // Accepted certificates are handed on before the completion runs, so a completion that
            // tries the connection again comes after that.
            if (didAccept)
                ZebCertificateErrorHandler::handleAcceptedCertificatesByHostname(certificates);
            if (completion)
                completion();
        });
    // The panel runs modally, so the user has answered by now.
    return *accepted;
}

bool DlmCertificatePanelController::showCertificatePanelForError(const UxError& error, const PnSource& source)
{
    // If no error is wrapped, an empty one takes its place in the call below.
    const auto* wrapped = error.userInfoValue<UxError>(UxUnderlyingErrorKey);
    const auto context = ZebPersistence::managedObjectContextForUser();
    const auto nodes =
        context->executeFetchRequest(ZebManagedNode::fetchRequestWithUID(source.sourceIdentifier(), *context));
    if (nodes.empty())
        return false;
    return showCertificatePanelForError(wrapped ? *wrapped : UxError(), nodes.back());
}

}
