/*
 * Keeps the ordered items of a menu and passes a choice on to whoever should act on it. Changes to
 * the list keep each item's link to its menu in step and end in _didChange, which refreshes an
 * open menu and tells the owner. Opening validates the items first and then leaves the showing to
 * MenuWidget.
 */
#include "paneforge/controls/UxMenu.h"

#include "paneforge/controls/MenuWidgetPrivate.h"
#include "paneforge/controls/UxMenuValidation.h"
#include "paneforge/views/UxView.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

Ref<UxMenu> UxMenu::openMenu()
{
    const auto* widget = MenuWidget::outermost();
    return widget ? widget->menu() : nullptr;
}

Ref<UxMenuItem> UxMenu::itemAtIndex(std::size_t index) const
{
    return index < _items.size() ? _items[index] : nullptr;
}

Ref<UxMenuItem> UxMenu::itemWithTag(long tag) const
{
    // A separator has tag 0 like any new item, but stands for no value.
    const auto hasTag = [tag](const auto& item) { return item->tag() == tag && !item->isSeparatorItem(); };
    // Without a match the index equals the number of items, for which itemAtIndex answers null.
    return itemAtIndex(std::ranges::find_if(_items, hasTag) - _items.begin());
}

Ref<UxMenuItem> UxMenu::itemWithTitle(std::string_view title) const
{
    return itemAtIndex(std::ranges::find(_items, title, &UxMenuItem::title) - _items.begin());
}

std::optional<std::size_t> UxMenu::indexOfItem(Borrowed<const UxMenuItem> item) const
{
    const auto found = std::ranges::find_if(_items, [&](const auto& own) { return own.get() == item.get(); });
    return found == _items.end() ? std::nullopt : std::optional<std::size_t>(found - _items.begin());
}

void UxMenu::addItem(Ref<UxMenuItem> item)
{
    insertItem(std::move(item), _items.size());
}

void UxMenu::insertItem(Ref<UxMenuItem> item, std::size_t index)
{
    // Within one menu the index counts without the item: moving A to 2 in A, B, C gives B, C, A.
    // addItem took the size, 3, before this removal, so the clamp below brings it to 2.
    if (const auto old = item->menu())
        old->removeItem(item);
    item->_menu = refTo(this);
    _items.insert(_items.begin() + std::min(index, _items.size()), std::move(item));
    _didChange();
}

Ref<UxMenuItem> UxMenu::addItemWithTitle(std::string title, UxMenuItem::Action action, long tag)
{
    auto item = make<UxMenuItem>(std::move(title), std::move(action));
    item->setTag(tag);
    addItem(item);
    return item;
}

void UxMenu::removeItem(Borrowed<UxMenuItem> item)
{
    const auto index = indexOfItem(item.get());
    if (!index)
        return;
    // The link must be gone before _didChange, because a pop-up button's cell drops its selection
    // when the selected item's menu is no longer its own.
    item->_menu.reset();
    _items.erase(_items.begin() + *index);
    _didChange();
}

void UxMenu::removeAllItems()
{
    for (const auto& item : std::exchange(_items, {}))
        item->_menu.reset();
    _didChange();
}

void UxMenu::popUpBelow(UxRect rect, const UxView& view, Borrowed<const UxMenuItem> highlighted)
{
    if (!view.window() || _items.empty() || isOpen())
        return;
    UxValidateMenu(*this);
    MenuWidget::open(*this, view.convertRectToScreen(rect), *view.window(), highlighted);
}

void UxMenu::popUpContextMenu(const UxEvent& event, const UxView& view)
{
    popUpBelow(UxRect::at(view.locationOf(event), {}), view);
}

void UxMenu::cancelTracking()
{
    // Closing starts at the outermost menu, so cancelling a submenu takes the whole chain down; a
    // menu that is not open leaves another one alone.
    if (auto* open = MenuWidget::outermost(); open && _widget)
        open->close();
}

void UxMenu::performActionForItem(const Ref<UxMenuItem>& item)
{
    // The action may empty the menu, or replace itself.
    const auto chosen = item;
    if (!chosen->isEnabled())
        return;
    // One receiver gets the choice: a living owner, else the item's action, else its named
    // command.
    if (const auto owner = _owner.lock())
        owner->menuDidChooseItem(chosen);
    else if (const auto action = chosen->action())
        action(*chosen);
    else if (!chosen->actionName().empty())
        UxApplication::sendAction(chosen->actionName(), chosen.get());
}

void UxMenu::_didChange()
{
    if (_widget)
        _widget->scheduleRefresh();
    if (const auto owner = _owner.lock())
        owner->menuDidChange();
}

}
