#pragma once

#include "basework/UxBorrowed.h"
#include "paneforge/controls/UxMenuItem.h"
#include "paneforge/drawing/UxFont.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class MenuWidget;
struct UxEvent;

/// How the control that a menu belongs to follows it.
class UxMenuOwner {
public:
    virtual ~UxMenuOwner() = default;
    virtual void menuDidChange() = 0;
    virtual void menuDidClose() = 0;
    /// Comes in place of the item's action.
    virtual void menuDidChooseItem(const Ref<UxMenuItem>& item) = 0;
};

/// A list of items to choose from. Showing it returns at once, and it stays alive while it is open; the chosen
/// item's action runs after it has closed.
class UxMenu : public UxObject {
public:
    /// The menu that the user sees now, without its submenus; null when there is none.
    static Ref<UxMenu> openMenu();

    const std::vector<Ref<UxMenuItem>>& items() const { return _items; }
    std::size_t numberOfItems() const { return _items.size(); }
    /// These three answer null when there is no such item.
    Ref<UxMenuItem> itemAtIndex(std::size_t index) const;
    Ref<UxMenuItem> itemWithTag(long tag) const;
    Ref<UxMenuItem> itemWithTitle(std::string_view title) const;
    std::optional<std::size_t> indexOfItem(Borrowed<const UxMenuItem> item) const;

    /// An item that is in a menu leaves it first.
    void addItem(Ref<UxMenuItem> item);
    void insertItem(Ref<UxMenuItem> item, std::size_t index);
    Ref<UxMenuItem> addItemWithTitle(std::string title, UxMenuItem::Action action = {}, long tag = 0);
    void removeItem(Borrowed<UxMenuItem> item);
    void removeAllItems();

    const UxFont& font() const { return _font; }
    void setFont(const UxFont& font) { _font = font; }
    void setOwner(Weak<UxMenuOwner> owner) { _owner = std::move(owner); }

    /// Opens the menu beneath the rectangle of the view, at least as wide as it. An empty menu does not open.
    void popUpBelow(UxRect rect, const UxView& view, Borrowed<const UxMenuItem> highlighted = nullptr);
    /// Opens the menu at the pointer.
    void popUpContextMenu(const UxEvent& event, const UxView& view);
    bool isOpen() const { return _widget != nullptr; }
    /// Closes the menu, and those above it, without a choice.
    void cancelTracking();
    /// Does what choosing the item does, unless it is disabled.
    void performActionForItem(const Ref<UxMenuItem>& item);

private:
    friend class MenuWidget;
    friend class UxMenuItem;

    void _didChange();

    std::vector<Ref<UxMenuItem>> _items;
    UxFont _font;
    Weak<UxMenuOwner> _owner;
    MenuWidget* _widget = nullptr;
};

}
