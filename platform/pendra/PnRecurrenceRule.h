#pragma once

#include "basework/dates/UxDate.h"
#include "basework/dates/UxTimeZone.h"
#include "pendra/PnObject.h"

namespace dayloom {

enum class PnRecurrenceFrequency { Daily = 0, Weekly = 1, Monthly = 2, Yearly = 3 };

struct PnRecurrenceDayOfWeek {
    /// From 1 for Sunday to 7 for Saturday.
    int dayOfTheWeek = 1;
    /// Which such day of the month or year: negative from the end, 0 for every one.
    int weekNumber = 0;

    bool operator==(const PnRecurrenceDayOfWeek&) const = default;
};

/// Ends a series with the last occurrence that starts by the date, or after a number of occurrences.
struct PnRecurrenceEnd {
    std::optional<UxDate> endDate;
    int occurrenceCount = 0;

    static PnRecurrenceEnd recurrenceEndWithEndDate(UxDate date) { return {date, 0}; }
    static PnRecurrenceEnd recurrenceEndWithOccurrenceCount(int count) { return {std::nullopt, count}; }

    bool operator==(const PnRecurrenceEnd&) const = default;
};

/// The days a rule picks, with the meaning of RFC 5545. Negative numbers count from the end; an empty list is absent.
struct PnRecurrencePattern {
    PnRecurrenceFrequency frequency = PnRecurrenceFrequency::Daily;
    int interval = 1;
    std::vector<PnRecurrenceDayOfWeek> daysOfTheWeek;
    std::vector<int> daysOfTheMonth;
    std::vector<int> monthsOfTheYear;
    std::vector<int> weeksOfTheYear;
    std::vector<int> daysOfTheYear;
    std::vector<int> setPositions;
    /// From 1 for Sunday to 7 for Saturday.
    int firstDayOfTheWeek = 2;

    bool operator==(const PnRecurrencePattern&) const = default;
};

/// Which group of weekdays a list of every-such-day entries names.
enum class PnRecurrenceDaysType { None = 0, AllDays = 1, Weekdays = 2, WeekendDays = 3 };

/// How an item repeats. Its start is always the first occurrence, whether or not it fits the pattern.
class PnRecurrenceRule : public PnObject {
public:
    PnRecurrenceRule();
    void init(const PnRecurrencePattern& pattern = {}, const std::optional<PnRecurrenceEnd>& end = std::nullopt);
    void init(PnRecurrenceFrequency frequency, int interval, const std::optional<PnRecurrenceEnd>& end = std::nullopt);

    PnRecurrencePattern pattern() const;
    PnRecurrenceFrequency frequency() const { return pattern().frequency; }
    int interval() const { return pattern().interval; }

    std::optional<PnRecurrenceEnd> recurrenceEnd() const;
    void setRecurrenceEnd(const std::optional<PnRecurrenceEnd>& end);

    /// All seven days, Monday to Friday, or Saturday and Sunday, each once and every such day (week number 0), in
    /// any order; otherwise none.
    static PnRecurrenceDaysType daysTypeForDayArray(const std::vector<PnRecurrenceDayOfWeek>& days);

    /// The rule in words, in the current locale, for a series that starts at the date: "Every 2 weeks on Monday and
    /// Friday", "Every month on the last weekday, 10 times". The days that the rule leaves to its start are named.
    std::string humanReadableDescriptionWithStartDate(UxDate start) const;
    std::string humanReadableDescriptionWithStartDate(UxDate start, const UxTimeZone& zone) const;

    /// The starts of the first occurrences of a series that begins at `start`, the start first, as the store expands
    /// them: days counted on the zone's clocks, the time of day kept, the end obeyed.
    std::vector<UxDate> occurrenceDatesWithStartDate(UxDate start, const UxTimeZone& zone, std::size_t limit) const;
};

}
