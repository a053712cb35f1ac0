#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// One pane of a tab view: a view and what names it.
class UxTabViewItem : public UxObject {
public:
    void init(std::string identifier, Ref<UxView> view);

    const std::string& identifier() const { return _identifier; }
    const std::string& label() const { return _label; }
    void setLabel(std::string label) { _label = std::move(label); }
    const Ref<UxView>& view() const { return _view; }

private:
    std::string _identifier;
    std::string _label;
    Ref<UxView> _view;
};

/// Shows one of its panes at a time, filling its bounds, without tabs or border: its owner switches the panes, from
/// a pop-up for instance. A pane that is not shown is out of the view tree, so it is neither laid out nor drawn.
class UxTabView : public UxView {
public:
    void init(UxRect frame = {});

    const std::vector<Ref<UxTabViewItem>>& tabViewItems() const { return _items; }
    int numberOfTabViewItems() const { return static_cast<int>(_items.size()); }
    /// The first pane added is shown.
    void addTabViewItem(Ref<UxTabViewItem> item);
    /// -1 when the item is not one of the panes.
    int indexOfTabViewItem(const Ref<UxTabViewItem>& item) const;
    /// Null before the first pane is added.
    Ref<UxTabViewItem> selectedTabViewItem() const;
    int indexOfSelectedTabViewItem() const { return _selected; }
    /// Outside the panes nothing changes.
    void selectTabViewItemAtIndex(int index);

    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

private:
    std::vector<Ref<UxTabViewItem>> _items;
    int _selected = -1;
};

}
