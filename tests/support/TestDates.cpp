/*
 * Turns test text into dates and back by handling a wall-clock reading as if it were UTC seconds,
 * and leaves the shift between zones to UxTimeZone.
 */
#include "support/TestDates.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <ostream>

namespace dayloom {
namespace {

std::string formatted(UxTimeInterval seconds, const char* format)
{
    // Rounding down keeps moments before 1970 in the right second: -0.5 becomes -1, where a plain
    // cast would give 0.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm fields{};
    char text[64];
    return {text, std::strftime(text, sizeof text, format, gmtime_r(&whole, &fields))};
}

}

UxTimeZone zoneNamed(std::string_view name)
{
    return UxTimeZone::withName(name).value();
}

UxDate dateAt(std::string_view text, const UxTimeZone& zone)
{
    // Fields that the text lacks stay zero, so "2026-06-10" means midnight.
    std::tm fields{};
    std::sscanf(std::string(text).c_str(), "%d-%d-%d %d:%d:%d", &fields.tm_year, &fields.tm_mon, &fields.tm_mday,
        &fields.tm_hour, &fields.tm_min, &fields.tm_sec);
    // std::tm counts years from 1900 and months from 0, so 2026-06 becomes 126 and 5.
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    return zone.dateForWallClockTime(static_cast<UxTimeInterval>(timegm(&fields)));
}

std::string clockText(UxDate date, const UxTimeZone& zone)
{
    return formatted(zone.wallClockTimeForDate(date), "%Y-%m-%d %H:%M");
}

void PrintTo(const UxDate& date, std::ostream* stream)
{
    *stream << formatted(date.timeIntervalSince1970(), "%Y-%m-%d %H:%M:%S UTC");
}

void PrintTo(const UxTimeZone& zone, std::ostream* stream)
{
    *stream << zone.name();
}

}
