#pragma once

#include "paneforge/controls/UxKeystripItem.h"

namespace dayloom {

class UxKeystrip;

/// Identifiers that name no item of a strip but a place in the bar.
inline constexpr std::string_view UxKeystripItemIdentifierFixedSpaceSmall = "UxKeystripItemIdentifierFixedSpaceSmall";
inline constexpr std::string_view UxKeystripItemIdentifierFixedSpaceLarge = "UxKeystripItemIdentifierFixedSpaceLarge";
inline constexpr std::string_view UxKeystripItemIdentifierFlexibleSpace = "UxKeystripItemIdentifierFlexibleSpace";
/// Where the strips of the responders further up the chain show their items.
inline constexpr std::string_view UxKeystripItemIdentifierOtherItemsProxy = "UxKeystripItemIdentifierOtherItemsProxy";

/// Posted with the strip as sender whenever what it would show changes.
inline constexpr std::string_view UxKeystripDidChangeNotification = "UxKeystripDidChangeNotification";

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
    void setTemplateItems(std::vector<Ref<UxKeystripItem>> items);
    /// What it does show, in order. An identifier without an item, the empty one too, shows nothing.
    const std::vector<std::string>& defaultItemIdentifiers() const { return _defaultItemIdentifiers; }
    void setDefaultItemIdentifiers(std::vector<std::string> names);
    /// The item to centre; empty for none.
    const std::string& principalItemIdentifier() const { return _principalItemIdentifier; }
    void setPrincipalItemIdentifier(std::string_view identifier);
    /// Takes the place that the bar keeps at its leading end for the Escape key; null for none.
    const Ref<UxKeystripItem>& escapeKeyReplacementItem() const { return _escapeKeyReplacementItem; }
    void setEscapeKeyReplacementItem(Ref<UxKeystripItem> item);
    /// Whether the strips further up the chain stay hidden, even where this one has the other-items proxy.
    bool suppressesLessFocusedBars() const { return _suppressesLessFocusedBars; }
    void setSuppressesLessFocusedBars(bool suppresses);

    /// A template item, or else one that the delegate makes, once.
    Ref<UxKeystripItem> itemForIdentifier(std::string_view identifier);
    /// The items that the identifiers name, in their order, each once.
    std::vector<Ref<UxKeystripItem>> items();

private:
    void _didChange();

    Weak<UxKeystripDelegate> _delegate;
    std::vector<Ref<UxKeystripItem>> _templateItems;
    std::vector<Ref<UxKeystripItem>> _madeItems;
    std::vector<std::string> _defaultItemIdentifiers;
    std::string _principalItemIdentifier;
    Ref<UxKeystripItem> _escapeKeyReplacementItem;
    bool _suppressesLessFocusedBars = false;
};

}
