/*
 * Reads and writes the fields of a set of date components by calendar unit. One switch turns a
 * unit into a pointer to the member that holds it, and both the getter and the setter go through
 * it, so they cannot disagree about a unit. The comparisons read the fields directly.
 */
#include "basework/dates/UxDateComponents.h"

#include "basework/UxObject.h"

namespace dayloom {
namespace {

// A pointer to member is bound to no object, so one table serves both the const getter and the
// setter. Callers must check it for null before they apply it.
std::optional<int> UxDateComponents::*memberForUnit(UxCalendarUnit unit)
{
    switch (unit) {
    case UxCalendarUnit::Era: return &UxDateComponents::era;
    case UxCalendarUnit::Year: return &UxDateComponents::year;
    case UxCalendarUnit::Month: return &UxDateComponents::month;
    case UxCalendarUnit::Day: return &UxDateComponents::day;
    case UxCalendarUnit::Hour: return &UxDateComponents::hour;
    case UxCalendarUnit::Minute: return &UxDateComponents::minute;
    case UxCalendarUnit::Second: return &UxDateComponents::second;
    case UxCalendarUnit::Weekday: return &UxDateComponents::weekday;
    case UxCalendarUnit::WeekdayOrdinal: return &UxDateComponents::weekdayOrdinal;
    case UxCalendarUnit::WeekOfMonth: return &UxDateComponents::weekOfMonth;
    case UxCalendarUnit::WeekOfYear: return &UxDateComponents::weekOfYear;
    case UxCalendarUnit::YearForWeekOfYear: return &UxDateComponents::yearForWeekOfYear;
    // No unit, as a caller that found none may pass, has no component.
    case UxCalendarUnit::None: return nullptr;
    // A unit without a case ends here, so a new numbered unit needs both a field and a case above.
    default: UxAssertionFailure("Expected a single calendar unit that has a number");
    }
}

}

UxDateComponents UxDateComponents::withValue(UxCalendarUnit unit, int value)
{
    UxDateComponents components;
    components.setValueForComponent(unit, value);
    return components;
}

std::optional<int> UxDateComponents::valueForComponent(UxCalendarUnit unit) const
{
    const auto member = memberForUnit(unit);
    return member ? this->*member : std::nullopt;
}

void UxDateComponents::setValueForComponent(UxCalendarUnit unit, std::optional<int> value)
{
    // An undefined value clears the field.
    if (const auto member = memberForUnit(unit))
        this->*member = value;
}

bool UxDateComponents::isSameMonthAsComponents(const UxDateComponents& other) const
{
    // Two undefined fields count as equal, but an undefined era differs from era 1.
    return era == other.era && year == other.year && month == other.month;
}

bool UxDateComponents::isSameDayAsComponents(const UxDateComponents& other) const
{
    return isSameMonthAsComponents(other) && day == other.day;
}

}
