#include "Dayloom/DateUtilities.h"

#include "basework/dates/UxDateFormatter.h"

#include <map>
#include <mutex>

namespace dayloom {
namespace {

struct FormatCache {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> formats;
};

FormatCache& formatCache()
{
    static auto& cache = *new FormatCache;
    return cache;
}

UxCalendar userCalendar()
{
    return UxCalendar::autoupdatingCurrentCalendar();
}

}

bool isToday(UxDate date)
{
    return userCalendar().isDateInToday(date);
}

bool isTomorrow(UxDate date)
{
    return userCalendar().isDateInTomorrow(date);
}

bool isYesterday(UxDate date)
{
    return userCalendar().isDateInYesterday(date);
}

bool isThisMonth(UxDate date)
{
    return isSameMonthAsDate(date, UxDate::now());
}

bool isSameMonthAsDate(UxDate date, UxDate other)
{
    return userCalendar().isDateEqualToDate(date, other, UxCalendarUnit::Month);
}

bool isBeforeOrEqualToDate(UxDate date, UxDate other)
{
    return date <= other;
}

bool isAfterOrEqualToDate(UxDate date, UxDate other)
{
    return date >= other;
}

UxDate dateWithoutTimeComponents(UxDate date)
{
    return userCalendar().startOfDayForDate(date);
}

UxDate dateByAddingDays(UxDate date, int count)
{
    return userCalendar().dateByAddingUnit(UxCalendarUnit::Day, count, date);
}

UxDate nextRoundedHour()
{
    const auto calendar = userCalendar();
    return calendar.dateByAddingUnit(
        UxCalendarUnit::Hour, 1, calendar.startOfUnit(UxCalendarUnit::Hour, UxDate::now()));
}

std::string cachedDateFormatFromTemplate(std::string_view dateTemplate)
{
    auto& [mutex, formats] = formatCache();
    const std::lock_guard lock(mutex);
    auto entry = formats.find(dateTemplate);
    if (entry == formats.end())
        entry = formats.emplace(dateTemplate, UxDateFormatter::dateFormatFromTemplate(dateTemplate)).first;
    return entry->second;
}

void resetDateFormatCache()
{
    const std::lock_guard lock(formatCache().mutex);
    formatCache().formats.clear();
}

std::string localizedDateStringWithTemplate(UxDate date, std::string_view dateTemplate)
{
    UxDateFormatter formatter;
    formatter.setDateFormat(cachedDateFormatFromTemplate(dateTemplate));
    return formatter.stringFromDate(date);
}

std::string localizedMonthAndYearStringShortened(UxDate date, bool shortened)
{
    return localizedDateStringWithTemplate(date, shortened ? "yMMM" : "yMMMM");
}

std::string localizedMonthAndDayStringShortened(UxDate date, bool shortened)
{
    return localizedDateStringWithTemplate(date, shortened ? "MMMd" : "MMMMd");
}

std::string localizedYearMonthAndDayStringShortened(UxDate date, bool shortened)
{
    return localizedDateStringWithTemplate(date, shortened ? "yMMMd" : "yMMMMd");
}

std::string localizedWeekdayMonthDayYearStringShortened(UxDate date, bool)
{
    UxDateFormatter formatter;
    formatter.setDateStyle(UxDateFormatterStyle::Full);
    formatter.setDoesRelativeDateFormatting(true);
    return formatter.stringFromDate(date);
}

}
