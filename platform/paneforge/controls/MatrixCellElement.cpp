/*
 * Answers accessibility queries for one cell of a matrix by its index, looking the cell up again
 * on each request because the element holds only a weak link to the matrix. Place, row, column and
 * parent come from the matrix, the state from the cell, and what is not handled here is passed on
 * to the cell. A press goes through the matrix's own click.
 */
#include "paneforge/controls/MatrixCellElementPrivate.h"

#include "paneforge/controls/UxMatrix.h"

namespace dayloom {

void MatrixCellElement::init(const Ref<UxMatrix>& matrix, int index)
{
    _matrix = matrix;
    _index = index;
}

std::vector<UxAccessibilityAttribute> MatrixCellElement::accessibilityAttributeNames() const
{
    auto names = UxAccessibilityElement::accessibilityAttributeNames();
    names.insert(names.end(),
        {UxAccessibilityAttribute::Title, UxAccessibilityAttribute::Value, UxAccessibilityAttribute::Selected,
            UxAccessibilityAttribute::RowIndex, UxAccessibilityAttribute::ColumnIndex});
    return names;
}

UxAccessibilityValue MatrixCellElement::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    const auto matrix = _matrix.lock();
    // Once the matrix has gone, or has fewer cells than this index needs, the base element's
    // answers are all that is left.
    if (!matrix || _index >= std::ssize(matrix->cells()))
        return UxAccessibilityElement::accessibilityAttributeValue(attribute);
    const auto& cell = matrix->cells()[_index];
    // Cells run row by row: with 3 columns, index 7 is row 7 / 3 = 2 and column 7 % 3 = 1.
    const int row = _index / matrix->numberOfColumns();
    const int column = _index % matrix->numberOfColumns();
    switch (attribute) {
    case UxAccessibilityAttribute::Selected: return cell->isOn();
    case UxAccessibilityAttribute::Enabled: return matrix->isEnabled() && cell->isEnabled();
    case UxAccessibilityAttribute::RowIndex: return row;
    case UxAccessibilityAttribute::ColumnIndex: return column;
    case UxAccessibilityAttribute::Position:
        return matrix->convertRectToScreen(matrix->cellFrameAtRow(row, column)).origin();
    case UxAccessibilityAttribute::Size: return matrix->cellFrameAtRow(row, column).size();
    case UxAccessibilityAttribute::Parent: return UxAccessibilityValue(Ref<UxAccessibilityElement>(matrix));
    case UxAccessibilityAttribute::Value: return cell->isOn();
    default: return cell->accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> MatrixCellElement::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press};
}

bool MatrixCellElement::accessibilityPerformAction(UxAccessibilityAction action)
{
    const auto matrix = _matrix.lock();
    if (action != UxAccessibilityAction::Press || !matrix)
        return false;
    const bool wasOn = matrix->cells()[_index]->isOn();
    matrix->performClickOnCellAtIndex(_index);
    // A radio cell that is already on does not change when pressed, so that mode reports success
    // without a change of state.
    return matrix->cells()[_index]->isOn() != wasOn || matrix->mode() == UxMatrixMode::Radio;
}

}
