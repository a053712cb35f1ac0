#pragma once

#include "basework/UxSharedSetting.h"
#include "basework/dates/UxCalendar.h"

#include <algorithm>
#include <cmath>
#include <unicode/basictz.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>

namespace dayloom {

struct UxLocale::Private {
    icu::Locale locale;
    std::string calendarIdentifier = "gregorian";
    int firstWeekday = 1;
    int minimumDaysInFirstWeek = 1;
};

struct UxTimeZone::Private {
    std::string name;
    std::unique_ptr<const icu::BasicTimeZone> zone;
};

/// Whole milliseconds, within the range that ICU can calculate with.
inline UDate toICU(UxDate date)
{
    constexpr double limit = 1e15;
    return std::clamp(std::floor(date.timeIntervalSince1970() * 1000), -limit, limit);
}

inline UxDate fromICU(UDate date)
{
    return UxDate::withTimeIntervalSince1970(date / 1000);
}

inline std::string fromICU(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
}

/// The calling thread's own ICU calendar, set up like the given one. It is valid until the thread's next call.
icu::Calendar& icuCalendar(const UxCalendar& calendar);

}
