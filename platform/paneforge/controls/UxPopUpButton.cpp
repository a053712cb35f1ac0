/*
 * Puts a button in front of a pop-up cell, which holds the menu and the selection. A click
 * announces the opening, marks the selected item and opens the menu; the choice then goes to the
 * cell, as the menu's owner, and not through this class.
 */
#include "paneforge/controls/UxPopUpButton.h"

#include "basework/UxNotificationCenter.h"

namespace dayloom {

void UxPopUpButton::init(UxRect frame)
{
    UxButton::init(frame);
    sendActionOn(UxEventType::LeftMouseDown);
}

Ref<UxMenuItem> UxPopUpButton::addItemWithTitle(std::string title, UxMenuItem::Action action, long tag)
{
    return menu()->addItemWithTitle(std::move(title), std::move(action), tag);
}

bool UxPopUpButton::selectItemWithTag(long tag)
{
    const auto item = menu()->itemWithTag(tag);
    selectItem(item);
    return item != nullptr;
}

long UxPopUpButton::selectedTag() const
{
    const auto item = selectedItem();
    // An item whose own tag is -1 looks the same here as no selection.
    return item ? item->tag() : -1;
}

long UxPopUpButton::indexOfItemWithTag(long tag) const
{
    const auto index = menu()->indexOfItem(menu()->itemWithTag(tag));
    return index ? static_cast<long>(*index) : -1;
}

void UxPopUpButton::performClick()
{
    if (!isEnabled())
        return;
    // Observers of the notification run arbitrary code, so the button holds on to itself until the
    // end. They may also rebuild the menu, which is why the selection is read only after the post.
    const auto self = refTo(this);
    UxNotificationCenter::defaultCenter().post(UxPopUpButtonWillPopUpNotification, this);
    // An item that is selected only by being the first gets its mark now.
    if (const auto item = selectedItem(); item && !item->isOn()) {
        // selectItem clears the item set for display, so it is put back. If the display merely
        // followed the selection, null is put back, so that it goes on following later choices.
        const auto shown = cell()->menuItem();
        selectItem(item);
        cell()->setMenuItem(shown == item ? nullptr : shown);
    }
    menu()->setFont(font());
    menu()->popUpBelow(cell()->bezelRectForBounds(bounds()), *this, selectedItem());
    // popUpBelow may decline, as with an empty menu, and then no menuDidClose would come to end
    // the highlight.
    setHighlighted(menu()->isOpen());
}

void UxPopUpButton::keyDown(const UxEvent& event)
{
    if (event.keyCode == UxKeyCode::Down || event.keyCode == UxKeyCode::Up)
        performClick();
    else
        UxButton::keyDown(event);
}

std::vector<UxAccessibilityAction> UxPopUpButton::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press, UxAccessibilityAction::ShowMenu};
}

Ref<UxCell> UxPopUpButton::makeCell() const
{
    return make<UxPopUpButtonCell>();
}

void UxPopUpButton::viewDidMoveToWindow()
{
    if (!window())
        menu()->cancelTracking();
}

}
