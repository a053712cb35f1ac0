#include "Dayloom/DlmSuggestionsWindow.h"

#include "Dayloom/DlmAutoLayout.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/views/LxLayer.h"

namespace dayloom {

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
    for (const auto format : {"H:|[dividerView]|", "V:|[dividerView(dividerHeight)]"}) {
        DlmAutoLayout::installConstraintsWithVisualFormat(
            format, {{"dividerView", _dividerView}}, {{"dividerHeight", dividerHeight}});
    }
}

void DlmVibrantDividerRowView::updateDividerVisibility()
{
    _dividerView->setHidden(selectionHighlightStyle() == UxTableViewSelectionHighlightStyle::SourceList
        && (isSelected() || isPreviousRowSelected()));
}

void DlmVibrantDividerRowView::setSelected(bool selected)
{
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
    constexpr double dividerHeight = 2;
    return make<DlmVibrantDividerRowView>(row == 0 ? 0 : dividerHeight);
}

}
