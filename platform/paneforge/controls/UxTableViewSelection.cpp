/*
 * Turns clicks, drags, keys and calls from code into the set of selected rows. User input passes
 * through `_selectForUser`, which drops the rows that the delegate refuses and lets it rewrite the
 * rest, while `selectRowIndexes` goes straight to `_setSelection`, where the selection and its
 * lead row are stored. A press stays in `_press` until the release or the start of a drag of rows,
 * and `_clickedRow` tells the later events which row it concerns. `_anchorRow` is the fixed end of
 * a range that Shift or a sweep extends.
 */
#include "paneforge/controls/UxTableView.h"
#include "paneforge/windows/UxDraggingSession.h"
#include "paneforge/windows/UxPasteboard.h"

namespace dayloom {

void UxTableView::selectRowIndexes(UxIndexSet rows)
{
    _anchorRow = rows.empty() ? noRow : *rows.begin();
    // With `noRow` as the lead, the highest row that exists takes its place: {2, 5, 9} in a table
    // of 8 rows gives lead 5 and anchor 2, and without multiple selection only row 5 stays.
    _setSelection(std::move(rows), noRow);
}

bool UxTableView::canSelectRow(int row)
{
    const auto delegate = this->delegate();
    return row >= 0 && row < numberOfRows() && (!delegate || delegate->tableViewShouldSelectRow(*this, row));
}

int UxTableView::selectableRowAfter(int row, int step)
{
    // The starting row itself is not tried, so `noRow` with step 1 begins at row 0, and the row
    // count with step -1 begins at the last row.
    for (row += step; row >= 0 && row < numberOfRows(); row += step) {
        if (canSelectRow(row))
            return row;
    }
    return noRow;
}

void UxTableView::scrollRowToVisible(int row)
{
    // The rows that come into view on the way are measured, and may move this one: follow it until it stays.
    for (int tries = 0; tries < 4 && rowViewAtRow(row); ++tries) {
        const auto rect = rectOfRow(row);
        scrollRectToVisible(rect);
        if (rectOfRow(row) == rect)
            break;
    }
}

bool UxTableView::performClickOnRow(int row)
{
    if (!isEnabled() || !canSelectRow(row))
        return false;
    // Keeps the table alive while the delegate and the action run, since either may let go of it.
    const auto self = refTo(this);
    _clickedRow = row;
    _selectForUser({row}, row);
    sendAction();
    return true;
}

Ref<UxView> UxTableView::hitTest(UxPoint point)
{
    // Only a control that the user can work keeps a click from the table.
    const auto hit = UxControl::hitTest(point);
    // A miss stays null, as the table would otherwise claim points outside itself.
    return !hit || (as<UxControl>(hit) && hit->acceptsFirstResponder()) ? hit : refTo(this);
}

bool UxTableView::acceptsFirstResponder() const
{
    return isEnabled();
}

bool UxTableView::takesFocusOnClick() const
{
    return acceptsFirstResponder();
}

void UxTableView::mouseDown(const UxEvent& event)
{
    if (!isEnabled())
        return;
    _press = event;
    const int row = _clickedRow = rowAtPoint(locationOf(event));
    if (row == noRow)
        return _selectForUser({}, noRow);
    if (!canSelectRow(row)) {
        // The click proposes no change, yet the delegate may answer it, as a list does that selects the item
        // below a header that it refuses.
        return _selectForUser(_selection, _leadRow);
    }

    // The anchor is left alone here, so that ranges turn about it: with anchor 3, Shift-clicks on
    // 6 and then on 1 select 3 to 6 and then 1 to 3.
    if (_allowsMultipleSelection && has(event.modifierFlags, UxEventModifierFlags::Shift))
        return _extendSelectionTo(row);
    _anchorRow = row;
    if (has(event.modifierFlags, UxEventModifierFlags::Command)) {
        // Taking away the lead row passes the lead to the highest row left: Command-clicking 5 in
        // {2, 5, 7} leaves {2, 7} with lead 7.
        auto rows = _selection;
        if (!rows.erase(row))
            rows.insert(row);
        _selectForUser(std::move(rows), row);
    } else if (!_selection.contains(row)) {
        // A press on a selected row keeps the others until the release, so that they can be dragged together.
        _selectForUser({row}, row);
    }
}

void UxTableView::mouseDragged(const UxEvent& event)
{
    if (!_press || !UxIsDragDistance(_press->locationInWindow, event.locationInWindow) || _dragSelectedRows(event))
        return;
    const int row = rowAtPoint(locationOf(event));
    if (row == _clickedRow || !canSelectRow(row))
        return;
    _clickedRow = row;
    // Shift makes `_moveSelectionTo` keep the anchor where multiple selection is allowed, and
    // keeps `mouseUp` from reducing the swept range to one row.
    _press->modifierFlags |= UxEventModifierFlags::Shift;
    _moveSelectionTo(row, *_press);
}

void UxTableView::mouseUp(const UxEvent& event)
{
    const auto press = std::exchange(_press, std::nullopt);
    if (!press || rowAtPoint(locationOf(event)) != _clickedRow || !canSelectRow(_clickedRow))
        return;
    // Finishes what `mouseDown` put off: a plain click on row 3 of {2, 3, 4} leaves {3}.
    if (press->modifierFlags == UxEventModifierFlags::None)
        _selectForUser({_clickedRow}, _clickedRow);
    if (const auto doubleAction = _doubleAction; doubleAction && press->clickCount == 2)
        doubleAction();
    else
        sendAction();
}

void UxTableView::keyDown(const UxEvent& event)
{
    const int end = numberOfRows();
    _clickedRow = noRow;
    switch (event.keyCode) {
    // Without a lead row, Up starts past the end and so finds the last selectable row. If there is
    // none further on, `_moveSelectionTo` gets `noRow` and changes nothing.
    case UxKeyCode::Up: return _moveSelectionTo(selectableRowAfter(_leadRow == noRow ? end : _leadRow, -1), event);
    case UxKeyCode::Down: return _moveSelectionTo(selectableRowAfter(_leadRow, 1), event);
    case UxKeyCode::Home: return _moveSelectionTo(selectableRowAfter(noRow, 1), event);
    case UxKeyCode::End: return _moveSelectionTo(selectableRowAfter(end, -1), event);
    default: break;
    }
    if (event.command != UxCommand::SelectAll || !_allowsMultipleSelection)
        return UxControl::keyDown(event);
    _anchorRow = 0;
    _extendSelectionTo(end - 1);
}

void UxTableView::_setSelection(UxIndexSet rows, int leadRow)
{
    std::erase_if(rows, [this](int row) { return row < 0 || row >= numberOfRows(); });
    _leadRow = rows.contains(leadRow) ? leadRow : rows.empty() ? noRow : *rows.rbegin();
    if (!_allowsMultipleSelection && rows.size() > 1)
        rows = {_leadRow};

    std::vector<int> changed;
    // Finds the rows that gained or lost selection: from {1, 2} to {2, 3} these are 1 and 3. A
    // change of the lead row alone leaves this empty, and the delegate is not told.
    std::ranges::set_symmetric_difference(_selection, rows, std::back_inserter(changed));
    _selection = std::move(rows);
    _updateRowStates();
    for (const int row : changed)
        _reloadValuesOfRow(row);
    if (const auto delegate = this->delegate(); delegate && !changed.empty())
        delegate->tableViewSelectionDidChange(*this);
}

void UxTableView::_selectForUser(UxIndexSet rows, int leadRow)
{
    std::erase_if(rows, [this](int row) { return !canSelectRow(row); });
    if (const auto delegate = this->delegate())
        rows = delegate->tableViewSelectionIndexesForProposedSelection(*this, std::move(rows));
    // Where an empty selection is not allowed, an empty result leaves the present one as it is.
    if (_allowsEmptySelection || !rows.empty())
        _setSelection(std::move(rows), leadRow);
}

void UxTableView::_extendSelectionTo(int row)
{
    if (_anchorRow < 0 || _anchorRow >= numberOfRows())
        _anchorRow = row;
    UxIndexSet rows;
    for (int index = std::min(row, _anchorRow); index <= std::max(row, _anchorRow); ++index)
        rows.insert(index);
    _selectForUser(std::move(rows), row);
}

void UxTableView::_moveSelectionTo(int row, const UxEvent& event)
{
    if (row == noRow)
        return;
    if (!_allowsMultipleSelection || !has(event.modifierFlags, UxEventModifierFlags::Shift))
        _anchorRow = row;
    _extendSelectionTo(row);
    scrollRowToVisible(row);
}

bool UxTableView::_dragSelectedRows(const UxEvent& event)
{
    const auto dataSource = _dataSource.lock();
    // Once a sweep has moved `_clickedRow` off the pressed row, this fails and the sweep goes on
    // selecting.
    if (!dataSource || !_selection.contains(_clickedRow) || rowAtPoint(locationOf(*_press)) != _clickedRow)
        return false;
    const auto pasteboard = make<UxPasteboard>();
    if (!dataSource->tableViewWriteRows(*this, _selection, *pasteboard))
        return false;
    _press.reset();
    const auto row = rowViewAtRow(_clickedRow);
    UxBeginDraggingSession(*this, event, {pasteboard, refTo(this), row->snapshot(), row->frame(), _dragOperations});
    return true;
}

}
