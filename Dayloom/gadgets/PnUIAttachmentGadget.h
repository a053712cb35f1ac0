#pragma once

#include "Dayloom/Pendraview/PnUIIsolateableSingleViewGadget.h"
#include "paneforge/controls/UxTableView.h"
#include "preview/PvPreviewPanel.h"
#include "preview/PvSeamlessOpener.h"

namespace dayloom {

class PnUIAttachmentTableView;
class PnUITextButton;

/// The event's attached files, one row each with its icon and name, and a button that adds more. Files come from an
/// open panel or are dropped; they are dragged out, opened with a double click, previewed with Space and removed
/// with Delete. A file that is not yet on this computer is shown washed out, and can be none of those until it has
/// been downloaded, which each refresh asks for.
class PnUIAttachmentGadget : public PnUIIsolateableSingleViewGadget,
                             public UxTableViewDataSource,
                             public UxTableViewDelegate,
                             public PvPreviewPanelDataSource,
                             public PvPreviewPanelDelegate,
                             public PvSeamlessOpenerDelegate {
public:
    static constexpr double rowHeight = 22;

    void init(const Ref<PnViewController>& viewController);

    const Ref<UxView>& container() const { return _container; }
    const Ref<PnUIAttachmentTableView>& tableView() const { return _tableView; }
    const Ref<PnUITextButton>& addButton() const { return _addButton; }
    /// The event's attachments in order, as of the last refresh or layout.
    const std::vector<Ref<PnAttachment>>& attachments() const { return _attachments; }

    void syncCachedAttachments();
    void downloadAttachments();

    // Commands

    /// Asks for files and attaches them.
    void launchFilePicker();
    /// Opens the selected file.
    void attachmentTableDoubleClick();
    void removeSelectedFiles();
    /// Shows the preview panel on the selection, or closes it.
    void glancerSelectedFiles();
    void updateActivePvDelegate();

    Ref<UxView> control() const override { return _container; }
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    std::vector<std::string> claimedPboardTypes() const override;
    /// Whether files may be added and removed: never in a read-only inspector.
    bool isEditable() const override;
    bool hasData() const override;
    bool wantsToDisplay() const override;
    bool shouldDisplay() const override;
    void setExpanded(bool expanded) override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    void updateConstraints() override;
    double horizontalInset() const override { return -8; }
    bool performDragOperation(const UxDraggingInfo& info) override;

    int numberOfRowsInTableView(UxTableView& table) override;
    bool tableViewWriteRows(UxTableView& table, const UxIndexSet& rows, UxPasteboard& pasteboard) override;
    Ref<UxView> tableViewViewForTableColumn(UxTableView& table, UxTableColumn& column, int row) override;
    Ref<UxTableRowView> tableViewRowViewForRow(UxTableView& table, int row) override;
    std::optional<double> tableViewHeightOfRow(UxTableView&, int) override { return rowHeight; }
    bool tableViewShouldSelectRow(UxTableView& table, int row) override;
    void tableViewSelectionDidChange(UxTableView& table) override;

    int numberOfPreviewItemsInPreviewPanel(PvPreviewPanel& panel) override;
    std::optional<PvPreviewItem> previewPanelPreviewItemAtIndex(PvPreviewPanel& panel, int index) override;
    UxRect previewPanelSourceFrameOnScreenForPreviewItem(PvPreviewPanel& panel, const PvPreviewItem& item) override;
    Ref<UxImage> previewPanelTransitionImageForPreviewItem(
        PvPreviewPanel& panel, const PvPreviewItem& item, UxRect& contentRect) override;
    UxRect seamlessOpenerSourceFrameOnScreenForPreviewItem(
        PvSeamlessOpener& opener, const PvPreviewItem& item) override;
    Ref<UxImage> seamlessOpenerTransitionImageForPreviewItem(
        PvSeamlessOpener& opener, const PvPreviewItem& item, UxRect& contentRect) override;

private:
    bool _shouldShowAddAttachmentsLabel() const;
    bool _shouldShowPlusButton() const;
    std::vector<Ref<PnAttachment>> _getAttachmentsAtIndices(const UxIndexSet& rows) const;
    void _updatePvPanelToCurrentSelection(PvPreviewPanel& panel);
    UxRect _sourceFrameOnScreen(const PvPreviewItem& item) const;

    Ref<UxView> _container;
    Ref<PnUIAttachmentTableView> _tableView;
    Ref<PnUITextButton> _addButton;
    std::vector<Ref<PnAttachment>> _attachments;
    UxLayoutConstraints _attachmentConstraints;
    Ref<UxLayoutConstraint> _heightConstraint;
    UxLayoutMetrics _viewMetrics;
    Ref<PvSeamlessOpener> _opener;
};

}
