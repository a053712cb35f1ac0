/*
 * Lays out button cells in a grid and handles their selection, mouse, keyboard and accessibility
 * as one control. Cells lie in a single vector, row by row, and are referred to by index:
 * `_selectedIndex` for the last choice, `_keyIndex` for the keyboard's place, `_pressedIndex` for
 * a mouse press under way, with -1 for no selection or press. Clicks, the space bar, arrows in a
 * radio matrix and assistive technology all end in `performClickOnCellAtIndex`, which changes the
 * state and sends the action. Selecting from code through `selectCellAtRow` sends none.
 */
#include "paneforge/controls/UxMatrix.h"

#include "basework/UxScopedValue.h"
#include "paneforge/controls/MatrixCellElementPrivate.h"
#include "paneforge/windows/UxApplication.h"

#include <algorithm>

namespace dayloom {

void UxMatrix::init(int rows, int columns, std::function<Ref<UxButtonCell>()> makeCell)
{
    UxControl::init();
    // A matrix may have no rows, but it needs a column, because indices are divided by `_columns`
    // throughout.
    _rows = std::max(rows, 0);
    _columns = std::max(columns, 1);
    for (int index = 0; index < _rows * _columns; ++index) {
        auto cell = makeCell ? makeCell() : make<UxButtonCell>();
        cell->setControlView(this);
        _cells.push_back(std::move(cell));
    }
}

UxButtonCell* UxMatrix::cellAtRow(int row, int column) const
{
    if (row < 0 || row >= _rows || column < 0 || column >= _columns)
        return nullptr;
    // With 3 columns, row 1 and column 2 give index 5. The range check above matters for columns
    // too: column 3 of row 0 would otherwise reach the first cell of row 1.
    return _cells[row * _columns + column].get();
}

UxButtonCell* UxMatrix::cellWithTag(int tag) const
{
    // The first cell with the tag wins when several share it.
    const auto found = std::ranges::find_if(_cells, [tag](const auto& cell) { return cell->tag() == tag; });
    return found == _cells.end() ? nullptr : found->get();
}

void UxMatrix::setMode(UxMatrixMode mode)
{
    _mode = mode;
    // A radio matrix keeps only its selected cell on.
    if (_mode == UxMatrixMode::Radio) {
        // The selected cell is not switched on here; if it was off, the whole matrix ends up off.
        for (int index = 0; index < std::ssize(_cells); ++index)
            _cells[index]->setOn(index == _selectedIndex && _cells[index]->isOn());
    }
    setNeedsDisplay();
}

bool UxMatrix::selectCellWithTag(int tag)
{
    const auto found = std::ranges::find_if(_cells, [tag](const auto& cell) { return cell->tag() == tag; });
    if (found == _cells.end())
        return false;
    const auto index = static_cast<int>(found - _cells.begin());
    selectCellAtRow(index / _columns, index % _columns);
    return true;
}

void UxMatrix::selectCellAtRow(int row, int column)
{
    // A place outside the grid clears the selection. A radio matrix also turns its cells off,
    // while in other modes they stay as they are.
    if (!cellAtRow(row, column)) {
        if (_mode == UxMatrixMode::Radio)
            deselectAllCells();
        _selectedIndex = -1;
        return;
    }
    const int chosen = row * _columns + column;
    if (_mode == UxMatrixMode::Radio) {
        for (int index = 0; index < std::ssize(_cells); ++index)
            _cells[index]->setOn(index == chosen);
    } else {
        // Outside radio mode the cells that are already on stay on, so selections add up.
        _cells[chosen]->setOn(true);
    }
    _selectedIndex = chosen;
    // The arrows continue from the cell that was selected last.
    _keyIndex = chosen;
    setNeedsDisplay();
    UxAccessibilityPostNotification(refTo(this), UxAccessibilityNotification::SelectedChildrenChanged);
}

void UxMatrix::deselectAllCells()
{
    for (const auto& cell : _cells)
        cell->setOn(false);
    _selectedIndex = -1;
    setNeedsDisplay();
}

void UxMatrix::setCellSize(UxSize size)
{
    _cellSize = size;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UxMatrix::setIntercellSpacing(UxSize spacing)
{
    _spacing = spacing;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

UxRect UxMatrix::cellFrameAtRow(int row, int column) const
{
    // Reading right to left mirrors the columns: of 4, column 0 is drawn in the last place from
    // the left. Indices stay the same, since only frames are mirrored.
    const int leading = UxApplication::isRightToLeft() ? _columns - 1 - column : column;
    return {leading * (_cellSize.width + _spacing.width), row * (_cellSize.height + _spacing.height), _cellSize.width,
        _cellSize.height};
}

int UxMatrix::cellIndexAtPoint(UxPoint point) const
{
    for (int index = 0; index < std::ssize(_cells); ++index) {
        // Testing the frames themselves covers mirroring and spacing. With cells 40 wide and 4
        // apart, a point at x 42 falls in the gap and belongs to no cell.
        if (cellFrameAtRow(index / _columns, index % _columns).contains(point))
            return index;
    }
    return -1;
}

void UxMatrix::setFont(const UxFont& font)
{
    UxControl::setFont(font);
    for (const auto& cell : _cells)
        cell->setFont(font);
}

void UxMatrix::setEnabled(bool enabled)
{
    // The cells' own enabled states stay untouched; drawing and `_isUsable` combine them with the
    // matrix's.
    UxControl::setEnabled(enabled);
    setNeedsDisplay();
}

UxSize UxMatrix::intrinsicContentSize() const
{
    // There is one gap fewer than there are cells: 3 columns of 40 with gaps of 4 need 128. The
    // lower bound keeps a matrix without rows from getting a negative height.
    return {_columns * _cellSize.width + std::max(0, _columns - 1) * _spacing.width,
        _rows * _cellSize.height + std::max(0, _rows - 1) * _spacing.height};
}

void UxMatrix::otherCellDidChange(UxCell::Change)
{
    // Drawing a disabled matrix disables its cells for a moment, which is no change to draw again.
    if (!_isDrawing)
        setNeedsDisplay();
}

void UxMatrix::drawRect(UxGraphicsContext& context, UxRect dirtyRect)
{
    // Covers the whole loop, so that the changes made to cells while drawing do not ask for
    // another drawing.
    const UxScopedValue drawing(_isDrawing, true);
    const bool isEnabled = this->isEnabled();
    for (int index = 0; index < std::ssize(_cells); ++index) {
        const auto frame = cellFrameAtRow(index / _columns, index % _columns);
        if (!frame.intersects(dirtyRect))
            continue;
        auto& cell = *_cells[index];
        // A disabled matrix draws every cell disabled, and gives each back its own state afterwards.
        const bool wasEnabled = cell.isEnabled();
        if (!isEnabled && wasEnabled)
            cell.setEnabled(false);
        cell.setHighlighted(index == _pressedIndex);
        cell.drawWithFrame(context, frame, *this);
        if (!isEnabled && wasEnabled)
            cell.setEnabled(true);
    }
}

bool UxMatrix::acceptsFirstResponder() const
{
    // With every cell disabled, or none at all, the keyboard would have nothing to act on.
    return isEnabled() && std::ranges::any_of(_cells, [](const auto& cell) { return cell->isEnabled(); });
}

UxBezierPath UxMatrix::focusRingMask() const
{
    // The key index may name no cell, as in an empty matrix; the ring then falls back to the
    // control's own.
    if (_keyIndex < 0 || _keyIndex >= std::ssize(_cells))
        return UxControl::focusRingMask();
    return UxBezierPath::withRoundedRect(
        cellFrameAtRow(_keyIndex / _columns, _keyIndex % _columns), UxControlCornerRadius);
}

bool UxMatrix::_isUsable(int index) const
{
    return isEnabled() && index >= 0 && index < std::ssize(_cells) && _cells[index]->isEnabled();
}

void UxMatrix::mouseDown(const UxEvent& event)
{
    const int index = cellIndexAtPoint(locationOf(event));
    // A press in a gap or on a disabled cell is recorded as -1, which makes the drag and the
    // release that follow do nothing.
    _pressedIndex = _isUsable(index) ? index : -1;
    if (_pressedIndex >= 0)
        _keyIndex = _pressedIndex;
    setNeedsDisplay();
}

void UxMatrix::mouseDragged(const UxEvent& event)
{
    if (_pressedIndex < 0)
        return;
    const bool isInside = cellIndexAtPoint(locationOf(event)) == _pressedIndex;
    _cells[_pressedIndex]->setHighlighted(isInside);
    setNeedsDisplay();
}

void UxMatrix::mouseUp(const UxEvent& event)
{
    // The press is over before the action goes out, so a handler that redraws or starts something
    // new finds no cell pressed.
    const int pressed = std::exchange(_pressedIndex, -1);
    setNeedsDisplay();
    // Letting go over another cell, or outside, cancels the click.
    if (pressed >= 0 && cellIndexAtPoint(locationOf(event)) == pressed)
        performClickOnCellAtIndex(pressed);
}

void UxMatrix::performClickOnCellAtIndex(int index)
{
    // Holds the matrix until the end, since an action may drop the last other reference to it.
    const auto self = refTo(this);
    // The key index is passed in without a check by the space bar, so a disabled or absent cell
    // has to be turned away here.
    if (!_isUsable(index))
        return;
    // Highlight mode toggles the one cell and leaves the others alone; a second click turns it off
    // again. The other modes can only turn the clicked cell on.
    if (_mode == UxMatrixMode::Highlight) {
        _cells[index]->setOn(!_cells[index]->isOn());
        _selectedIndex = index;
        _keyIndex = index;
        setNeedsDisplay();
    } else {
        selectCellAtRow(index / _columns, index % _columns);
    }
    UxAccessibilityPostNotification(self, UxAccessibilityNotification::ValueChanged);
    sendAction();
}

void UxMatrix::_moveKeyCell(int rowStep, int columnStep)
{
    const int count = static_cast<int>(_cells.size());
    int row = _keyIndex / _columns;
    int column = _keyIndex % _columns;
    // Steps over unusable cells and stops at the edge without wrapping. If the middle of three
    // cells in a row is disabled, Right goes from column 0 to column 2; if nothing usable lies
    // ahead, the key cell stays where it is. The number of tries is bounded by the number of
    // cells.
    for (int tries = 0; tries < count; ++tries) {
        row += rowStep;
        column += columnStep;
        if (row < 0 || row >= _rows || column < 0 || column >= _columns)
            return;
        if (_isUsable(row * _columns + column)) {
            _keyIndex = row * _columns + column;
            // Arrows move the choice itself in a radio matrix, as they do in a group of radio buttons.
            if (_mode == UxMatrixMode::Radio)
                performClickOnCellAtIndex(_keyIndex);
            setNeedsDisplay();
            return;
        }
    }
}

void UxMatrix::keyDown(const UxEvent& event)
{
    // Columns are mirrored when reading right to left, so Left then has to move to the next column
    // for the key to match what is seen.
    const int forward = UxApplication::isRightToLeft() ? -1 : 1;
    switch (event.keyCode) {
    case UxKeyCode::Left: return _moveKeyCell(0, -forward);
    case UxKeyCode::Right: return _moveKeyCell(0, forward);
    case UxKeyCode::Up: return _moveKeyCell(-1, 0);
    case UxKeyCode::Down: return _moveKeyCell(1, 0);
    case UxKeyCode::Space:
        // With a modifier held, Space goes on to the control like any other key.
        if (event.modifierFlags == UxEventModifierFlags::None)
            return performClickOnCellAtIndex(_keyIndex);
        break;
    default: break;
    }
    UxControl::keyDown(event);
}

UxAccessibilityValue UxMatrix::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role:
        return _mode == UxMatrixMode::Radio ? UxAccessibilityRole::RadioGroup : UxAccessibilityRole::Grid;
    case UxAccessibilityAttribute::RowCount: return _rows;
    case UxAccessibilityAttribute::ColumnCount: return _columns;
    case UxAccessibilityAttribute::OrderedByRow: return true;
    case UxAccessibilityAttribute::Value: return UxAccessibilityValue();
    case UxAccessibilityAttribute::Children: {
        // Elements are made at the first request and kept, so assistive technology meets the same
        // object for a cell each time. Element and cell share their index.
        for (int index = static_cast<int>(_elements.size()); index < std::ssize(_cells); ++index)
            _elements.push_back(make<MatrixCellElement>(refTo(this), index));
        return UxAccessibilityElements(_elements.begin(), _elements.end());
    }
    case UxAccessibilityAttribute::SelectedChildren: {
        // Called for its side effect: it fills `_elements`, which is indexed below.
        accessibilityAttributeValue(UxAccessibilityAttribute::Children);
        UxAccessibilityElements selected;
        for (int index = 0; index < std::ssize(_cells); ++index) {
            if (_cells[index]->isOn())
                selected.push_back(_elements[index]);
        }
        return selected;
    }
    default: return UxControl::accessibilityAttributeValue(attribute);
    }
}

bool UxMatrix::accessibilityIsAttributeSettable(UxAccessibilityAttribute attribute) const
{
    return attribute == UxAccessibilityAttribute::SelectedChildren
        || UxControl::accessibilityIsAttributeSettable(attribute);
}

bool UxMatrix::accessibilitySetValue(const UxAccessibilityValue& value, UxAccessibilityAttribute attribute)
{
    const auto* chosen = std::get_if<UxAccessibilityElements>(&value);
    if (attribute != UxAccessibilityAttribute::SelectedChildren || !chosen
        || !accessibilityIsAttributeSettable(attribute))
        return UxControl::accessibilitySetValue(value, attribute);
    // The elements must exist before the wanted ones can be compared with them by identity.
    accessibilityAttributeValue(UxAccessibilityAttribute::Children);
    for (int index = 0; index < std::ssize(_cells); ++index) {
        const bool wanted = std::ranges::count(*chosen, _elements[index]) > 0;
        // Cells that already have the wanted state are skipped, and unusable ones keep theirs. In
        // highlight mode, with cells 0 and 1 on and 1 and 2 wanted, cells 0 and 2 are clicked and
        // the action is sent twice.
        if (wanted != _cells[index]->isOn() && _isUsable(index))
            performClickOnCellAtIndex(index);
    }
    return true;
}

}
