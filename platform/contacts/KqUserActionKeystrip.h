#pragma once

#include "paneforge/controls/UxKeystrip.h"

namespace dayloom {

class UxButton;
class UxButtonGroupKeystripItem;

/// The item of the contact actions in a `KqUserActionKeystrip`'s strip.
inline constexpr std::string_view KqKeystripItemIdentifierUserAction = "com.vorlent.contacts.keystrip.userAction";

/// Someone to get in touch with: a name to show, and an e-mail address or a phone number.
class KqContact : public UxObject {
public:
    /// Null without an address.
    static Ref<KqContact> contactWithDisplayNameEmailOrPhoneNumber(std::string name, std::string address);

    const std::string& displayName() const { return _displayName; }
    /// One of the two is empty.
    const std::string& emailAddress() const { return _emailAddress; }
    const std::string& phoneNumber() const { return _phoneNumber; }

private:
    std::string _displayName;
    std::string _emailAddress;
    std::string _phoneNumber;
};

enum class KqActionType { Message, Mail };
/// `ShowsTitles` puts each action's name beside its symbol.
enum class KqUserActionTitleOptions { None = 0, ShowsTitles = 1 };

/// A strip of buttons that get in touch with a contact, each action handed to the desktop as an address with its
/// scheme: a message as "sms:" for a phone number and "im:" for an e-mail address, a mail as "mailto:".
class KqUserActionKeystrip : public UxObject, public UxKeystripProvider {
public:
    void init(KqUserActionTitleOptions titleOptions, std::vector<KqActionType> actions);

    Ref<UxKeystrip> keystrip() override { return _keystrip; }
    const Ref<KqContact>& contact() const { return _contact; }
    /// Takes effect at the next `updateKeystrip`.
    void setContact(Ref<KqContact> contact) { _contact = std::move(contact); }
    /// Enables the actions that the contact's address allows.
    void updateKeystrip();

    /// In the order of the actions.
    const std::vector<Ref<UxButton>>& buttons() const { return _buttons; }

private:
    void _perform(KqActionType action);

    Ref<UxKeystrip> _keystrip;
    Ref<UxButtonGroupKeystripItem> _item;
    std::vector<KqActionType> _actions;
    std::vector<Ref<UxButton>> _buttons;
    Ref<KqContact> _contact;
};

}
