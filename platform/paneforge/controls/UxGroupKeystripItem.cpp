/*
 * Makes a strip item that contains a strip of its own and shows that strip's items in one row. The
 * row is built at the first call of `view` and then refreshes itself whenever the inner strip
 * posts a change. Replacing the inner strip discards the row and posts a change of the item, after
 * which `view` builds a new one.
 */
#include "paneforge/controls/UxGroupKeystripItem.h"

#include "basework/UxNotificationCenter.h"
#include "paneforge/controls/KeystripRowPrivate.h"

namespace dayloom {
namespace {

/// Shows the inner strip and follows its changes.
class GroupRowView : public KeystripRowView {
public:
    void init(Ref<UxKeystrip> strip)
    {
        KeystripRowView::init(false);
        _strip = strip;
        // Listens to this strip alone. The first refresh is called by hand because the strip may
        // have been filled before anyone observed it.
        observe(this, UxKeystripDidChangeNotification, strip.get(), &GroupRowView::refresh);
        refresh();
    }

    void refresh()
    {
        // Once the strip is gone, the row keeps the entries it had.
        if (const auto strip = _strip.lock())
            setEntries(entriesOf(*strip), strip->itemForIdentifier(strip->principalItemIdentifier()));
    }

private:
    Weak<UxKeystrip> _strip;
};

}

Ref<UxGroupKeystripItem> UxGroupKeystripItem::groupItemWithIdentifier(
    std::string_view identifier, std::vector<Ref<UxKeystripItem>> items)
{
    auto group = make<UxGroupKeystripItem>(identifier);
    std::vector<std::string> identifiers;
    // The identifiers have to be collected before the items are moved into the strip.
    for (const auto& item : items)
        identifiers.push_back(item->identifier());
    group->_groupKeystrip->setTemplateItems(std::move(items));
    group->_groupKeystrip->setDefaultItemIdentifiers(std::move(identifiers));
    return group;
}

void UxGroupKeystripItem::init(std::string_view identifier)
{
    UxKeystripItem::init(identifier);
    _groupKeystrip = make<UxKeystrip>();
}

void UxGroupKeystripItem::setGroupKeystrip(Ref<UxKeystrip> strip)
{
    _groupKeystrip = std::move(strip);
    // The old row follows the old strip and cannot be reused.
    _view = nullptr;
    UxNotificationCenter::defaultCenter().post(UxKeystripItemDidChangeNotification, this);
}

Ref<UxView> UxGroupKeystripItem::view()
{
    if (!_view && _groupKeystrip)
        _view = make<GroupRowView>(_groupKeystrip);
    return _view;
}

std::vector<Ref<UxKeystripItem>> UxGroupKeystripItem::containedItems() const
{
    return _groupKeystrip ? _groupKeystrip->items() : std::vector<Ref<UxKeystripItem>>{};
}

}
