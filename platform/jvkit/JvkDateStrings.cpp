/*
 * Writes an event's start and end as a days part and a times part, given out alone or joined.
 * All-day events are read in the default zone, timed ones in the zone passed in. Both paths treat
 * the end as exclusive and look one second back to find the last day. A timed event over several
 * days puts everything into the days part; its times stay empty, and dayWithTime then returns the
 * days alone.
 */
#include "jvkit/JvkDateStrings.h"

#include "basework/UxFormat.h"
#include "basework/dates/UxDateFormatter.h"
#include "basework/dates/UxDateIntervalFormatter.h"
#include "pendra/PnEvent.h"
#include "zebcore/ZebChronometry.h"
#include "zebcore/ZebDateLocalization.h"

namespace dayloom {
namespace {

struct Summary {
    std::string days;
    std::string times;
};

// The zone set here decides where days and hours begin for whoever uses the calendar.
UxCalendar calendarIn(const UxTimeZone& zone)
{
    auto calendar = ZebChronometry::activeCalendar();
    calendar.setLocale(UxLocale::currentLocale());
    calendar.setTimeZone(zone);
    return calendar;
}

std::string dayText(UxDate date, bool wideSpacing, const UxTimeZone& zone)
{
    return localizedStringWithFormat(date, wideSpacing ? ZEBFullDateFormat : ZEBAbbrevDateFormat, zone);
}

std::string timeText(UxDate date, const UxTimeZone& zone)
{
    // Minutes are dropped on the hour: 9:00 takes the hour format, 9:30 the short time format.
    const bool isOnTheHour = calendarIn(zone).component(UxCalendarUnit::Minute, date) == 0;
    const auto format = isOnTheHour ? ZebDateLocalization::formatKeyForHourString() : ZEBShortTimeFormat;
    return localizedStringWithFormat(date, format, zone);
}

std::string dayWithTime(std::string_view day, std::string_view time)
{
    // A translation of the join wins; otherwise the locale's own way of joining a date and a time.
    constexpr std::string_view key = textKey("Day %@ with time %@");
    if (time.empty())
        return std::string(day);
    if (const auto translated = localizedString(key); translated != key)
        return stringWithFormat(translated, day, time);
    return UxDateFormatter::stringByJoiningDateAndTime(day, time, calendarIn(UxTimeZone::utc()));
}

std::string rangeText(std::string_view from, std::string_view to)
{
    // Equal texts collapse into one, so an event without length reads "9 AM" and not "9 AM to 9
    // AM".
    return from == to ? std::string(from)
                      : stringWithFormat(localizedString("Time range %@ to %@", "%@ to %@"), from, to);
}

Summary allDaySummary(UxDate start, UxDate end, bool wideSpacing)
{
    const auto zone = UxTimeZone::defaultTimeZone();
    const auto calendar = calendarIn(zone);
    // An end at midnight belongs to the day before: from 0:00 on June 10 to 0:00 on June 11, the
    // last moment is 23:59:59 on June 10, so one day is named. The maximum keeps an event without
    // length from ending before it starts.
    const auto lastMoment = std::max(start, end - 1);
    const auto days = calendar.isDateInSameDayAsDate(start, lastMoment)
        ? dayText(start, wideSpacing, zone)
        : UxDateIntervalFormatter(wideSpacing ? "yMMMEd" : "yMMMd", calendar).stringFromDate(start, lastMoment);
    return {days, localizedString("all-day")};
}

Summary timedSummary(UxDate start, UxDate end, bool wideSpacing, const UxTimeZone& zone)
{
    const auto namingZone = [&](const std::string& text) {
        if (zone.isEquivalentTo(UxTimeZone::defaultTimeZone()))
            return text;
        // The abbreviation is the one in force at the start, also when the clocks change during
        // the event.
        return stringWithFormat(
            localizedString("Date format with timezone %@ (%@)", "%@ (%@)"), text, zone.abbreviationForDate(start));
    };
    if (calendarIn(zone).isDateInSameDayAsDate(start, std::max(start, end - 1)))
        return {dayText(start, wideSpacing, zone), namingZone(rangeText(timeText(start, zone), timeText(end, zone)))};

    const auto moment = [&](UxDate date) { return dayWithTime(dayText(date, false, zone), timeText(date, zone)); };
    return {namingZone(rangeText(moment(start), moment(end))), {}};
}

}

std::string JvkDateStrings::summaryStringForEventDateWithOptions(
    JvkDateSummaryOptions options, const PnEvent& event, bool wideSpacing, const UxTimeZone& zone)
{
    const auto start = event.startDate();
    if (!start)
        return {};
    const auto end = event.endDate().value_or(*start);
    const auto [days, times] =
        event.isAllDay() ? allDaySummary(*start, end, wideSpacing) : timedSummary(*start, end, wideSpacing, zone);
    if (options == JvkDateSummaryOptions::LeftPart)
        return days;
    return options == JvkDateSummaryOptions::RightPart ? times : dayWithTime(days, times);
}

}
