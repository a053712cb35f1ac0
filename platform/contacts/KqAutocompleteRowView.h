#pragma once

#include "contacts/KqAutocompleteResult.h"
#include "paneforge/controls/UxTableCellView.h"

namespace dayloom {

class UxTextField;

/// A row of the list of people: the name, with what was typed of it in bold, and beside it the address or the size
/// of a group. The list keeps its rows from key to key and gives them new results, and a row places its two labels
/// itself, so that typing makes and solves nothing.
class KqAutocompleteRowView : public UxTableCellView {
public:
    void init();

    void setResult(const KqAutocompleteResult& result, std::string_view typed);
    /// As tall as the name, with room above and below.
    double rowHeight() const;
    /// The narrowest width that shows both texts whole.
    double fittingWidth() const;

    const Ref<UxTextField>& nameField() const { return _name; }
    const Ref<UxTextField>& detailField() const { return _detail; }

    bool isFlipped() const override { return true; }
    void setFrameSize(UxSize size) override;
    void layout() override;

private:
    Ref<UxTextField> _name;
    Ref<UxTextField> _detail;
};

}
