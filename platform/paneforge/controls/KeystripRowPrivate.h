#pragma once

#include "paneforge/controls/UxKeystrip.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

/// One place of a row: an item, or a space that the identifiers ask for.
struct KeystripEntry {
    enum class Kind { Item, FixedSpaceSmall, FixedSpaceLarge, FlexibleSpace, EscapeGap };

    Kind kind = Kind::Item;
    Ref<UxKeystripItem> item;

    bool operator==(const KeystripEntry&) const = default;
};

/// The entries that one strip names, the other-items proxy left out; each item once.
std::vector<KeystripEntry> entriesOf(UxKeystrip& strip);
/// The space that the identifier names, if it names one.
std::optional<KeystripEntry::Kind> spaceNamed(std::string_view identifier);

/// Lays items out side by side with constraints: each keeps the width its view asks for, the views that ask for none
/// share what is left equally, and the principal item stands in the middle where the others leave room.
class KeystripRowView : public UxView {
public:
    /// A row that fills its superview keeps its items from its trailing edge; one that does not takes their width.
    void init(bool fillsWidth);

    /// The views of items that stay are kept, with whatever state they have.
    void setEntries(std::vector<KeystripEntry> entries, const Ref<UxKeystripItem>& principal);
    const std::vector<KeystripEntry>& entries() const { return _entries; }
    /// The items shown, leading first.
    std::vector<Ref<UxKeystripItem>> items() const;

    bool isFlipped() const override { return true; }

private:
    bool _fillsWidth = false;
    std::vector<KeystripEntry> _entries;
    std::vector<Ref<UxView>> _placed;
    UxLayoutConstraints _constraints;
};

}
