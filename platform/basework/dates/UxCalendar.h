#pragma once

#include "basework/UxOptions.h"
#include "basework/dates/UxTimeZone.h"

namespace dayloom {

struct UxDateComponents;

enum class UxCalendarUnit : unsigned {
    None = 0,
    Era = 1 << 1,
    Year = 1 << 2,
    Month = 1 << 3,
    Day = 1 << 4,
    Hour = 1 << 5,
    Minute = 1 << 6,
    Second = 1 << 7,
    Weekday = 1 << 8,
    WeekdayOrdinal = 1 << 9,
    WeekOfMonth = 1 << 10,
    WeekOfYear = 1 << 11,
    YearForWeekOfYear = 1 << 12,
    Calendar = 1 << 13,
    TimeZone = 1 << 14,
    All = (1 << 15) - 2,
};

template<>
inline constexpr bool UxIsOptionSet<UxCalendarUnit> = true;

enum class UxSearchDirection { Forwards, Backwards };

/// A way of counting days, in a zone and with a locale's idea of a week. Cheap to copy, and safe on any thread.
class UxCalendar {
public:
    /// The current locale's calendar in the default zone, as they are now.
    static UxCalendar currentCalendar();
    /// Follows the current locale and the default zone, except for what is set on it.
    static UxCalendar autoupdatingCurrentCalendar();
    /// The current calendar with another way of counting, such as "hebrew". An unknown one counts as Gregorian.
    static UxCalendar withIdentifier(std::string identifier);
    static UxCalendar gregorian(const UxTimeZone& zone = UxTimeZone::defaultTimeZone());

    std::string calendarIdentifier() const;
    UxTimeZone timeZone() const;
    void setTimeZone(const UxTimeZone& zone) { _timeZone = zone; }
    UxLocale locale() const;
    void setLocale(const UxLocale& locale) { _locale = locale; }
    /// From 1 for Sunday to 7 for Saturday.
    int firstWeekday() const;
    void setFirstWeekday(int weekday) { _firstWeekday = weekday; }

    static constexpr int daysInWeek() { return 7; }
    static constexpr int hoursInDay() { return 24; }
    int daysInMonthOfDate(UxDate date) const;

    int component(UxCalendarUnit unit, UxDate date) const;
    UxDateComponents components(UxCalendarUnit units, UxDate date) const;
    /// The whole units between the dates, largest first. `All` leaves weeks out, so that they count as days.
    UxDateComponents components(UxCalendarUnit units, UxDate from, UxDate to) const;
    /// Missing components take their least value, and overflowing ones carry. The week components count only when
    /// there is no year, month or day. A zone among the components overrides the calendar's.
    UxDate dateFromComponents(const UxDateComponents& components) const;

    /// Days and longer units keep the time on the clock; hours and shorter ones are exact lengths.
    UxDate dateByAddingUnit(UxCalendarUnit unit, int value, UxDate date) const;
    UxDate dateByAddingComponents(const UxDateComponents& components, UxDate date) const;
    UxDate startOfDayForDate(UxDate date) const;
    /// The first moment of the year, month, week, day, hour, minute or second that holds the date.
    UxDate startOfUnit(UxCalendarUnit unit, UxDate date) const;

    /// The nearest moment strictly after, or before, the date that has the given month, day, weekday, hour, minute
    /// and second. Smaller units than those given are zero. A time that the clocks skip matches the end of the gap,
    /// and one that they repeat matches only its first time.
    std::optional<UxDate> nextDateAfterDate(
        UxDate date, const UxDateComponents& matching, UxSearchDirection direction = UxSearchDirection::Forwards) const;
    std::optional<UxDate> nextDateAfterDate(
        UxDate date, UxCalendarUnit unit, int value, UxSearchDirection direction = UxSearchDirection::Forwards) const;

    bool isDateEqualToDate(UxDate a, UxDate b, UxCalendarUnit granularity) const;
    bool isDateInSameDayAsDate(UxDate a, UxDate b) const;
    bool isDateInToday(UxDate date) const;
    bool isDateInTomorrow(UxDate date) const;
    bool isDateInYesterday(UxDate date) const;
    bool isDateInWeekend(UxDate date) const;

    bool operator==(const UxCalendar&) const = default;

private:
    UxCalendar() = default;

    std::optional<std::string> _identifier;
    std::optional<UxTimeZone> _timeZone;
    std::optional<UxLocale> _locale;
    std::optional<int> _firstWeekday;
};

}
