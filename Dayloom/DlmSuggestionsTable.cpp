/*
 * Keeps the selected row under the pointer and lets a host move it by one row at a time. Moves
 * stop at either end instead of wrapping round.
 */
#include "Dayloom/DlmSuggestionsTable.h"

namespace dayloom {

void DlmSuggestionsTable::init(UxRect frame)
{
    using enum UxTrackingAreaOptions;
    UxTableView::init(frame);
    setBackgroundColor(UxColor::clearColor());
    setIntercellSpacing({});
    addTableColumn(make<UxTableColumn>());
    tableColumns().front()->setFillsTable(true);
    addTrackingArea({.options = MouseEnteredAndExited | MouseMoved | InVisibleRect});
}

bool DlmSuggestionsTable::moveUp()
{
    if (selectedRow() < 1)
        return false;
    selectRow(selectedRow() - 1);
    return true;
}

bool DlmSuggestionsTable::moveDown()
{
    // If no selection reads as -1, the first move down lands on row 0, and an empty table answers
    // false because 0 - 1 equals it.
    if (selectedRow() == numberOfRows() - 1)
        return false;
    selectRow(selectedRow() + 1);
    return true;
}

void DlmSuggestionsTable::mouseMoved(const UxEvent& event)
{
    selectRow(rowAtPoint(locationOf(event)));
}

void DlmSuggestionsTable::mouseExited(const UxEvent&)
{
    deselectAll();
}

void DlmSuggestionsTable::mouseDown(const UxEvent&)
{
    // The only column is passed, so the delegate has to take the row from the selection.
    if (const auto delegate = this->delegate())
        delegate->tableViewDidClickTableColumn(*this, *tableColumns().front());
}

}
