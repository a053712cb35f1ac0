/*
 * Builds a menu from the services that can take the items, after the delegate has had its say on
 * the list, and opens it below a rectangle or a whole view.
 */
#include "paneforge/controls/UxSharingServicePicker.h"

#include "paneforge/controls/UxMenu.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

void UxSharingServicePicker::init(UxSharingService::Items items)
{
    _items = std::move(items);
}

void UxSharingServicePicker::showRelativeToRect(UxRect rect, const Ref<UxView>& view, UxRectEdge)
{
    if (!view)
        return;
    _menu = _makeMenu();
    // Both sides must be empty: a rectangle 0 wide and 20 high is still used as given.
    if (rect.width <= 0 && rect.height <= 0)
        rect = view->bounds();
    _menu->popUpBelow(rect, *view);
}

Ref<UxMenu> UxSharingServicePicker::_makeMenu()
{
    auto services = UxSharingService::sharingServicesForItems(_items);
    if (const auto delegate = _delegate.lock())
        services = delegate->sharingServicePickerSharingServicesForItems(*this, _items, std::move(services));
    auto menu = make<UxMenu>();
    for (const auto& service : services) {
        // The delegate's list may hold nulls or services of its own, so each is checked again.
        if (!service || !service->canPerformWithItems(_items))
            continue;
        // The picker holds the menu, so a strong reference back from an item's action would keep
        // both alive.
        const auto item = menu->addItemWithTitle(service->menuItemTitle(), weakly(this, [this, service] {
            if (const auto delegate = _delegate.lock())
                delegate->sharingServicePickerDidChooseSharingService(*this, service);
            service->performWithItems(_items);
        }));
        item->setImage(service->image());
    }
    return menu;
}

}
