/*
 * Writes a pair of dates as one range through ICU's interval format, which is built from the
 * template and cached per thread. The cache key covers the template and the locale's full name,
 * while the zone is applied on each call. If no format can be made, the text is empty.
 */
#include "basework/dates/UxDateIntervalFormatter.h"

#include "basework/dates/FormatCachePrivate.h"

#include <unicode/dtitvfmt.h>

namespace dayloom {

UxDateIntervalFormatter::UxDateIntervalFormatter(std::string dateTemplate, UxCalendar calendar)
    : _dateTemplate(std::move(dateTemplate))
    , _calendar(std::move(calendar))
{
}

std::string UxDateIntervalFormatter::stringFromDate(UxDate from, UxDate to) const
{
    const auto locale = icuLocale(_calendar.locale(), _calendar);
    auto* format = cachedForThread<icu::DateIntervalFormat>(_dateTemplate + '|' + locale.getName(), [&](auto& status) {
        return icu::DateIntervalFormat::createInstance(icu::UnicodeString::fromUTF8(_dateTemplate), locale, status);
    });
    if (!format)
        return {};
    // The cached format may have last served a calendar in another zone, so the zone has to be set
    // before formatting.
    format->setTimeZone(*_calendar.timeZone().privateData().zone);

    const icu::DateInterval interval(toICU(from), toICU(to));
    icu::UnicodeString text;
    icu::FieldPosition unused;
    UErrorCode status = U_ZERO_ERROR;
    return withPlainSpaces(format->format(&interval, text, unused, status));
}

}
