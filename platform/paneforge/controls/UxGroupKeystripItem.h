#pragma once

#include "paneforge/controls/UxKeystrip.h"

namespace dayloom {

class UxView;

/// An item that shows a strip of its own inline, as one piece of the bar.
class UxGroupKeystripItem : public UxKeystripItem {
public:
    /// A group whose strip shows all the items, in their order.
    static Ref<UxGroupKeystripItem> groupItemWithIdentifier(
        std::string_view identifier, std::vector<Ref<UxKeystripItem>> items);

    void init(std::string_view identifier);

    /// Its template items and identifiers decide what the group shows.
    const Ref<UxKeystrip>& groupKeystrip() const { return _groupKeystrip; }
    void setGroupKeystrip(Ref<UxKeystrip> strip);

    /// The row of the inner strip's items; made once, it follows the inner strip.
    Ref<UxView> view() override;
    std::vector<Ref<UxKeystripItem>> containedItems() const override;

private:
    Ref<UxKeystrip> _groupKeystrip;
    Ref<UxView> _view;
};

}
