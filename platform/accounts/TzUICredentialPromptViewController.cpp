#include "accounts/TzUICredentialPromptViewController.h"

#include "accounts/TzAuthenticator.h"
#include "accounts/TzPromptLayoutPrivate.h"
#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxSecureTextField.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {
namespace {

constexpr double panelWidth = 380;

}

/// Closing the panel by its title bar is Cancel.
struct TzUICredentialPromptViewController::Closing : UxObject, UxWindowDelegate {
    void windowWillClose(UxWindow&) override
    {
        if (const auto prompt = owner.lock())
            prompt->_finish();
    }

    Weak<TzUICredentialPromptViewController> owner;
};

void TzUICredentialPromptViewController::init(Ref<TzAccount> account)
{
    _account = std::move(account);
}

TzUICredentialPromptViewController::~TzUICredentialPromptViewController()
{
    if (_panel)
        _panel->orderOut();
}

void TzUICredentialPromptViewController::displayInWindow(const Ref<UxWindow>& window, std::function<void()> completion)
{
    _completion = std::move(completion);
    _makePanel();
    TzPlacePrompt(*_panel, window);
    _panel->makeKeyAndOrderFront();
    _panel->makeFirstResponder(_passwordField);
}

void TzUICredentialPromptViewController::cancel()
{
    _finish();
}

std::string TzUICredentialPromptViewController::message() const
{
    return _messageField && !_messageField->isHidden() ? _messageField->stringValue() : "";
}

void TzUICredentialPromptViewController::_makePanel()
{
    const auto& account = *_account;
    const auto who = account.username().empty() || account.hostName().empty()
        ? localizedString("Enter the password of this account.")
        : stringWithFormat(
            localizedString("Enter the password of %1$@ on %2$@."), account.username(), account.hostName());
    _passwordField = make<UxSecureTextField>();
    _passwordField->setPlaceholderString(localizedString("Password"));
    _passwordField->setTranslatesAutoresizingMaskIntoConstraints(false);
    _passwordField->addConstraint(
        _passwordField->widthAnchor().constraintEqualToConstant(panelWidth - 2 * TzPromptMargin));
    _messageField = TzPromptLabel({}, panelWidth, UxFont::systemFontOfSize(11), UxColor::systemRedColor());
    _messageField->setHidden(true);

    const auto cancelButton = UxButton::buttonWithTitle(
        localizedString("Cancel"), weakly(this, &TzUICredentialPromptViewController::_finish));
    cancelButton->setKeyEquivalent("\x1b");
    _saveButton =
        UxButton::buttonWithTitle(localizedString("Save"), weakly(this, &TzUICredentialPromptViewController::_save));
    _saveButton->setKeyEquivalent("\r");
    const auto content = TzPromptContent(
        {
            TzPromptLabel(
                stringWithFormat(localizedString("The account “%@” needs its password."), account.accountDescription()),
                panelWidth, UxFont::boldSystemFontOfSize(13)),
            TzPromptLabel(who, panelWidth, UxFont::systemFontOfSize(12), UxColor::secondaryLabelColor()),
            _passwordField,
            _messageField,
        },
        {cancelButton, _saveButton}, panelWidth);

    _panel = make<UxWindow>(UxRect{0, 0, panelWidth, 160}, UxWindowStyle::Titled);
    _panel->setTitle(localizedString("Account Password"));
    _panel->setContentView(content);
    _closing = make<Closing>();
    _closing->owner = refTo(this);
    _panel->setDelegate(_closing);
    _panel->setContentSize(content->fittingSize());
    _panel->layoutIfNeeded();
}

void TzUICredentialPromptViewController::_save()
{
    if (!_panel || !_saveButton->isEnabled())
        return;
    _saveButton->setEnabled(false);
    _messageField->setHidden(true);
    // The server and the keyring may take long; the prompt waits for them off the main thread.
    UxQueue::global().async([self = refTo(this), account = _account, password = _passwordField->secretValue()] {
        const auto authenticator = TzCurrentAuthenticator();
        const bool accepted = authenticator && authenticator->acceptsPassword(*account, password);
        const auto status = accepted ? TzKeyring::storePassword(*account, password) : TzKeyringStatus::Failed;
        UxQueue::main().async([self, accepted, status] { self->_didSave(accepted, status); });
    });
}

void TzUICredentialPromptViewController::_didSave(bool accepted, TzKeyringStatus status)
{
    if (!_panel)
        return;
    _saveButton->setEnabled(true);
    if (accepted && status == TzKeyringStatus::Done) {
        _account->setAuthenticated(true);
        return _finish();
    }
    _messageField->setStringValue(accepted
            ? stringWithFormat(localizedString("The password was not saved. %@"), TzKeyringStatusDescription(status))
            : localizedString("The server did not accept this password."));
    _messageField->setHidden(false);
    _panel->setContentSize(_panel->contentView()->fittingSize());
}

void TzUICredentialPromptViewController::_finish()
{
    const auto completion = std::exchange(_completion, nullptr);
    if (const auto panel = std::exchange(_panel, nullptr)) {
        panel->setDelegate({});
        panel->orderOut();
    }
    if (_passwordField)
        _passwordField->setSecretValue({});
    if (completion)
        completion();
}

}
