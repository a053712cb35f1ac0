/*
 * Turns the days, hours, minutes and seconds of a set of components into a phrase through ICU's
 * measure format. The ICU object is looked up in a cache by text locale and width, the defined
 * fields become a list of measures, and ICU joins them as the language does. Japanese output then
 * gets a last pass over its spaces.
 */
#include "basework/dates/UxDateComponentsFormatter.h"

#include "basework/dates/FormatCachePrivate.h"

#include <cctype>

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

namespace dayloom {
namespace {

/// Japanese sets numbers and units close, "1時間30分", as the library's own texts do; the locale data spaces them.
std::string closedUp(std::string text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Works on UTF-8 bytes, where 0x80 or more belongs to a character outside ASCII. In "1 時間
        // 30 分" each space has a digit on one side and such a byte on the other, so all three go.
        // The casts matter because `std::isdigit` is undefined for negative values other than EOF.
        const bool betweenNumberAndUnit = text[i] == ' ' && i > 0 && i + 1 < text.size()
            && ((std::isdigit(static_cast<unsigned char>(text[i - 1]))
                    && static_cast<unsigned char>(text[i + 1]) >= 0x80)
                || (static_cast<unsigned char>(text[i - 1]) >= 0x80
                    && std::isdigit(static_cast<unsigned char>(text[i + 1]))));
        if (!betweenNumberAndUnit)
            result += text[i];
    }
    return result;
}

}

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
    // ICU's `Measure` takes ownership of the unit that `makeUnit` creates. The calls below run
    // from the largest unit to the smallest, the order in which the phrase names them.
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
    auto result = withPlainSpaces(
        format->formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, unused, status));
    // `closedUp` looks for the ASCII space, so it has to run after `withPlainSpaces`.
    return locale.languageCode() == "ja" ? closedUp(std::move(result)) : result;
}

}
