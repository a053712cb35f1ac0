/*
 * Holds the state of one menu line and reports changes of what it shows to the menu it is in. The
 * setters here go through _set, which ends in the menu's _didChange; whether an item shows under
 * held modifiers also depends on its neighbour in that menu.
 */
#include "paneforge/controls/UxMenuItem.h"

#include "paneforge/controls/UxMenu.h"
#include "paneforge/views/ViewPrivate.h"

namespace dayloom {

// Stores before it notifies, since the menu's owner reads the new title and image during the call.
// An equal value stops here, so setting the same state again causes no refresh. An item outside a
// menu is just changed.
template<class T>
void UxMenuItem::_set(T& property, T value)
{
    if (property == value)
        return;
    property = std::move(value);
    if (const auto owner = menu())
        owner->_didChange();
}

void UxMenuItem::init(std::string title, Action action)
{
    _title = std::move(title);
    _action = std::move(action);
}

Ref<UxMenuItem> UxMenuItem::separatorItem()
{
    auto item = make<UxMenuItem>();
    item->_isSeparator = true;
    item->_isEnabled = false;
    return item;
}

void UxMenuItem::setTitle(std::string title)
{
    _set(_title, std::move(title));
}

void UxMenuItem::setAttributedTitle(std::optional<UxAttributedString> title)
{
    // The text is read before the move below empties the argument. Passing none removes only the
    // styling: after a styled "Red", title() is still "Red".
    if (title)
        _set(_title, title->string());
    _set(_attributedTitle, std::move(title));
}

void UxMenuItem::setImage(Ref<UxImage> image)
{
    _set(_image, std::move(image));
}

void UxMenuItem::setIndentationLevel(int level)
{
    _set(_indentationLevel, level);
}

void UxMenuItem::setEnabled(bool enabled)
{
    _set(_isEnabled, enabled);
}

void UxMenuItem::setToolTip(std::string toolTip)
{
    _set(_toolTip, std::move(toolTip));
}

void UxMenuItem::setAlternate(bool alternate)
{
    _set(_isAlternate, alternate);
}

void UxMenuItem::setKeyEquivalentModifierMask(UxEventModifierFlags mask)
{
    _set(_keyEquivalentModifierMask, mask);
}

bool UxMenuItem::isShownWithModifiers(UxEventModifierFlags held) const
{
    if (_isHidden)
        return false;
    const auto mask = _keyEquivalentModifierMask;
    // Further held keys do not matter: a mask of one key also matches that key plus another. An
    // empty mask never matches, so an alternate without one stays hidden and the item before it
    // stays shown.
    const bool isHeld = mask != UxEventModifierFlags::None && (held & mask) == mask;
    if (_isAlternate)
        return isHeld;
    // An item gives way to the alternate that follows it.
    const auto menu = _menu.lock();
    const auto index = menu ? menu->indexOfItem(this) : std::nullopt;
    const auto next = index ? menu->itemAtIndex(*index + 1) : nullptr;
    if (!next || !next->_isAlternate)
        return true;
    const auto nextMask = next->_keyEquivalentModifierMask;
    return !(nextMask != UxEventModifierFlags::None && (held & nextMask) == nextMask);
}

void UxMenuItem::setHidden(bool hidden)
{
    _set(_isHidden, hidden);
}

void UxMenuItem::setOn(bool on)
{
    _set(_isOn, on);
}

void UxMenuItem::setSubmenu(Ref<UxMenu> submenu)
{
    _set(_submenu, std::move(submenu));
}

void UxMenuItem::setView(Ref<UxView> view)
{
    // The old link goes before the new one is made; in the other order, setting the same view
    // again would leave it without its item.
    if (_view)
        _view->privateData().extras().menuItem.reset();
    if (view)
        view->privateData().extras().menuItem = refTo(this);
    _set(_view, std::move(view));
}

}
