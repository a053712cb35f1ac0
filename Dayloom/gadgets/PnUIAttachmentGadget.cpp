/*
 * Shows an event's attachments in a table with an add button below it, and handles adding,
 * opening, removing and dragging them. The table draws from a sorted copy of the event's list, and
 * row numbers are indexes into that copy, so it has to be synced before the table is reloaded.
 * Edits go to the event first, and the table is then brought up to date from it. The height of the
 * table is a constraint worked out from its row count, which has to be renewed whenever the rows
 * change.
 */
#include "Dayloom/gadgets/PnUIAttachmentGadget.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/Pendraview/PnInspecting.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnEventDrops.h"
#include "Dayloom/PnUITextButton.h"
#include "Dayloom/gadgets/PnAttachmentGlancerAdditions.h"
#include "Dayloom/gadgets/PnAttachmentSort.h"
#include "Dayloom/gadgets/PnUIAttachmentCellView.h"
#include "Dayloom/gadgets/PnUIAttachmentRowView.h"
#include "Dayloom/gadgets/PnUIAttachmentTableView.h"
#include "basework/UxFormat.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/windows/UxOpenPanel.h"
#include "paneforge/windows/UxPasteboard.h"
#include "paneforge/windows/UxWindow.h"
#include "paneforge/windows/UxWorkspace.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnEvent.h"

namespace dayloom {

void PnUIAttachmentGadget::init(const Ref<PnViewController>& viewController)
{
    PnUIIsolateableSingleViewGadget::init(viewController);
    _container = make<UxView>();

    // The gadget is at once the table's data source and its delegate, so the table methods at the
    // end of the file are its callbacks.
    _tableView = make<PnUIAttachmentTableView>(refTo(this));
    _tableView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _tableView->setAllowsMultipleSelection(true);
    _tableView->setAllowsEmptySelection(true);
    _tableView->setDataSource(refTo(this));
    _tableView->setDelegate(refTo(this));
    _tableView->setBackgroundColor(UxColor::clearColor());
    _tableView->setFocusRingType(UxFocusRingType::None);
    _tableView->setIntercellSpacing({0, 0});
    _tableView->setRowHeight(rowHeight);
    // Files dragged out of the table are offered as copies.
    _tableView->setDraggingSourceOperationMask(UxDragOperation::Copy);
    _tableView->setDoubleAction(weakly(this, [this] { attachmentTableDoubleClick(); }));
    const auto column = make<UxTableColumn>("attachments");
    column->setFillsTable(true);
    _tableView->addTableColumn(column);
    _container->addSubview(_tableView);

    _addButton = make<PnUITextButton>();
    _addButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    _addButton->setAction(weakly(this, [this] { launchFilePicker(); }));
    _addButton->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    _addButton->setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Horizontal);
    _addButton->setTitle(localizedString("Add Attachment", "Add Attachment\u2026", "InlineInspector"),
        viewController->placeholderTextAttributes());
    // A named image may be shared, so the template flag is set on a copy.
    auto plus = UxImage::imageNamed("Plus")->copy();
    plus->setTemplate(true);
    _addButton->setImage(plus);
    // The plus sign stays off until updateConstraints() finds rows in the table.
    _addButton->setImagePosition(UxImagePosition::NoImage);
    _container->addSubview(_addButton);

    _viewMetrics = {{"tableViewMarginLeft", 4}, {"addLabelMarginLeft", 2}, {"addLabelMarginLeftWithIcon", 4}};
    setFirstKeyView(_addButton.get());
    setLastKeyView(_addButton.get());
}

std::optional<PnChangeSummary> PnUIAttachmentGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedAttachmentsAdded, PnChangedAttachmentsRemoved, PnChangedAttachmentsModified,
        PnChangedAttachmentPermissions};
}

std::vector<std::string> PnUIAttachmentGadget::claimedPboardTypes() const
{
    return {std::string(UxURLPboardType), std::string(UxFilenamesPboardType)};
}

// Governs the add button as well as dropping, picking and removing files.
bool PnUIAttachmentGadget::isEditable() const
{
    const auto event = this->event();
    return event && event->allowsAttachmentModifications() && !isReadOnly();
}

bool PnUIAttachmentGadget::hasData() const
{
    const auto event = this->event();
    return event && event->hasAttachment();
}

// The view controller must also be an event inspector; any other kind gets no attachment row.
bool PnUIAttachmentGadget::wantsToDisplay() const
{
    const auto inspector = as<PnEventInspecting>(viewController());
    return inspector && inspector->shouldDisplayAttachments();
}

bool PnUIAttachmentGadget::shouldDisplay() const
{
    const auto controller = viewController();
    return wantsToDisplay() && PnUIIsolateableSingleViewGadget::shouldDisplay() && controller
        && controller->settings()->allowsCustomPickers;
}

void PnUIAttachmentGadget::setExpanded(bool expanded)
{
    PnUIIsolateableSingleViewGadget::setExpanded(expanded);
    updateWithChanges(nullptr);
}

