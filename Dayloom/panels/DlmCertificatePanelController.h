#pragma once

#include "basework/UxError.h"
#include "basework/UxObject.h"

namespace dayloom {

class PnSource;
class ZebManagedNode;

inline constexpr std::string_view ZebAccountsUx_CertificatePanel = "com.vorlent.calendar.accounts.certificate.panel";

/// Asks the user, on the main window, whether to trust a server whose certificate the store could not verify, and
/// records the certificates that the user trusts. Main thread only: the panel is shown from the call.
class DlmCertificatePanelController : public UxObject {
public:
    static Ref<DlmCertificatePanelController> sharedController();

    /// Answers whether the user trusted the server. The completion runs once in every case, also for an error that is
    /// no certificate error. When the node is a principal, its account stops allowing recoverable certificates, and
    /// is saved, before the panel shows.
    bool showCertificatePanelForError(
        const UxError& error, const Ref<ZebManagedNode>& node = nullptr, std::function<void()> completion = {});
    /// The same for the certificate error wrapped in `error`, and the last node of the source; with no such node,
    /// false and no panel.
    bool showCertificatePanelForError(const UxError& error, const PnSource& source);
};

}
