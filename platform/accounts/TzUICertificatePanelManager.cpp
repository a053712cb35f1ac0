#include "accounts/TzUICertificatePanelManager.h"

#include "accounts/TzPromptLayoutPrivate.h"

#include "basework/UxFormat.h"
#include "basework/dates/UxDateFormatter.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {
namespace {

constexpr double panelWidth = 460;

/// The panel's default button, which refuses: Return answers it as Escape does, so that a key pressed out of habit
/// never trusts a server that may be posing as another. Trusting takes a click, or Space once Tab has reached it.
class RefuseButton final : public UxButton {
public:
    bool performKeyEquivalent(const UxEvent& event) override
    {
        if (event.keyCode != UxKeyCode::Escape || event.modifierFlags != UxEventModifierFlags::None || !isEnabled())
            return UxButton::performKeyEquivalent(event);
        performClick();
        return true;
    }
};

Ref<UxTextField> wrappingLabel(
    std::string text, UxFont font = UxFont::systemFontOfSize(12), UxColor color = UxColor::labelColor())
{
    return TzPromptLabel(std::move(text), panelWidth, font, color);
}

std::string dayText(UxDate date)
{
    return UxDateFormatter::localizedStringFromDate(date, UxDateFormatterStyle::Medium, UxDateFormatterStyle::None);
}

Ref<UxView> certificateView(const GrdCertificate& certificate)
{
    const auto secondary = UxColor::secondaryLabelColor();
    std::vector<Ref<UxView>> lines{
        UxTextField::labelWithString(certificate.subjectSummary, UxFont::boldSystemFontOfSize(12)),
        wrappingLabel(stringWithFormat(localizedString("Issued by %@"),
                          certificate.isSelfSigned ? localizedString("itself") : certificate.issuerSummary),
            UxFont::systemFontOfSize(11), secondary),
        wrappingLabel(stringWithFormat(localizedString("Valid from %1$@ to %2$@"), dayText(certificate.notValidBefore),
                          dayText(certificate.notValidAfter)),
            UxFont::systemFontOfSize(11), secondary),
        wrappingLabel(stringWithFormat(localizedString("SHA-256 %@"), certificate.sha256Fingerprint),
            UxFont::systemFontOfSize(10), secondary),
    };
    const auto stack = UxStackView::stackViewWithViews(lines);
    stack->setOrientation(UxLayoutOrientation::Vertical);
    stack->setAlignment(UxLayoutAttribute::Leading);
    stack->setSpacing(2);
    return stack;
}

}

void TzUICertificatePanelManager::init(UxError error)
{
    _error = std::move(error);
    if (const auto* trust = _error.userInfoValue<Ref<GrdTrust>>(UxURLErrorFailingURLPeerTrustErrorKey))
        _trust = *trust;
}

void TzUICertificatePanelManager::showCertificatePanelInWindow(
    const Ref<UxWindow>& window, bool, const Ref<TzAccount>& account, Completion completion)
{
    _completion = std::move(completion);
    if (!_trust)
        return _finish(false);
    const auto self = refTo(this);
    _panel = _makePanel(*_trust, account);
    TzPlacePrompt(*_panel, window);
    UxApplication::runModalForWindow(_panel);
    // A panel that left the screen without an answer was refused.
    _finish(false);
}

Ref<UxWindow> TzUICertificatePanelManager::_makePanel(const GrdTrust& trust, const Ref<TzAccount>& account)
{
    std::vector<Ref<UxView>> rows{
        wrappingLabel(
            stringWithFormat(localizedString("The certificate of “%@” cannot be verified."), trust.hostName()),
            UxFont::boldSystemFontOfSize(13)),
        wrappingLabel(localizedString("Another server may be posing as it, to read what you send. Trust it only if you "
                                      "know that this certificate is the right one.")),
    };
    if (account) {
        rows.push_back(wrappingLabel(stringWithFormat(localizedString("Account: %@"), account->accountDescription()),
            UxFont::systemFontOfSize(11), UxColor::secondaryLabelColor()));
    }
    for (const auto& certificate : trust.certificates())
        rows.push_back(certificateView(certificate));
    for (const auto& finding : trust.evaluate())
        rows.push_back(wrappingLabel("• " + finding, UxFont::systemFontOfSize(11), UxColor::systemRedColor()));

    _cancelButton = make<RefuseButton>();
    _cancelButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    _cancelButton->setTitle(localizedString("Cancel"));
    _cancelButton->setAction(weakly(this, [this] { _finish(false); }));
    _cancelButton->setKeyEquivalent("\r");
    _trustButton = UxButton::buttonWithTitle(localizedString("Trust"), weakly(this, [this] { _finish(true); }));
    const auto content = TzPromptContent(rows, {_cancelButton, _trustButton}, panelWidth);
    auto panel = make<UxWindow>(UxRect{0, 0, panelWidth, 200}, UxWindowStyle::Titled);
    panel->setTitle(localizedString("Verify Certificate"));
    panel->setContentView(content);
    // Settled before it shows, so that its first picture has its final size.
    panel->layoutIfNeeded();
    return panel;
}

void TzUICertificatePanelManager::_finish(bool accepted)
{
    const auto completion = std::exchange(_completion, nullptr);
    if (!completion)
        return;
    ZebCertificatesByHostname certificates;
    if (accepted && _trust) {
        auto& chain = certificates[_trust->hostName()];
        for (const auto& certificate : _trust->certificates())
            chain.push_back(certificate.data);
    }
    if (_panel) {
        UxApplication::stopModal();
        _panel->orderOut();
    }
    completion(accepted, certificates);
}

}
