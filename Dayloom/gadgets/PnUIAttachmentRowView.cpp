/*
 * Paints the selection band, and paints nothing unless the row is selected, its window is key and
 * the focus lies within the table. The band is fitted to the cell's visible content instead of
 * filling the row.
 */
#include "Dayloom/gadgets/PnUIAttachmentRowView.h"

#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/gadgets/PnUIAttachmentCellView.h"
#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

UxColor PnUIAttachmentRowView::highlightColor()
{
    return UxColor::accentColor();
}

void PnUIAttachmentRowView::drawRect(UxGraphicsContext& context, UxRect)
{
    const auto window = this->window();
    const auto table = superview();
    if (!window || !window->isKeyWindow() || !isSelected() || !table)
        return;
    // The descendant test also accepts focus held by a view inside the table.
    const auto focused = as<UxView>(window->firstResponder());
    if (!focused || !focused->isDescendantOf(table.get()))
        return;

    // The row is flipped, so moving down is moving towards larger y.
    auto highlight = bounds().offsetBy(0, 1);
    highlight.height -= 1;
    // With a visible width of 111 the band is 120 wide, but never wider than the row.
    if (const auto cell = as<PnUIAttachmentCellView>(viewAtColumn(0)))
        highlight.width = std::min(highlight.width, cell->visibleWidth() + 9);
    // Right to left, the band hugs the other edge: 120 wide in a row of 200, it starts at x 80.
    if (!ZebTextDirectionIsLeftToRight())
        highlight.x = bounds().width - highlight.width;
    context.fill(UxBezierPath::withRoundedRect(highlight, 3), highlightColor());
}

}
