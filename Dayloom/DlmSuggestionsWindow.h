#pragma once

#include "contacts/KqAutocompleteResultWindowBase.h"

namespace dayloom {

/// The line between two rows of suggestions.
class DlmSuggestionsTableRowDividerView : public UxView {
public:
    void init();

    bool allowsVibrancy() const override { return true; }
};

/// A row with a divider along its top edge, which gives way to a rounded highlight on either side of it.
class DlmVibrantDividerRowView : public UxTableRowView {
public:
    void init(double dividerHeight);

    const Ref<UxView>& dividerView() const { return _dividerView; }
    void setDividerHeight(double height);
    void updateDividerVisibility();

    void setSelected(bool selected) override;
    void setPreviousRowSelected(bool selected) override;

private:
    Ref<UxView> _dividerView;
    Ref<UxLayoutConstraint> _dividerHeight;
};

/// The list of a suggestions field, with dividers between its rows.
class DlmSuggestionsWindow : public KqAutocompleteResultWindowBase {
public:
    void init();

    Ref<UxTableRowView> tableViewRowViewForRow(UxTableView& table, int row) override;
    /// A row kept by a reload may have moved to or from the top, where no divider is.
    void tableViewDidAddRowViewForRow(UxTableView& table, UxTableRowView& rowView, int row) override;
};

}
