/*
 * Describes one day of a graphical date picker to assistive technology and turns a press into a
 * choice of that day. It stores just the day and its place in the grid; geometry, calendar,
 * selection and enabled state are read from the picker at each call, so they need no updating
 * here. The picker is held weakly, and once it is gone the frame and attributes come back empty
 * and a press is refused. `init` has to come before any of this.
 */
#include "paneforge/controls/UxDatePickerDay.h"

#include "basework/dates/UxDateFormatter.h"
#include "paneforge/controls/UxDatePicker.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

void UxDatePickerDay::init(const Ref<UxDatePicker>& picker, UxDate day, int row, int column)
{
    _picker = picker;
    _day = day;
    _row = row;
    _column = column;
}

UxRect UxDatePickerDay::frame() const
{
    const auto picker = _picker.lock();
    if (!picker)
        return {};
    const auto geometry = picker->cell()->monthGeometry();
    // Row 0 lies one cell height below the top edge: with `maxY()` 120 and cells 20 high, row 0
    // starts at y 100 and row 5 at 0.
    const auto& size = geometry.cell;
    // The month's own coordinates run upwards, from the last row of days.
    UxRect rect{geometry.days.x + _column * size.width, geometry.days.maxY() - (_row + 1) * size.height, size.width,
        size.height};
    // Mirrors the cell within the picker's width: in a picker 200 wide, a cell from 10 to 30 moves
    // to 170.
    if (UxApplication::isRightToLeft())
        rect.x = picker->bounds().width - rect.maxX();
    return rect;
}

UxAccessibilityValue UxDatePickerDay::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    const auto picker = _picker.lock();
    if (!picker)
        return {};
    const auto calendar = picker->calendar();
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Cell;
    case UxAccessibilityAttribute::Description: {
        UxDateFormatter formatter;
        formatter.setCalendar(calendar);
        formatter.setDateStyle(UxDateFormatterStyle::Full);
        return formatter.stringFromDate(_day);
    }
    case UxAccessibilityAttribute::Selected: {
        // A picker without a date selects no day. Otherwise the picker's calendar compares whole
        // days, so the time of day in the value does not matter.
        const auto value = picker->dateValue();
        return value && calendar.isDateInSameDayAsDate(*value, _day);
    }
    case UxAccessibilityAttribute::Enabled: return picker->isEnabled();
    case UxAccessibilityAttribute::Position: return picker->convertRectToScreen(frame()).origin();
    case UxAccessibilityAttribute::Size: return frame().size();
    case UxAccessibilityAttribute::Parent: return UxAccessibilityUnignoredAncestor(picker);
    case UxAccessibilityAttribute::RowIndex: return _row;
    case UxAccessibilityAttribute::ColumnIndex: return _column;
    default: return UxAccessibilityElement::accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> UxDatePickerDay::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press};
}

bool UxDatePickerDay::accessibilityPerformAction(UxAccessibilityAction action)
{
    const auto picker = _picker.lock();
    if (action != UxAccessibilityAction::Press || !picker || !picker->isEnabled())
        return false;
    picker->cell()->chooseDay(_day);
    return true;
}

}
