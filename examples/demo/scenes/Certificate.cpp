/*
 * Shows the panel that asks whether to trust a server's certificate, over a plain window that says
 * it is connecting. The PEM text is turned into a serialized trust for the server's name, which
 * travels to the panel inside an error's user info. The panel's answer then replaces the text of
 * the label.
 */
#include "Dayloom/panels/DlmCertificatePanelController.h"
#include "Scene.h"
#include "accounts/GrdTrust.h"
#include "basework/UxBundle.h"
#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "paneforge/text/UxTextField.h"
#include "zebstore/ZebErrors.h"

namespace dayloom::demo {
namespace {

// Used for the trust as well as in the label's texts, so that the panel and the window speak of
// the same host.
constexpr auto server = "calendar.example.org";

/// A server's own certificate, signed by itself, as a store would meet it.
constexpr std::string_view selfSigned = R"(
-----BEGIN CERTIFICATE-----
MIIB7jCCAZSgAwIBAgIUekl/M3/Gmzc0HlnmRegFMdPhhN8wCgYIKoZIzj0EAwIw
OzEaMBgGA1UECgwRRXhhbXBsZSBDYWxlbmRhcnMxHTAbBgNVBAMMFGNhbGVuZGFy
LmV4YW1wbGUub3JnMCAXDTI2MTIyOTEwMDIyMloYDzIxMjYxMjA1MTAwMjIyWjA7
MRowGAYDVQQKDBFFeGFtcGxlIENhbGVuZGFyczEdMBsGA1UEAwwUY2FsZW5kYXIu
ZXhhbXBsZS5vcmcwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAAQtaWoQiTIvfCwa
vYM9VxjX3Z90oYvWVWMGy6hK7KKTY8bl20rQU9bypeZpKhplI1y+VIAQ46OqlsMJ
OEG65swro3QwcjAdBgNVHQ4EFgQUPoBauATBood68GoyWoFzgSLje/cwHwYDVR0j
BBgwFoAUPoBauATBood68GoyWoFzgSLje/cwDwYDVR0TAQH/BAUwAwEB/zAfBgNV
HREEGDAWghRjYWxlbmRhci5leGFtcGxlLm9yZzAKBggqhkjOPQQDAgNIADBFAiB+
A+z8reNGx+kVEtJbHdCZDP3WXbUxTpozyacYQGX0xwIhAOnC57q93U5GC4ImKhqS
6+XulJtihmZSxcCE8g7D2siY
-----END CERTIFICATE-----
)";

const Scene certificate("certificate", [](Stage& stage) {
    const auto calendar = make<UxView>();
    const auto label = UxTextField::labelWithString(
        stringWithFormat(UxBundle::mainBundleLocalizedString("Connecting to %@…"), server));
    calendar->addSubview(label);
    calendar->addConstraints({label->centerXAnchor().constraintEqualTo(calendar->centerXAnchor()),
        label->centerYAnchor().constraintEqualTo(calendar->centerYAnchor())});
    stage.show(calendar, {640, 480});

    // The panel receives nothing but the error, so the trust has to be in the user info under this
    // key, next to the domain and code that say what went wrong.
    const auto trust = GrdTrustSerialize(server, GrdCertificatesFromPEM(selfSigned));
    const UxError error{std::string(ZebErrorDomain), ZebErrorCertificateNotTrusted, "The certificate is not trusted.",
        std::make_shared<const UxErrorUserInfo>(
            UxErrorUserInfo{{std::string(ErrorCertificateSerializedGrdTrust), trust}})};
    // Queued so that the scene function can return with its window shown before the panel asks.
    // The call hands back the answer as a bool, so the label changes only once the user has
    // decided. The block holds copies of the error and the label's reference.
    UxQueue::main().async([error, label] {
        const bool trusted = DlmCertificatePanelController::sharedController()->showCertificatePanelForError(error);
        label->setStringValue(trusted ? stringWithFormat(UxBundle::mainBundleLocalizedString("%@ is trusted."), server)
                                      : UxBundle::mainBundleLocalizedString("The connection was refused."));
    });
});

}
}
