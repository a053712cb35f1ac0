#pragma once

#include "paneforge/controls/UxTableView.h"

namespace dayloom {

class DlmSuggestionsField;

/// A table of one column whose selection follows the pointer, for a host's own lists of suggestions. A click goes to
/// the delegate's `tableViewDidClickTableColumn`.
class DlmSuggestionsTable : public UxTableView {
public:
    void init(UxRect frame = {});

    void selectRow(int row) { selectRowIndexes({row}); }
    /// Both answer whether the selection moved.
    bool moveUp();
    bool moveDown();

    void mouseMoved(const UxEvent& event) override;
    void mouseExited(const UxEvent& event) override;
    void mouseDown(const UxEvent& event) override;

    /// Kept for the host.
    Ref<DlmSuggestionsField> suggestionsField() const { return _suggestionsField.lock(); }
    void setSuggestionsField(Weak<DlmSuggestionsField> value) { _suggestionsField = std::move(value); }

private:
    Weak<DlmSuggestionsField> _suggestionsField;
};

}
