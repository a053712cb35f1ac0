#pragma once

#include "paneforge/controls/UxSharingService.h"
#include "paneforge/drawing/UxGeometry.h"
#include "paneforge/windows/UxPopover.h"

namespace dayloom {

class UxMenu;
class UxSharingServicePicker;
class UxView;

class UxSharingServicePickerDelegate {
public:
    virtual ~UxSharingServicePickerDelegate() = default;

    /// The services to offer, in their order; at first those proposed.
    virtual std::vector<Ref<UxSharingService>> sharingServicePickerSharingServicesForItems(
        UxSharingServicePicker&, const UxSharingService::Items&, std::vector<Ref<UxSharingService>> proposed)
    {
        return proposed;
    }
    /// Sent before the service passes the items on.
    virtual void sharingServicePickerDidChooseSharingService(UxSharingServicePicker&, const Ref<UxSharingService>&) {}
};

/// A menu of the services that can pass the items on. Choosing one passes them on at once.
class UxSharingServicePicker : public UxObject {
public:
    void init(UxSharingService::Items items);

    void setDelegate(Weak<UxSharingServicePickerDelegate> delegate) { _delegate = std::move(delegate); }
    const UxSharingService::Items& items() const { return _items; }

    /// Opens the menu beneath the rectangle of the view, or beneath the view for an empty rectangle; on this desktop
    /// a menu always hangs from the lower edge. Keep the picker while its menu is open. With no service nothing opens.
    void showRelativeToRect(UxRect rect, const Ref<UxView>& view, UxRectEdge edge);
    /// The menu that was shown last; null before.
    const Ref<UxMenu>& menu() const { return _menu; }

private:
    Ref<UxMenu> _makeMenu();

    Weak<UxSharingServicePickerDelegate> _delegate;
    UxSharingService::Items _items;
    Ref<UxMenu> _menu;
};

}