// The order matters: the table asks for its rows while reloading, so the list is synced first, and
// the constraints need the new row count for the height. Downloads are asked for last.
void PnUIAttachmentGadget::updateWithChanges(const PnChangeSummary*)
{
    syncCachedAttachments();
    _tableView->reloadData();
    updateConstraints();
    downloadAttachments();
}

// The sort is stable, so attachments with the same name keep the order they have in the event.
// Without an event the list becomes empty.
void PnUIAttachmentGadget::syncCachedAttachments()
{
    const auto event = this->event();
    _attachments = event ? event->attachments() : std::vector<Ref<PnAttachment>>{};
    std::ranges::stable_sort(
        _attachments, [](const auto& one, const auto& other) { return compareFilenames(*one, *other); });
}

void PnUIAttachmentGadget::downloadAttachments()
{
    if (const auto event = this->event())
        event->downloadAttachments();
}

bool PnUIAttachmentGadget::_shouldShowAddAttachmentsLabel() const
{
    return isEditable();
}

bool PnUIAttachmentGadget::_shouldShowPlusButton() const
{
    return _tableView->numberOfRows() > 0;
}

// Replaces the constraints of the last pass with a set for the current state. With attachments,
// the table is at the top and the button, if shown, 2 below it; without, the button fills the
// height. It reads the table's row count, so a changed list needs a reload before this.
void PnUIAttachmentGadget::updateConstraints()
{
    syncCachedAttachments();
    PnUIIsolateableSingleViewGadget::updateConstraints();

    // The old set has to go before the new one is added, or the two layouts would contradict each
    // other.
    _container->removeConstraints(_attachmentConstraints);
    UxLayoutConstraints constraints;
    const auto add = [&](std::string_view format) {
        auto made = UxLayoutConstraint::constraintsWithVisualFormat(
            format, {}, _viewMetrics, {{"table", _tableView.get()}, {"label", _addButton.get()}});
        constraints.insert(constraints.end(), made.begin(), made.end());
    };

    const bool hasAttachments = hasData();
    _tableView->setHidden(!hasAttachments);
    if (hasAttachments) {
        for (const auto format : {"H:|-(tableViewMarginLeft)-[table]|", "V:|[table]", "V:[label]|",
                 "H:|-(addLabelMarginLeftWithIcon)-[label]-(>=0)-|"})
            add(format);
    } else {
        add("V:|[label]|");
        add("H:|-(addLabelMarginLeft)-[label]-(>=0)-|");
    }

    // An event that can't be edited has no button, so the table reaches the bottom of the
    // container instead.
    if (_shouldShowAddAttachmentsLabel()) {
        _addButton->setHidden(false);
        _addButton->setImagePosition(_shouldShowPlusButton() ? UxImagePosition::ImageLeft : UxImagePosition::NoImage);
        _addButton->setNeedsDisplay();
        if (hasAttachments)
            add("V:[table]-(2)-[label]");
    } else {
        add("V:[table]|");
        _addButton->setHidden(true);
    }

    // This constraint belongs to the table, not to the container, and so is tracked apart from the
    // others. It is a fixed number: 3 rows make it 3 times rowHeight, and no rows make it 0.
    if (_heightConstraint)
        _tableView->removeConstraint(_heightConstraint);
    _heightConstraint = make<UxLayoutConstraint>(_tableView.get(), UxLayoutAttribute::Height, UxLayoutRelation::Equal,
        nullptr, UxLayoutAttribute::NotAnAttribute, 1, _tableView->numberOfRows() * rowHeight);
    _tableView->addConstraint(_heightConstraint);

    _container->addConstraints(constraints);
    _container->setContentHuggingPriority(UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Vertical);
    // Kept so that the next pass can remove exactly these.
    _attachmentConstraints = std::move(constraints);
}

// A drop that adds nothing here is passed on to the base class, which gives the answer.
bool PnUIAttachmentGadget::performDragOperation(const UxDraggingInfo& info)
{
    const auto event = this->event();
    if (event && isEditable() && addAttachmentsFromDraggingPasteboard(*event, *info.draggingPasteboard)) {
        // Stored by the next save or the commit.
        if (const auto controller = viewController())
            controller->updateAllContainers();
        return true;
    }
    return PnUIIsolateableSingleViewGadget::performDragOperation(info);
}

// Commands

void PnUIAttachmentGadget::launchFilePicker()
{
    // The panel runs its own event loop, during which the last other reference to this gadget may
    // go away. This one keeps it alive until the method returns.
    const auto self = refTo(this);
    const auto event = this->event();
    if (!event || !isEditable())
        return;
    const auto panel = UxOpenPanel::openPanel();
    panel->setAllowsMultipleSelection(true);
    if (panel->runModal() != UxOpenPanelResponse::OK)
        return;
    addAttachmentsWithURLs(*event, panel->URLs());
    saveCompleteChange();
}

