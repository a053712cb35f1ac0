#pragma once

#include "contacts/KqAutocompleteResult.h"
#include "paneforge/controls/UxTableCellView.h"

#include <unordered_map>

namespace dayloom {

class UxTextField;

/// A row of the list of people: the name, with what was typed of it in bold, and beside it the address or the size
/// of a group. The list keeps its rows from key to key and gives them new results, and a row places its two labels
/// itself, so that typing makes and solves nothing.
class KqAutocompleteRowView : public UxTableCellView {
public:
    /// What a row shows of a result.
    struct Texts {
        std::string name;
        /// Of the name; what was typed of it.
        std::optional<UxRange> bold;
        std::string detail;
        bool operator==(const Texts&) const = default;
    };
    /// How much room the two texts take.
    struct Sizes {
        UxSize name;
        UxSize detail;
    };

    void init();

    static Texts textsFor(const KqAutocompleteResult& result, std::string_view typed);
    /// As tall as the name, with room above and below.
    static double rowHeight(const Sizes& sizes);
    /// The narrowest width that shows both texts whole.
    static double fittingWidth(const Sizes& sizes);

    /// Shows the texts, which take the room given, measured for them before; measures them when none is given.
    void setTexts(const Texts& texts, std::optional<Sizes> sizes = std::nullopt);
    /// Shows the texts and answers their sizes.
    Sizes measure(const Texts& texts);

    const Ref<UxTextField>& nameField() const { return _name; }
    const Ref<UxTextField>& detailField() const { return _detail; }

    bool isFlipped() const override { return true; }
    void setFrameSize(UxSize size) override;
    void layout() override;

private:
    Ref<UxTextField> _name;
    Ref<UxTextField> _detail;
    Sizes _sizes;
};

/// Measures the texts of the list's rows, each name once for each part of it in bold, and each detail once, for as
/// long as it lives.
class KqAutocompleteRowMeasurer {
public:
    KqAutocompleteRowView::Sizes sizesOf(const KqAutocompleteRowView::Texts& texts);

private:
    /// A row that shows nothing, only measures.
    Ref<KqAutocompleteRowView> _row;
    std::unordered_map<std::string, UxSize> _names;
    std::unordered_map<std::string, UxSize> _details;
};

}
