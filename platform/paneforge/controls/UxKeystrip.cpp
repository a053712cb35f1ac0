#include "paneforge/controls/UxKeystrip.h"

namespace dayloom {

Ref<UxKeystripItem> UxKeystrip::itemForIdentifier(std::string_view identifier)
{
    for (const auto* items : {&_templateItems, &_madeItems}) {
        if (const auto found = std::ranges::find(*items, identifier, &UxKeystripItem::identifier);
            found != items->end())
            return *found;
    }
    const auto delegate = this->delegate();
    auto item = delegate ? delegate->keystripMakeItemForIdentifier(*this, std::string(identifier)) : nullptr;
    if (item)
        _madeItems.push_back(item);
    return item;
}

}
