#pragma once

#include "Dayloom/locations/DlmLocationSuggestionResult.h"
#include "paneforge/controls/UxTableCellView.h"

namespace dayloom {

class DlmLabel;
class UxImage;

/// A row of a list of suggested places: an icon for the kind of place, the title and, where there is one, the address
/// below it. Laid out once; its texts never change.
class DlmLocationSuggestionResultView : public UxTableCellView {
public:
    void init(const Ref<DlmLocationSuggestionResult>& suggestion);

    static Ref<UxImage> iconForSuggestion(const DlmLocationSuggestionResult& suggestion);

    const Ref<DlmLocationSuggestionResult>& suggestion() const { return _suggestion; }
    const Ref<DlmLabel>& titleField() const { return _titleField; }
    /// Null when the place has no address.
    const Ref<DlmLabel>& addressField() const { return _addressField; }

    /// White texts on the selection.
    void setBackgroundStyle(UxBackgroundStyle style) override;

private:
    Ref<DlmLocationSuggestionResult> _suggestion;
    Ref<DlmLabel> _titleField;
    Ref<DlmLabel> _addressField;
};

}