// Opens a single attachment, that of the table's selected row, even when several are selected. A
// double click with nothing selected, or on an attachment without a name, does nothing.
void PnUIAttachmentGadget::attachmentTableDoubleClick()
{
    const auto self = refTo(this);
    const int row = _tableView->selectedRow();
    if (_tableView->selectedRowIndexes().empty() || row < 0 || row >= std::ssize(_attachments))
        return;
    const auto& attachment = _attachments[row];
    if (attachment->filename().empty())
        return;
    // Held in a member so that the opener outlives this call.
    _opener = PvSeamlessOpener::seamlessOpenerWithDelegate(refTo(this));
    _opener->openItems({previewItem(attachment)});
}

// All or nothing: rows 0 and 5 of a list of 3 give an empty result, not just the first attachment.
// A caller thus never acts on part of a selection.
std::vector<Ref<PnAttachment>> PnUIAttachmentGadget::_getAttachmentsAtIndices(const UxIndexSet& rows) const
{
    std::vector<Ref<PnAttachment>> found;
    for (const int row : rows) {
        if (row < 0 || row >= std::ssize(_attachments)) {
            ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error,
                "%s some of the selected attachments do not exist on this event\n%@",
                "-[PnUIAttachmentGadget _getAttachmentsAtIndices:]",
                stringWithFormat("index %@ of %@", row, _attachments.size()));
            return {};
        }
        found.push_back(_attachments[row]);
    }
    return found;
}

// Removes the selected attachments together and saves once. An empty or outdated selection beeps
// and changes nothing.
void PnUIAttachmentGadget::removeSelectedFiles()
{
    const auto self = refTo(this);
    const auto event = this->event();
    if (!event || !isEditable())
        return;
    // Kept for the end of the method, where the first of these rows is selected again after the
    // table has been reloaded.
    const auto selected = _tableView->selectedRowIndexes();
    // The last index is the largest, so checking it covers the upper bound of the whole set. With
    // 3 attachments, rows 1 and 2 pass, while row 3 does not.
    const bool isUsable =
        !selected.empty() && *selected.rbegin() < std::ssize(_attachments) && selected.size() <= _attachments.size();
    // The attachments are collected before any is removed, because the rows only match the list as
    // it was.
    const auto removed = _getAttachmentsAtIndices(isUsable ? selected : UxIndexSet{});
    if (removed.empty()) {
        UxWorkspace::sharedWorkspace()->beep();
        return;
    }
    for (const auto& attachment : removed)
        event->removeAttachment(attachment);
    saveCompleteChange();

    if (const auto window = _tableView->window())
        window->makeFirstResponder(_tableView.get());
    syncCachedAttachments();
    _tableView->reloadData();
    // The row that moved up into the first gap becomes selected: removing row 0 of 3 selects the
    // new row 0. Removing rows 1 and 2 leaves a single row, so row 1 no longer exists and nothing
    // is selected here.
    if (const int first = *selected.begin(); first < _tableView->numberOfRows())
        _tableView->selectRowIndexes({first});
}

// The table

int PnUIAttachmentGadget::numberOfRowsInTableView(UxTableView&)
{
    return static_cast<int>(_attachments.size());
}

// Builds a new cell on each call, so the cell reflects whether the file is cached at that time.
Ref<UxView> PnUIAttachmentGadget::tableViewViewForTableColumn(UxTableView&, UxTableColumn&, int row)
{
    const auto controller = viewController();
    if (row < 0 || row >= std::ssize(_attachments) || !controller)
        return nullptr;
    return make<PnUIAttachmentCellView>(_attachments[row], controller->gadgetFont());
}

Ref<UxTableRowView> PnUIAttachmentGadget::tableViewRowViewForRow(UxTableView&, int)
{
    return make<PnUIAttachmentRowView>();
}

// A row becomes selectable only once its file is cached.
bool PnUIAttachmentGadget::tableViewShouldSelectRow(UxTableView&, int row)
{
    return row >= 0 && row < std::ssize(_attachments) && _attachments[row]->isCached();
}

void PnUIAttachmentGadget::tableViewSelectionDidChange(UxTableView&)
{
    // The preview follows the selection.
    updateActivePvDelegate();
}

// Writes the files of the dragged rows, leaving out those that are not on this computer. If none
// remains it answers false, which refuses the drag.
bool PnUIAttachmentGadget::tableViewWriteRows(UxTableView&, const UxIndexSet& rows, UxPasteboard& pasteboard)
{
    std::vector<UxURL> files;
    for (const int row : rows) {
        if (row < 0 || row >= std::ssize(_attachments) || !_attachments[row]->isCached())
            continue;
        if (auto file = _attachments[row]->urlOnDisk())
            files.push_back(std::move(*file));
    }
    if (files.empty())
        return false;
    // Cleared only once there is something to write, so a refused drag leaves the pasteboard's
    // contents alone.
    pasteboard.clearContents();
    if (!pasteboard.writeURLs(files)) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error,
            "Attachment Gadget writeRowsWithIndexes writeObjects failed");
        return false;
    }
    return true;
}

}
