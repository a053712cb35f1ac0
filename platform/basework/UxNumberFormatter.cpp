/*
 * Writes numbers through ICU, in the current locale or in that of the library's texts; both public
 * methods share one helper that differs only by the locale passed.
 */
#include "basework/UxNumberFormatter.h"

#include "basework/dates/FormatCachePrivate.h"

#include <unicode/numfmt.h>

namespace dayloom {

namespace {

std::string formatted(double number, UxNumberFormatterStyle style, const UxLocale& locale)
{
    const bool isPlain = style == UxNumberFormatterStyle::None;
    // The style belongs in the key because the formatters are set up differently: in US English
    // 1234.6 reads 1235 when plain and 1,234.6 as a decimal.
    const auto key = locale.localeIdentifier() + (isPlain ? "|plain" : "|decimal");
    const auto* format = cachedForThread<icu::NumberFormat>(key, [&](UErrorCode& status) {
        auto* format = icu::NumberFormat::createInstance(locale.privateData().locale, status);
        if (format && isPlain) {
            format->setGroupingUsed(false);
            format->setMaximumFractionDigits(0);
        }
        return format;
    });
    icu::UnicodeString text;
    // Without a formatter the answer is an empty text.
    return format ? fromICU(format->format(number, text)) : "";
}

}

std::string UxNumberFormatter::localizedStringFromNumber(double number, UxNumberFormatterStyle style)
{
    return formatted(number, style, UxLocale::currentLocale());
}

std::string UxNumberFormatter::localizedStringFromNumberInText(double number, UxNumberFormatterStyle style)
{
    return formatted(number, style, UxLocale::textLocale());
}

}
