#pragma once

#include "paneforge/controls/UxCell.h"

namespace dayloom {

/// `SourceList` draws a rounded highlight, in the accent colour wherever the keyboard is.
enum class UxTableViewSelectionHighlightStyle { None = -1, Regular = 0, SourceList = 1 };

/// One row of a table: draws the selection behind the views of its columns. The table sets its state.
class UxTableRowView : public UxView {
public:
    bool isSelected() const { return _isSelected; }
    virtual void setSelected(bool selected);
    bool isPreviousRowSelected() const { return _isPreviousRowSelected; }
    virtual void setPreviousRowSelected(bool selected);
    /// Whether a selection is drawn in the accent colour.
    bool isEmphasized() const { return _isEmphasized; }
    void setEmphasized(bool emphasized);
    UxTableViewSelectionHighlightStyle selectionHighlightStyle() const { return _highlightStyle; }
    void setSelectionHighlightStyle(UxTableViewSelectionHighlightStyle style);
    /// What the row's content is drawn on.
    virtual UxBackgroundStyle interiorBackgroundStyle() const;

    /// Null where the column has no view.
    Ref<UxView> viewAtColumn(int column) const;

    bool isFlipped() const override { return true; }
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    bool accessibilityIsIgnored() const override { return false; }
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

private:
    friend class UxTableView;

    void _setColumnViews(std::vector<Ref<UxView>> views);
    void _restyle();

    std::vector<Ref<UxView>> _columnViews;
    UxTableViewSelectionHighlightStyle _highlightStyle = UxTableViewSelectionHighlightStyle::Regular;
    bool _isSelected = false;
    bool _isPreviousRowSelected = false;
    bool _isEmphasized = false;
};

}
