/*
 * Passes a background style down the view tree, stopping at each control or nested cell view.
 */
#include "paneforge/controls/UxTableCellView.h"

#include "paneforge/controls/UxControl.h"

namespace dayloom {

void UxTableCellView::setBackgroundStyle(UxBackgroundStyle style)
{
    // Passed on even when unchanged, so that subviews added since the last call get it too.
    _backgroundStyle = style;
    for (const auto& subview : subviews())
        applyBackgroundStyle(style, *subview);
}

void UxTableCellView::applyBackgroundStyle(UxBackgroundStyle style, UxView& view)
{
    // Goes through the virtual setter, so a subclass can act on the style.
    if (auto* cellView = dynamic_cast<UxTableCellView*>(&view))
        return cellView->setBackgroundStyle(style);
    if (auto* control = dynamic_cast<UxControl*>(&view))
        return control->cell()->setBackgroundStyle(style);
    for (const auto& subview : view.subviews())
        applyBackgroundStyle(style, *subview);
}

}
