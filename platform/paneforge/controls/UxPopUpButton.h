#pragma once

#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxPopUpButtonCell.h"

namespace dayloom {

/// Posted by the button just before its menu opens; the menu may be rebuilt then.
inline constexpr std::string_view UxPopUpButtonWillPopUpNotification = "UxPopUpButtonWillPopUpNotification";

/// Shows the selected item of a menu, and opens the menu on a press, on Space and on the vertical arrows.
/// Choosing an item selects it and then sends its action or, if it has none, the button's.
class UxPopUpButton : public UxButton {
public:
    void init(UxRect frame = {});

    UxPopUpButtonCell* cell() const { return static_cast<UxPopUpButtonCell*>(UxControl::cell()); }

    const Ref<UxMenu>& menu() const { return cell()->menu(); }
    void setMenu(Ref<UxMenu> menu) { cell()->setMenu(std::move(menu)); }
    Ref<UxMenuItem> addItemWithTitle(std::string title, UxMenuItem::Action action = {}, long tag = 0);
    void removeAllItems() { menu()->removeAllItems(); }

    Ref<UxMenuItem> selectedItem() const { return cell()->selectedItem(); }
    std::optional<std::size_t> indexOfSelectedItem() const { return menu()->indexOfItem(selectedItem()); }
    /// Null selects nothing.
    void selectItem(Ref<UxMenuItem> item) { cell()->selectItem(std::move(item)); }
    void selectItemAtIndex(std::size_t index) { selectItem(menu()->itemAtIndex(index)); }
    /// Answers whether there is such an item; if not, nothing is selected.
    virtual bool selectItemWithTag(long tag);
    /// The selected item's tag; -1 when nothing is selected.
    long selectedTag() const;
    /// The position of the first item with the tag; -1 when there is none.
    long indexOfItemWithTag(long tag) const;
    const std::vector<Ref<UxMenuItem>>& itemArray() const { return menu()->items(); }

    /// Opens the menu.
    void performClick() override;
    void keyDown(const UxEvent& event) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;

protected:
    Ref<UxCell> makeCell() const override;
    void viewDidMoveToWindow() override;
};

}
