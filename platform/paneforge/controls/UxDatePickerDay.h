#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/accessibility/UxAccessibilityElement.h"

namespace dayloom {

class UxDatePicker;

/// A day of the month that a graphical date picker draws, as assistive technology sees it: a cell that is named by
/// its full date and that can be pressed to choose the day.
class UxDatePickerDay : public UxAccessibilityElement {
public:
    /// Counted in rows and columns of the picker's grid, from the top and the leading edge.
    void init(const Ref<UxDatePicker>& picker, UxDate day, int row, int column);

    UxDate day() const { return _day; }
    /// In the picker's coordinates.
    UxRect frame() const;

    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

private:
    Weak<UxDatePicker> _picker;
    UxDate _day;
    int _row = 0;
    int _column = 0;
};

}
