#pragma once

#include "paneforge/controls/UxTableView.h"
#include "preview/PvPreviewPanel.h"

namespace dayloom {

class PnUIAttachmentGadget;

/// The attachment list. Delete removes the selected files, Space previews them, and while the list has the keyboard
/// it is in charge of the preview panel.
class PnUIAttachmentTableView : public UxTableView, public PvPreviewPanelController {
public:
    void init(const Ref<PnUIAttachmentGadget>& controller);

    Ref<PnUIAttachmentGadget> controller() const { return _controller.lock(); }

    /// Only while there is a row to go to.
    bool canBecomeKeyView() const override;
    void keyDown(const UxEvent& event) override;

    bool acceptsPreviewPanelControl(PvPreviewPanel&) override { return true; }
    void beginPreviewPanelControl(PvPreviewPanel& panel) override;
    void endPreviewPanelControl(PvPreviewPanel& panel) override;

private:
    Weak<PnUIAttachmentGadget> _controller;
};

}
