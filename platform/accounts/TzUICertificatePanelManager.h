#pragma once

#include "accounts/GrdTrust.h"
#include "accounts/TzAccount.h"
#include "zebstore/ZebCertificateErrorHandler.h"

namespace dayloom {

class UxButton;
class UxWindow;

/// Asks the user whether to trust a server whose certificate failed its check. It shows the host, each certificate
/// of the chain (subject, issuer, validity, fingerprint) and what the check found. Cancel is its default button, and
/// Return answers it as Escape does: only pressing Trust trusts.
class TzUICertificatePanelManager : public UxObject {
public:
    /// Told once: whether the user trusts the server and, when so, the chain by the host name it was presented for.
    using Completion = std::function<void(bool accepted, const ZebCertificatesByHostname& certificates)>;

    /// The error carries the trust under `UxURLErrorFailingURLPeerTrustErrorKey`.
    void init(UxError error);

    /// Shows the panel over the window, or in the middle of the screen without one, and returns once the user has
    /// decided, after the completion has run. Without a trust in the error the completion refuses at once.
    void showCertificatePanelInWindow(
        const Ref<UxWindow>& window, bool isSetup, const Ref<TzAccount>& account, Completion completion);

    /// The panel while it is shown; null otherwise.
    const Ref<UxWindow>& panel() const { return _panel; }
    const Ref<UxButton>& trustButton() const { return _trustButton; }
    const Ref<UxButton>& cancelButton() const { return _cancelButton; }

private:
    Ref<UxWindow> _makePanel(const GrdTrust& trust, const Ref<TzAccount>& account);
    void _finish(bool accepted);

    UxError _error;
    Ref<GrdTrust> _trust;
    Ref<UxWindow> _panel;
    Ref<UxButton> _trustButton;
    Ref<UxButton> _cancelButton;
    Completion _completion;
};

}
