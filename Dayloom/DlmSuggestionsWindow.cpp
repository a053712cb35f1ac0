/*
 * Builds the list window whose rows each carry a divider along the top. The window picks the
 * divider's height from the row's index, both when it makes a row view and when one is added to
 * the table. The row view itself hides or shows the divider as the selection of its own row or the
 * one above changes.
 */
#include "Dayloom/DlmSuggestionsWindow.h"

#include "Dayloom/DlmAutoLayout.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/views/LxLayer.h"

namespace dayloom {
namespace {

/// The first row has none.

double dividerHeightOfRow(int row)
{
    return row == 0 ? 0 : 2;
}

}

void DlmSuggestionsTableRowDividerView::init()
{
    UxView::init();
    setTranslatesAutoresizingMaskIntoConstraints(false);
    layer()->setBackgroundColor(UxColor::quaternaryLabelColor());
}

void DlmVibrantDividerRowView::init(double dividerHeight)
{
    UxTableRowView::init();
    _dividerView = make<DlmSuggestionsTableRowDividerView>();
    addSubview(_dividerView);
    // The vertical format pins the top edge only, which leaves the height to the constraint kept
    // in `_dividerHeight`.
    for (const auto format : {"H:|[dividerView]|", "V:|[dividerView]"})
        DlmAutoLayout::installConstraintsWithVisualFormat(format, {{"dividerView", _dividerView}});
    _dividerHeight = _dividerView->heightAnchor().constraintEqualToConstant(dividerHeight);
    _dividerHeight->setActive(true);
}

void DlmVibrantDividerRowView::setDividerHeight(double height)
{
    _dividerHeight->setConstant(height);
}

void DlmVibrantDividerRowView::updateDividerVisibility()
{
    // A highlight touches two dividers: selecting row 3 hides its own and, through
    // `isPreviousRowSelected`, that of row 4. Under other highlight styles both stay.
    _dividerView->setHidden(selectionHighlightStyle() == UxTableViewSelectionHighlightStyle::SourceList
        && (isSelected() || isPreviousRowSelected()));
}

void DlmVibrantDividerRowView::setSelected(bool selected)
{
    // The base class goes first, so that `isSelected` already gives the new state when the divider
    // is updated.
    UxTableRowView::setSelected(selected);
    updateDividerVisibility();
}

void DlmVibrantDividerRowView::setPreviousRowSelected(bool selected)
{
    UxTableRowView::setPreviousRowSelected(selected);
    updateDividerVisibility();
}

void DlmSuggestionsWindow::init()
{
    KqAutocompleteResultWindowBase::init();
    contentView()->setAppearance(make<UxAppearance>(UxAppearanceNameVibrantLight));
    tableView()->setSelectionHighlightStyle(UxTableViewSelectionHighlightStyle::SourceList);
}

Ref<UxTableRowView> DlmSuggestionsWindow::tableViewRowViewForRow(UxTableView&, int row)
{
    return make<DlmVibrantDividerRowView>(dividerHeightOfRow(row));
}

void DlmSuggestionsWindow::tableViewDidAddRowViewForRow(UxTableView&, UxTableRowView& rowView, int row)
{
    // A kept row that moves from index 2 to 0 has its divider go from 2 to 0 here; rows of another
    // type are left alone.
    if (auto* divided = dynamic_cast<DlmVibrantDividerRowView*>(&rowView))
        divided->setDividerHeight(dividerHeightOfRow(row));
}

}
