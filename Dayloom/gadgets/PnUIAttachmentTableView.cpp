/*
 * Routes keys and preview panel control from the table to its gadget, which does the actual work.
 * The gadget is held weakly, so each use locks it first and copes with its absence.
 */
#include "Dayloom/gadgets/PnUIAttachmentTableView.h"

#include "Dayloom/gadgets/PnUIAttachmentGadget.h"

namespace dayloom {

void PnUIAttachmentTableView::init(const Ref<PnUIAttachmentGadget>& controller)
{
    UxTableView::init();
    _controller = controller;
}

bool PnUIAttachmentTableView::canBecomeKeyView() const
{
    return numberOfRows() > 0 && UxTableView::canBecomeKeyView();
}

void PnUIAttachmentTableView::keyDown(const UxEvent& event)
{
    // Removing files or showing the panel can disturb the view hierarchy, so the table holds on to
    // itself meanwhile.
    const auto self = refTo(this);
    const auto gadget = controller();
    if (gadget && (event.keyCode == UxKeyCode::Backspace || event.keyCode == UxKeyCode::Delete))
        gadget->removeSelectedFiles();
    else if (gadget && event.charactersIgnoringModifiers.starts_with(' '))
        gadget->glancerSelectedFiles();
    else
        UxTableView::keyDown(event);
}

void PnUIAttachmentTableView::beginPreviewPanelControl(PvPreviewPanel& panel)
{
    if (const auto gadget = controller()) {
        panel.setDelegate(gadget);
        panel.setDataSource(gadget);
    }
    panel.reloadData();
}

// Clears both roles before reloading, so the panel lets go of the gadget's items.
void PnUIAttachmentTableView::endPreviewPanelControl(PvPreviewPanel& panel)
{
    panel.setDelegate({});
    panel.setDataSource({});
    panel.reloadData();
}

}
