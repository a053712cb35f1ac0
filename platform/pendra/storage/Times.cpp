/*
 * Turns the times of a record into dates and clock readings, and compares or copies its date
 * fields as a group. A floating item stores what the clock reads, any other the seconds since
 * 1970, so the raw numbers of two items are not always comparable.
 */
#include "pendra/storage/TimesPrivate.h"

#include <algorithm>

namespace dayloom::pendra {
namespace {

// The zones and the all-day flag decide how the seconds are read, so they must travel with them.
constexpr std::string_view dateFields[] = {field::start.name, field::end.name, field::due.name, field::timeZone.name,
    field::endTimeZone.name, field::allDay.name};

}

int dayOf(double seconds)
{
    // Rounding down puts one second before 1970 on day -1, not 0. Clamping comes before the cast,
    // which is undefined for values outside int.
    return static_cast<int>(std::clamp<double>(std::floor(seconds / secondsPerDay), firstPossibleDay, lastPossibleDay));
}

bool isFloating(const Record& item)
{
    return item.get(field::allDay) || !item.find(field::timeZone.name);
}

UxTimeZone clockZone(const Record& item)
{
    return isFloating(item) ? UxTimeZone::defaultTimeZone() : *item.get(field::timeZone);
}

std::optional<UxDate> dateOf(const Record& item, field::Number time)
{
    const auto seconds = item.get(time);
    if (!seconds)
        return std::nullopt;
    return isFloating(item) ? clockZone(item).dateForWallClockTime(*seconds)
                            : UxDate::withTimeIntervalSince1970(*seconds);
}

std::optional<double> clockReadingOf(const Record& item, field::Number time)
{
    const auto seconds = item.get(time);
    if (!seconds || isFloating(item))
        return seconds;
    return clockZone(item).wallClockTimeForDate(UxDate::withTimeIntervalSince1970(*seconds));
}

bool areDatesInverted(const Record& item)
{
    const auto start = item.get(field::start);
    const auto end = item.get(field::end);
    // A timed item may have no length, but an all-day one must end after it starts.
    return start && end && (*end < *start || (*end == *start && item.get(field::allDay)));
}

bool haveSameDates(const Record& a, const Record& b)
{
    return std::ranges::all_of(dateFields, [&](auto name) { return isSame(a, b, name); });
}

void takeDates(Record& item, const Record& other)
{
    for (const auto name : dateFields)
        item.take(name, other);
}

}
