#pragma once

#include "accounts/TzAccount.h"
#include "accounts/TzKeyring.h"

namespace dayloom {

class UxButton;
class UxSecureTextField;
class UxTextField;
class UxWindow;

/// Asks for an account's password in a panel of its own, over a window or, without one, in the middle of the
/// screen. The password is checked with the authenticator and goes to the keyring alone; when the keyring cannot
/// take it, the panel stays open and says so, and the account stays unauthenticated. Main thread only.
class TzUICredentialPromptViewController : public UxObject {
public:
    void init(Ref<TzAccount> account);
    ~TzUICredentialPromptViewController() override;

    const Ref<TzAccount>& account() const { return _account; }

    /// Shows the prompt and returns at once; the completion runs once, when the prompt ends, whatever the user did.
    void displayInWindow(const Ref<UxWindow>& window, std::function<void()> completion);
    /// Ends the prompt as Cancel does.
    void cancel();

    const Ref<UxWindow>& panel() const { return _panel; }
    const Ref<UxSecureTextField>& passwordField() const { return _passwordField; }
    const Ref<UxButton>& saveButton() const { return _saveButton; }
    /// What went wrong with the last attempt; empty before one.
    std::string message() const;

private:
    struct Closing;

    void _makePanel();
    void _save();
    void _didSave(bool accepted, TzKeyringStatus status);
    void _finish();

    Ref<TzAccount> _account;
    Ref<UxWindow> _panel;
    Ref<Closing> _closing;
    Ref<UxSecureTextField> _passwordField;
    Ref<UxTextField> _messageField;
    Ref<UxButton> _saveButton;
    std::function<void()> _completion;
};

}
