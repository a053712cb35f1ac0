/*
 * Keeps the items and identifiers of one strip, resolves identifiers to items, and posts a
 * notification when its settings change. `items` walks the default identifiers through
 * `itemForIdentifier`, which looks among the template items, then among those made earlier, and
 * finally asks the delegate.
 */
#include "paneforge/controls/UxKeystrip.h"

#include "basework/UxNotificationCenter.h"
#include "paneforge/views/UxViewController.h"

namespace dayloom {

Ref<UxView> UxCustomKeystripItem::view()
{
    return _viewController ? _viewController->view() : _view;
}

void UxKeystrip::setTemplateItems(std::vector<Ref<UxKeystripItem>> items)
{
    // Posts even when the same items are set again, unlike the setters below, which compare first.
    _templateItems = std::move(items);
    _didChange();
}

void UxKeystrip::setDefaultItemIdentifiers(std::vector<std::string> names)
{
    // `std::exchange` hands back the old names, which are then compared with those just stored.
    if (std::exchange(_defaultItemIdentifiers, std::move(names)) != _defaultItemIdentifiers)
        _didChange();
}

void UxKeystrip::setPrincipalItemIdentifier(std::string_view identifier)
{
    if (_principalItemIdentifier != identifier) {
        _principalItemIdentifier = identifier;
        _didChange();
    }
}

void UxKeystrip::setEscapeKeyReplacementItem(Ref<UxKeystripItem> item)
{
    if (std::exchange(_escapeKeyReplacementItem, std::move(item)) != _escapeKeyReplacementItem)
        _didChange();
}

void UxKeystrip::setSuppressesLessFocusedBars(bool suppresses)
{
    if (std::exchange(_suppressesLessFocusedBars, suppresses) != suppresses)
        _didChange();
}

Ref<UxKeystripItem> UxKeystrip::itemForIdentifier(std::string_view identifier)
{
    if (identifier.empty())
        return nullptr;
    // Template items come first, so one set later hides a made item of the same identifier.
    for (const auto* items : {&_templateItems, &_madeItems}) {
        if (const auto found = std::ranges::find(*items, identifier, &UxKeystripItem::identifier);
            found != items->end())
            return *found;
    }
    const auto delegate = this->delegate();
    auto item = delegate ? delegate->keystripMakeItemForIdentifier(*this, std::string(identifier)) : nullptr;
    // Kept so that later lookups return the same object, provided that it carries the identifier
    // asked for. A null answer is not remembered, and the delegate is asked again next time.
    if (item)
        _madeItems.push_back(item);
    return item;
}

std::vector<Ref<UxKeystripItem>> UxKeystrip::items()
{
    std::vector<Ref<UxKeystripItem>> items;
    for (const auto& identifier : _defaultItemIdentifiers) {
        if (auto item = itemForIdentifier(identifier); item && std::ranges::find(items, item) == items.end())
            items.push_back(std::move(item));
    }
    return items;
}

void UxKeystrip::_didChange()
{
    UxNotificationCenter::defaultCenter().post(UxKeystripDidChangeNotification, this);
}

}
