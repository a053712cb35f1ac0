/*
 * Turns focus, clicks and keys into calls on the date cell, which holds the value and the
 * displayed month. In the row style a click selects an element and keys go to the cell's
 * handleKey. In the month style the view takes no focus, and a click turns the page or chooses a
 * day. Coordinates differ between the two, as only the row is flipped.
 */
#include "paneforge/controls/UxDatePicker.h"

#include "paneforge/controls/UxDatePickerDay.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

void UxDatePicker::init(UxRect frame)
{
    UxControl::init(frame);
}

Ref<UxCell> UxDatePicker::makeCell() const
{
    // The header's cell() casts to this class without a check, so an override must return it or a
    // subclass.
    return make<UxDatePickerCell>();
}

void UxDatePicker::setDatePickerStyle(UxDatePickerStyle style)
{
    if (style == datePickerStyle())
        return;
    // The focus is given up while the row is still in place, because the month style does not
    // accept it.
    if (style == UxDatePickerStyle::ClockAndCalendar && isFirstResponder() && window())
        window()->makeFirstResponder(nullptr);
    cell()->setDatePickerStyle(style);
}

bool UxDatePicker::isFlipped() const
{
    // The month is laid out from its bottom, where the days are.
    return !cell()->isGraphical();
}

bool UxDatePicker::acceptsFirstResponder() const
{
    return !cell()->isGraphical() && isEnabled();
}

bool UxDatePicker::becomeFirstResponder()
{
    // An element already selected is kept. Element 0 is a field whenever there are elements, since
    // the parser strips leading text; with none, nothing gets selected.
    if (!cell()->selectedElement())
        cell()->selectElement(0);
    setNeedsDisplay();
    return true;
}

bool UxDatePicker::resignFirstResponder()
{
    // Deselecting also ends typing, so half-typed digits are dealt with before the focus leaves.
    cell()->selectElement(std::nullopt);
    setNeedsDisplay();
    return true;
}

bool UxDatePicker::takesFocusOnClick() const
{
    return acceptsFirstResponder();
}

void UxDatePicker::mouseDown(const UxEvent& event)
{
    if (!isEnabled())
        return;
    const auto point = locationOf(event);
    auto* cell = this->cell();
    if (!cell->isGraphical()) {
        const auto frames = cell->elementFrames(bounds());
        for (std::size_t index = 0; index < frames.size(); ++index) {
            // The first element whose right edge lies beyond the point is hit, and the last takes
            // the rest. With right edges at 20, 26 and 46, a point at 23 hits the text at index 1
            // and steps back to 0, while a point at 60 hits index 2.
            if (point.x < frames[index].maxX() || index + 1 == frames.size()) {
                // A click on the text between two elements takes the one before it.
                auto chosen = index;
                while (chosen > 0 && cell->textElements()[chosen].kind == UxDatePickerCell::Element::Kind::Literal)
                    --chosen;
                cell->selectElement(chosen);
                break;
            }
        }
        return;
    }
    const auto geometry = cell->monthGeometry();
    const auto mirrored = [&](UxRect rect) {
        // The geometry is for left to right, so it is reflected across the width: in bounds 200
        // wide, a button at 10 with width 20 moves to 170.
        return UxApplication::isRightToLeft() ? UxRect{bounds().width - rect.maxX(), rect.y, rect.width, rect.height}
                                              : rect;
    };
    const auto calendar = cell->calendar();
    // The buttons only turn the page and leave the date value alone. The displayed month is the
    // start of a month, so adding or taking one month cannot run into a missing 31st.
    if (mirrored(geometry.previousButton).contains(point))
        cell->setDisplayedMonth(calendar.dateByAddingUnit(UxCalendarUnit::Month, -1, cell->displayedMonth()));
    else if (mirrored(geometry.nextButton).contains(point))
        cell->setDisplayedMonth(calendar.dateByAddingUnit(UxCalendarUnit::Month, 1, cell->displayedMonth()));
    else if (mirrored(geometry.todayButton).contains(point))
        cell->setDisplayedMonth(UxDate::now());
    else if (const auto day = cell->dayAtPoint(point))
        cell->chooseDay(*day);
}

void UxDatePicker::keyDown(const UxEvent& event)
{
    if (!cell()->handleKey(event))
        UxControl::keyDown(event);
}

void UxDatePicker::drawRect(UxGraphicsContext& context, UxRect)
{
    cell()->drawWithFrame(context, bounds(), *this);
}

UxAccessibilityValue UxDatePicker::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    if (attribute != UxAccessibilityAttribute::Children || !cell()->isGraphical())
        return UxControl::accessibilityAttributeValue(attribute);
    const auto calendar = cell()->calendar();
    const auto month = cell()->displayedMonth();
    // Counts the days shown before the 1st. If the month starts on weekday 1 and weeks start on 2,
    // this is (1 - 2 + 7) % 7 = 6; without the 7 the remainder could be negative.
    const int leading = (calendar.component(UxCalendarUnit::Weekday, month) - calendar.firstWeekday() + 7) % 7;
    const auto first = calendar.dateByAddingUnit(UxCalendarUnit::Day, -leading, month);
    // The days stay the same elements while their month shows, so that assistive technology can follow them.
    if (_days.empty() || _days.front()->day() != first) {
        _days.clear();
        // Six weeks are needed at worst: 6 leading days and 31 of the month make 37, more than
        // five rows hold. Index 16 lands in row 2, column 2, both counted from 0.
        for (int index = 0; index < 42; ++index) {
            _days.push_back(make<UxDatePickerDay>(
                refTo(this), calendar.dateByAddingUnit(UxCalendarUnit::Day, index, first), index / 7, index % 7));
        }
    }
    return UxAccessibilityElements(_days.begin(), _days.end());
}

}
