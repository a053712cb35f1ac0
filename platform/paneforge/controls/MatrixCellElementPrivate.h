#pragma once

#include "paneforge/accessibility/UxAccessibilityElement.h"

namespace dayloom {

class UxMatrix;

/// What assistive technology sees of one cell of a matrix, which only draws its cells: the cell's own role, title
/// and state, at its place in the grid, pressed as a click would.
class MatrixCellElement : public UxAccessibilityElement {
public:
    void init(const Ref<UxMatrix>& matrix, int index);

    std::vector<UxAccessibilityAttribute> accessibilityAttributeNames() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

private:
    Weak<UxMatrix> _matrix;
    int _index = 0;
};

}
