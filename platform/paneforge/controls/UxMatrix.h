#pragma once

#include "paneforge/controls/UxButtonCell.h"
#include "paneforge/controls/UxControl.h"

namespace dayloom {

class MatrixCellElement;

/// How the cells of a matrix answer clicks.
enum class UxMatrixMode {
    /// One cell is on at a time; a click turns it on and the others off.
    Radio = 0,
    /// Each click turns a cell on or off, whatever the others are.
    Highlight = 1,
};

/// A grid of button cells of one size, drawn by one control. A click or Space changes the cell first and then sends
/// the matrix's action, so that the action reads the new state; the arrow keys move among the enabled cells.
/// Columns run from the leading edge, so they are mirrored right to left.
class UxMatrix : public UxControl {
public:
    /// Every cell is made by `makeCell`, or is a plain button cell without one.
    void init(int rows, int columns, std::function<Ref<UxButtonCell>()> makeCell = {});

    int numberOfRows() const { return _rows; }
    int numberOfColumns() const { return _columns; }
    /// Row by row.
    const std::vector<Ref<UxButtonCell>>& cells() const { return _cells; }
    /// Null outside the grid.
    UxButtonCell* cellAtRow(int row, int column) const;
    UxButtonCell* cellWithTag(int tag) const;

    UxMatrixMode mode() const { return _mode; }
    void setMode(UxMatrixMode mode);

    /// In radio mode the others go off. Answers whether a cell has the tag.
    bool selectCellWithTag(int tag);
    /// Turns the cell on and makes it the selected one; -1 for either index selects nothing.
    void selectCellAtRow(int row, int column);
    void deselectAllCells();
    /// The cell that was selected or clicked last; -1 and null when there is none.
    int selectedRow() const { return _selectedIndex < 0 ? -1 : _selectedIndex / _columns; }
    int selectedColumn() const { return _selectedIndex < 0 ? -1 : _selectedIndex % _columns; }
    UxButtonCell* selectedCell() const { return _selectedIndex < 0 ? nullptr : _cells[_selectedIndex].get(); }

    UxSize cellSize() const { return _cellSize; }
    void setCellSize(UxSize size);
    UxSize intercellSpacing() const { return _spacing; }
    void setIntercellSpacing(UxSize spacing);
    UxRect cellFrameAtRow(int row, int column) const;
    /// The index of the cell under a point of the matrix, or -1.
    int cellIndexAtPoint(UxPoint point) const;

    void setFont(const UxFont& font) override;
    void otherCellDidChange(UxCell::Change change) override;
    void setEnabled(bool enabled) override;
    UxSize intrinsicContentSize() const override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    bool acceptsFirstResponder() const override;
    bool takesFocusOnClick() const override { return true; }
    UxBezierPath focusRingMask() const override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;
    void keyDown(const UxEvent& event) override;

    /// Each cell as an element of its own, in a grid or a radio group.
    bool accessibilityIsIgnored() const override { return false; }
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    bool accessibilityIsAttributeSettable(UxAccessibilityAttribute attribute) const override;
    bool accessibilitySetValue(const UxAccessibilityValue& value, UxAccessibilityAttribute attribute) override;

    /// What a click on the cell does: it flips, or takes the radio choice, and the action follows.
    void performClickOnCellAtIndex(int index);

private:
    bool _isUsable(int index) const;
    void _moveKeyCell(int rowStep, int columnStep);

    std::vector<Ref<UxButtonCell>> _cells;
    std::vector<Ref<MatrixCellElement>> _elements;
    int _rows = 0;
    int _columns = 0;
    UxMatrixMode _mode = UxMatrixMode::Radio;
    UxSize _cellSize{24, 20};
    UxSize _spacing{2, 2};
    int _selectedIndex = -1;
    int _keyIndex = 0;
    int _pressedIndex = -1;
    bool _isDrawing = false;
};

}
