#pragma once

#include "paneforge/controls/UxKeystripItem.h"

namespace dayloom {

class UxKeystrip;

class UxKeystripDelegate {
public:
    virtual ~UxKeystripDelegate() = default;
    /// Asked for an identifier that names no template item.
    virtual Ref<UxKeystripItem> keystripMakeItemForIdentifier(UxKeystrip&, const std::string&) { return nullptr; }
};

/// Whatever builds a strip for a responder to offer.
class UxKeystripProvider {
public:
    virtual ~UxKeystripProvider() = default;
    virtual Ref<UxKeystrip> keystrip() = 0;
};

/// What the touch-control strip shows for one responder: a row of items, named by their identifiers.
class UxKeystrip : public UxObject {
public:
    Ref<UxKeystripDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<UxKeystripDelegate> delegate) { _delegate = std::move(delegate); }

    /// The items that the strip can show.
    const std::vector<Ref<UxKeystripItem>>& templateItems() const { return _templateItems; }
    void setTemplateItems(std::vector<Ref<UxKeystripItem>> items) { _templateItems = std::move(items); }
    /// What it does show, in order. An identifier without an item shows nothing.
    const std::vector<std::string>& defaultItemIdentifiers() const { return _defaultItemIdentifiers; }
    void setDefaultItemIdentifiers(std::vector<std::string> names) { _defaultItemIdentifiers = std::move(names); }
    /// The item to centre; empty for none.
    const std::string& principalItemIdentifier() const { return _principalItemIdentifier; }
    void setPrincipalItemIdentifier(std::string_view identifier) { _principalItemIdentifier = identifier; }

    /// A template item, or else one that the delegate makes, once.
    Ref<UxKeystripItem> itemForIdentifier(std::string_view identifier);

private:
    Weak<UxKeystripDelegate> _delegate;
    std::vector<Ref<UxKeystripItem>> _templateItems;
    std::vector<Ref<UxKeystripItem>> _madeItems;
    std::vector<std::string> _defaultItemIdentifiers;
    std::string _principalItemIdentifier;
};

}
