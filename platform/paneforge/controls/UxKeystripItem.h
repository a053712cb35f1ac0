#pragma once

#include "basework/UxObject.h"
#include "paneforge/drawing/UxAppearance.h"

namespace dayloom {

class UxKeystrip;
class UxView;
class UxViewController;

/// Posted with the item as sender when what the bar shows for it changes, such as a popover opening.
inline constexpr std::string_view UxKeystripItemDidChangeNotification = "UxKeystripItemDidChangeNotification";

/// One place in a strip. The same item may stand in several strips; the bar shows it once.
class UxKeystripItem : public UxObject {
public:
    void init(std::string_view identifier) { _identifier = identifier; }

    const std::string& identifier() const { return _identifier; }
    /// What the strip shows for the item; may be null. The bar asks again each time it shows the item.
    virtual Ref<UxView> view() = 0;
    /// The controller whose view the item shows; told `viewDidAppear` each time the bar shows the item. Null at first.
    virtual Ref<UxViewController> viewController() const { return nullptr; }

    /// The items that this one holds and the bar must know of, such as a group's or a button group's popovers.
    virtual std::vector<Ref<UxKeystripItem>> containedItems() const { return {}; }

private:
    std::string _identifier;
};

/// An item that shows any view, or the view of a controller.
class UxCustomKeystripItem : public UxKeystripItem {
public:
    /// The controller's view when there is a controller.
    Ref<UxView> view() override;
    void setView(Ref<UxView> view) { _view = std::move(view); }
    Ref<UxViewController> viewController() const override { return _viewController; }
    void setViewController(Ref<UxViewController> controller) { _viewController = std::move(controller); }

private:
    Ref<UxView> _view;
    Ref<UxViewController> _viewController;
};

}
