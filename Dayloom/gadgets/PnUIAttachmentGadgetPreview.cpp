/*
 * Feeds the preview panel and the opener from the attachment list. The panel is given the whole
 * list rather than the selection, so a table row, a preview index and a position in _attachments
 * are the same number, and the selection merely decides which index is current. Space arrives at
 * glancerSelectedFiles, which shows or closes the panel. The answers that both helpers need for
 * their zoom effect come from the row's place on screen and the attachment's icon.
 */
#include "Dayloom/gadgets/PnAttachmentGlancerAdditions.h"
#include "Dayloom/gadgets/PnUIAttachmentCellView.h"
#include "Dayloom/gadgets/PnUIAttachmentGadget.h"
#include "Dayloom/gadgets/PnUIAttachmentTableView.h"
#include "paneforge/drawing/UxImage.h"
#include "pendra/PnAttachment.h"

namespace dayloom {

// A panel that is visible but not key is closed, which makes a second Space in the list act as a
// toggle. In every other case the index is set first, so that the panel comes up on the selected
// file.
void PnUIAttachmentGadget::glancerSelectedFiles()
{
    // Keeps the gadget alive until the end, since the panel calls back into its delegate and data
    // source.
    const auto self = refTo(this);
    const auto panel = PvPreviewPanel::sharedPreviewPanel();
    if (panel->isVisible() && !panel->isKeyWindow()) {
        panel->orderOut();
        return;
    }
    _updatePvPanelToCurrentSelection(*panel);
    panel->makeKeyAndOrderFront();
    updateActivePvDelegate();
}

void PnUIAttachmentGadget::_updatePvPanelToCurrentSelection(PvPreviewPanel& panel)
{
    // Without a controller the panel may have no data source yet for the index to refer to.
    if (!panel.currentController())
        panel.updateController();
    // With nothing selected the index is noItem; with row 2 of five selected it is 2, and the
    // panel still counts five items.
    const bool hasSelection = !_tableView->selectedRowIndexes().empty();
    panel.setCurrentPreviewItemIndex(hasSelection ? _tableView->selectedRow() : PvPreviewPanel::noItem);
}

void PnUIAttachmentGadget::updateActivePvDelegate()
{
    if (!PvPreviewPanel::sharedPreviewPanelExists())
        return;
    const auto panel = PvPreviewPanel::sharedPreviewPanel();
    // The table's beginPreviewPanelControl installs the gadget and reloads, so nothing more is
    // done here once a controller has been sought.
    if (!panel->currentController()) {
        panel->updateController();
        return;
    }
    // Reloads only when the panel was serving someone else; otherwise moving the index is enough.
    if (panel->delegate().get() != static_cast<PvPreviewPanelDelegate*>(this)) {
        panel->setDataSource(refTo(this));
        panel->setDelegate(refTo(this));
        panel->reloadData();
    }
    _updatePvPanelToCurrentSelection(*panel);
}

int PnUIAttachmentGadget::numberOfPreviewItemsInPreviewPanel(PvPreviewPanel&)
{
    return _tableView->numberOfRows();
}

std::optional<PvPreviewItem> PnUIAttachmentGadget::previewPanelPreviewItemAtIndex(PvPreviewPanel&, int index)
{
    // The count comes from the table but the items from _attachments, so an index past the cached
    // list has to yield no item.
    if (index < 0 || index >= std::ssize(_attachments))
        return std::nullopt;
    return previewItem(_attachments[index]);
}

UxRect PnUIAttachmentGadget::_sourceFrameOnScreen(const PvPreviewItem& item) const
{
    const auto found = std::ranges::find(_attachments, item.representedObject);
    if (found == _attachments.end())
        return {};
    const int row = static_cast<int>(found - _attachments.begin());
    const auto rowView = _tableView->rowViewAtRow(row);
    // A row without a view, or with another kind of cell, gives an empty rectangle, as does an
    // attachment no longer in the list.
    if (!rowView || !as<PnUIAttachmentCellView>(_tableView->viewAtColumn(0, row)))
        return {};
    const auto iconSize = PnUIAttachmentCellView::fileIconSize;
    // In the row's coordinates, one point in from the left and the top; an icon 16 high would span
    // y 1 to 15.
    return rowView->convertRectToScreen({1, 1, iconSize.width, iconSize.height - 2});
}

UxRect PnUIAttachmentGadget::previewPanelSourceFrameOnScreenForPreviewItem(PvPreviewPanel&, const PvPreviewItem& item)
{
    return _sourceFrameOnScreen(item);
}

Ref<UxImage> PnUIAttachmentGadget::previewPanelTransitionImageForPreviewItem(
    PvPreviewPanel&, const PvPreviewItem& item, UxRect&)
{
    const auto attachment = as<PnAttachment>(item.representedObject);
    return attachment ? icon(*attachment) : nullptr;
}

UxRect PnUIAttachmentGadget::seamlessOpenerSourceFrameOnScreenForPreviewItem(
    PvSeamlessOpener&, const PvPreviewItem& item)
{
    return _sourceFrameOnScreen(item);
}

Ref<UxImage> PnUIAttachmentGadget::seamlessOpenerTransitionImageForPreviewItem(
    PvSeamlessOpener&, const PvPreviewItem& item, UxRect&)
{
    const auto attachment = as<PnAttachment>(item.representedObject);
    return attachment ? icon(*attachment) : nullptr;
}

}
