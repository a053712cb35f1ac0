#include "paneforge/views/UxTabView.h"

#include <algorithm>

namespace dayloom {

void UxTabViewItem::init(std::string identifier, Ref<UxView> view)
{
    _identifier = std::move(identifier);
    _view = std::move(view);
}

void UxTabView::init(UxRect frame)
{
    UxView::init(frame);
}

void UxTabView::addTabViewItem(Ref<UxTabViewItem> item)
{
    if (!item)
        return;
    _items.push_back(std::move(item));
    if (_selected < 0)
        selectTabViewItemAtIndex(0);
}

int UxTabView::indexOfTabViewItem(const Ref<UxTabViewItem>& item) const
{
    const auto found = std::ranges::find(_items, item);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

Ref<UxTabViewItem> UxTabView::selectedTabViewItem() const
{
    return _selected < 0 ? nullptr : _items[_selected];
}

void UxTabView::selectTabViewItemAtIndex(int index)
{
    if (index < 0 || index >= numberOfTabViewItems() || index == _selected)
        return;
    if (const auto shown = selectedTabViewItem(); shown && shown->view())
        shown->view()->removeFromSuperview();
    _selected = index;
    if (const auto& view = _items[index]->view()) {
        view->setTranslatesAutoresizingMaskIntoConstraints(true);
        view->setFrame(bounds());
        view->setAutoresizingMask(UxAutoresizingMask::WidthSizable | UxAutoresizingMask::HeightSizable);
        addSubview(view);
    }
    setNeedsLayout();
}

UxAccessibilityValue UxTabView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    if (attribute == UxAccessibilityAttribute::Role)
        return UxAccessibilityRole::Group;
    return UxView::accessibilityAttributeValue(attribute);
}

}
