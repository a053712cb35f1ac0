#include "basework/dates/UxDateComponentsFormatter.h"

#include "basework/dates/FormatCachePrivate.h"

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

namespace dayloom {

std::string UxDateComponentsFormatter::localizedStringFromDateComponents(
    const UxDateComponents& components, UxUnitsStyle style)
{
    const auto locale = UxLocale::textLocale();
    const bool isShort = style == UxUnitsStyle::Short;
    const auto key = locale.localeIdentifier() + (isShort ? "|short" : "|full");
    const auto* format = cachedForThread<icu::MeasureFormat>(key, [&](UErrorCode& status) {
        return new icu::MeasureFormat(
            locale.privateData().locale, isShort ? UMEASFMT_WIDTH_SHORT : UMEASFMT_WIDTH_WIDE, status);
    });
    if (!format)
        return {};

    UErrorCode status = U_ZERO_ERROR;
    std::vector<icu::Measure> measures;
    const auto add = [&](std::optional<int> value, icu::MeasureUnit* (*makeUnit)(UErrorCode&)) {
        if (value)
            measures.emplace_back(icu::Formattable(*value), makeUnit(status), status);
    };
    add(components.day, icu::MeasureUnit::createDay);
    add(components.hour, icu::MeasureUnit::createHour);
    add(components.minute, icu::MeasureUnit::createMinute);
    add(components.second, icu::MeasureUnit::createSecond);

    icu::UnicodeString text;
    icu::FieldPosition unused;
    return withPlainSpaces(
        format->formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, unused, status));
}

}
