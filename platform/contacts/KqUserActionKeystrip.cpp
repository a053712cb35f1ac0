#include "contacts/KqUserActionKeystrip.h"

#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "basework/UxURL.h"
#include "paneforge/controls/UxButtonGroupKeystripItem.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/windows/UxWorkspace.h"

namespace dayloom {
namespace {

bool looksLikeEmailAddress(std::string_view address)
{
    const auto at = address.find('@');
    return at != address.npos && at > 0 && at + 1 < address.size();
}

/// Only what dials: digits, a leading plus and the pause and extension signs.
std::string dialableNumber(std::string_view number)
{
    std::string digits;
    for (const char c : number) {
        if ((c >= '0' && c <= '9') || c == '*' || c == '#' || c == ',' || c == ';' || (c == '+' && digits.empty()))
            digits += c;
    }
    return digits;
}

}

Ref<KqContact> KqContact::contactWithDisplayNameEmailOrPhoneNumber(std::string name, std::string address)
{
    address = trimWhiteSpace(address);
    if (address.empty())
        return nullptr;
    auto contact = make<KqContact>();
    contact->_displayName = std::move(name);
    if (looksLikeEmailAddress(address))
        contact->_emailAddress = std::move(address);
    else if (!dialableNumber(address).empty())
        contact->_phoneNumber = std::move(address);
    else
        return nullptr;
    return contact;
}

void KqUserActionKeystrip::init(KqUserActionTitleOptions titleOptions, std::vector<KqActionType> actions)
{
    _actions = std::move(actions);
    _item = make<UxButtonGroupKeystripItem>(KqKeystripItemIdentifierUserAction);
    for (const auto action : _actions) {
        const bool isMail = action == KqActionType::Mail;
        const auto title = localizedString(isMail ? "Mail" : "Message");
        const auto image =
            UxImage::imageNamed(isMail ? UxImageNameKeystripMailTemplate : UxImageNameKeystripMessageTemplate);
        auto button = _item->makeButtonWithTitle(
            titleOptions == KqUserActionTitleOptions::ShowsTitles ? std::optional(title) : std::nullopt, image,
            weakly(this, [this, action] { _perform(action); }));
        button->setAccessibilityLabel(title);
        _item->addView(button);
        _buttons.push_back(std::move(button));
    }
    _keystrip = make<UxKeystrip>();
    _keystrip->setTemplateItems({_item});
    _keystrip->setDefaultItemIdentifiers({std::string(KqKeystripItemIdentifierUserAction)});
    updateKeystrip();
}

void KqUserActionKeystrip::updateKeystrip()
{
    for (std::size_t index = 0; index < _actions.size(); ++index) {
        const bool isMail = _actions[index] == KqActionType::Mail;
        const bool isPossible = _contact && (isMail ? !_contact->emailAddress().empty() : true);
        _buttons[index]->setEnabled(isPossible);
        _buttons[index]->setToolTip(
            isPossible && !_contact->displayName().empty() ? _contact->displayName() : std::string());
    }
}

void KqUserActionKeystrip::_perform(KqActionType action)
{
    if (!_contact)
        return;
    // The address is escaped whole, so that nothing in it can add to or change the URL.
    std::optional<UxURL> url;
    if (action == KqActionType::Mail && !_contact->emailAddress().empty())
        url = UxURL::withString("mailto:" + addingPercentEncoding(_contact->emailAddress(), "@"));
    else if (action == KqActionType::Message && !_contact->phoneNumber().empty())
        url = UxURL::withString("sms:" + addingPercentEncoding(dialableNumber(_contact->phoneNumber()), "+"));
    else if (action == KqActionType::Message)
        url = UxURL::withString("im:" + addingPercentEncoding(_contact->emailAddress(), "@"));
    if (url)
        UxWorkspace::sharedWorkspace()->openURL(*url);
}

}
