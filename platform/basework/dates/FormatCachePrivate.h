#pragma once

#include "basework/dates/DatesPrivate.h"

#include <unordered_map>

namespace dayloom {

/// The calling thread's own ICU object for the key, made on first use; null when ICU cannot make it. Making one takes
/// a thousand times longer than using it, and none may be shared between threads. Each call site has its own cache,
/// and the object is valid until the thread's next call from there.
template<class T, class Make>
T* cachedForThread(const std::string& key, Make make)
{
    constexpr std::size_t mostEntries = 128;
    thread_local std::unordered_map<std::string, std::unique_ptr<T>> cache;
    if (const auto found = cache.find(key); found != cache.end())
        return found->second.get();
    if (cache.size() >= mostEntries)
        cache.clear();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<T> object(make(status));
    if (U_FAILURE(status))
        object.reset();
    return (cache[key] = std::move(object)).get();
}

/// The locale with the calendar's way of counting.
inline icu::Locale icuLocale(const UxLocale& locale, const UxCalendar& calendar)
{
    auto result = locale.privateData().locale;
    UErrorCode status = U_ZERO_ERROR;
    result.setKeywordValue("calendar", calendar.calendarIdentifier().c_str(), status);
    return result;
}

/// ICU's versions disagree on where a date has narrow spaces, and many fonts lack them.
inline std::string withPlainSpaces(icu::UnicodeString text)
{
    return fromICU(text.findAndReplace(u"\u202f", u" ").findAndReplace(u"\u2009", u" "));
}

}
