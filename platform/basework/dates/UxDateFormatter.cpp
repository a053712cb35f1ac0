/*
 * Turns dates into text, and templates into patterns, with ICU objects that are kept in per-thread
 * caches under string keys. A formatter holds plain settings; when text or a pattern is asked for,
 * `Engine` derives a key from them and finds or builds the matching ICU format. `stringFromDate`
 * first tries a word for the day and otherwise hands that format a calendar set to the instant.
 * Where ICU yields no object, callers get empty text, the template itself or a default joining
 * pattern.
 */
#include "basework/dates/UxDateFormatter.h"

#include "basework/dates/FormatCachePrivate.h"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>

namespace dayloom {
namespace {

using Symbols = icu::DateFormatSymbols;

icu::DateFormat::EStyle icuStyle(UxDateFormatterStyle style)
{
    using enum icu::DateFormat::EStyle;
    // Indexed by our enum's values, 0 for None to 4 for Full. A plain cast would not do, since ICU
    // counts the other way, from 0 for full to 3 for short, with -1 for none.
    constexpr icu::DateFormat::EStyle styles[] = {kNone, kShort, kMedium, kLong, kFull};
    return styles[static_cast<int>(style)];
}

std::unique_ptr<icu::SimpleDateFormat> withStyles(
    UxDateFormatterStyle date, UxDateFormatterStyle time, const icu::Locale& locale)
{
    // The downcast holds because ICU makes another class only for its relative styles, and
    // `icuStyle` yields none of those.
    return std::unique_ptr<icu::SimpleDateFormat>(static_cast<icu::SimpleDateFormat*>(
        icu::DateFormat::createDateTimeInstance(icuStyle(date), icuStyle(time), locale)));
}

std::string cacheKey(const UxCalendar& calendar)
{
    // The time zone is not part of the key, so nothing cached under it may depend on the zone. The
    // closing bar keeps what a caller appends apart from the identifier.
    return calendar.locale().localeIdentifier() + '|' + calendar.calendarIdentifier() + '|';
}

const Symbols* symbolsFor(const UxCalendar& calendar)
{
    const auto locale = calendar.locale();
    return cachedForThread<Symbols>(locale.localeIdentifier(),
        [&](UErrorCode& status) { return new Symbols(locale.privateData().locale, status); });
}

std::vector<std::string> weekdaySymbols(const UxCalendar& calendar, Symbols::DtWidthType width)
{
    std::vector<std::string> result(UxCalendar::daysInWeek());
    int32_t count = 0;
    const auto* symbols = symbolsFor(calendar);
    const auto* names = symbols ? symbols->getWeekdays(count, Symbols::STANDALONE, width) : nullptr;
    // ICU leaves entry 0 unused and numbers Sunday 1, so `names[1]` goes to `result[0]` and
    // `names[7]` to `result[6]`. Without symbols `count` stays 0 and the result keeps its length,
    // filled with empty strings.
    for (int weekday = UCAL_SUNDAY; weekday <= UCAL_SATURDAY && weekday < count; ++weekday)
        result[weekday - UCAL_SUNDAY] = fromICU(names[weekday]);
    return result;
}

std::vector<std::string> monthSymbols(const UxCalendar& calendar, Symbols::DtWidthType width)
{
    int32_t count = 0;
    const auto* symbols = symbolsFor(calendar);
    const auto* names = symbols ? symbols->getMonths(count, Symbols::STANDALONE, width) : nullptr;
    std::vector<std::string> result;
    // ICU sets the count, so a calendar with 13 month names gives 13 entries; without symbols the
    // list is empty.
    for (int month = 0; month < count; ++month)
        result.push_back(fromICU(names[month]));
    return result;
}

std::string dayPeriodSymbol(const UxCalendar& calendar, UCalendarAMPMs period)
{
    int32_t count = 0;
    const auto* symbols = symbolsFor(calendar);
    const auto* names = symbols ? symbols->getAmPmStrings(count) : nullptr;
    // Without symbols `count` is still 0, so this test also keeps a null `names` from being read.
    return period < count ? withPlainSpaces(names[period]) : "";
}

std::optional<UDateDirection> directionOfDay(UxDate date, const UxCalendar& calendar)
{
    if (calendar.isDateInToday(date))
        return UDAT_DIRECTION_THIS;
    if (calendar.isDateInTomorrow(date))
        return UDAT_DIRECTION_NEXT;
    if (calendar.isDateInYesterday(date))
        return UDAT_DIRECTION_LAST;
    // Any other day has no word here, and the caller writes it as an ordinary date.
    return std::nullopt;
}

}

// Finds or builds the ICU format for a formatter's settings. Being nested, it may read the private
// ones.
struct UxDateFormatter::Engine {
    /// Null when there is neither a pattern nor a style.
    static icu::SimpleDateFormat* of(const UxDateFormatter& settings)
    {
        const auto digit = [](auto value) { return static_cast<char>('0' + static_cast<int>(value)); };
        // Each setting that shapes the ICU format must be in the key, or one formatter would be
        // handed another's format. A medium date (2) with a short time (1) and no context (0) adds
        // "210" after the calendar's part. The pattern, whose length varies, comes last, behind
        // digits of fixed width. `_isRelative` is left out because it is dealt with before the
        // format is fetched.
        const auto key = cacheKey(settings._calendar) + digit(settings._dateStyle) + digit(settings._timeStyle)
            + digit(settings._context) + settings._dateFormat;
        return cachedForThread<icu::SimpleDateFormat>(key, [&](UErrorCode& status) {
            auto* format = make(settings, status);
            if (format && settings._context == UxFormattingContext::Standalone)
                format->setContext(UDISPCTX_CAPITALIZATION_FOR_STANDALONE, status);
            return format;
        });
    }

    static icu::SimpleDateFormat* make(const UxDateFormatter& settings, UErrorCode& status)
    {
        const auto locale = icuLocale(settings._calendar.locale(), settings._calendar);
        if (!settings._dateFormat.empty())
            return new icu::SimpleDateFormat(icu::UnicodeString::fromUTF8(settings._dateFormat), locale, status);
        if (settings._dateStyle == UxDateFormatterStyle::None && settings._timeStyle == UxDateFormatterStyle::None)
            return nullptr;
        auto format = withStyles(settings._dateStyle, settings._timeStyle, locale);
        // The styles' own pattern stays unless the locale carries an "hours" keyword and there is
        // a time to rewrite.
        if (format && settings._timeStyle != UxDateFormatterStyle::None
            && !locale.getKeywordValue<std::string>("hours", status).empty())
            useChosenClock(*format, settings, locale);
        return format.release();
    }

    /// ICU's styles ignore the clock that the user has chosen; its templates do not.
    static void useChosenClock(
        icu::SimpleDateFormat& format, const UxDateFormatter& settings, const icu::Locale& locale)
    {
        // Indexed by time style from None to Full. "j" stands for the hour on the preferred clock,
        // and the longer styles add seconds and then the zone, short or in full.
        constexpr const char* templates[] = {"", "jm", "jms", "jmsz", "jmszzzz"};
        const auto chosen =
            dateFormatFromTemplate(templates[static_cast<int>(settings._timeStyle)], settings._calendar);
        const auto timeOnly = withStyles(UxDateFormatterStyle::None, settings._timeStyle, locale);
        icu::UnicodeString whole;
        icu::UnicodeString time;
        if (timeOnly) {
            // Swaps the time part inside the whole pattern: with "h:mm a" as the style's time and
            // "HH:mm" chosen, "MMM d, y, h:mm a" becomes "MMM d, y, HH:mm". If the time-only
            // pattern does not occur literally in the whole, nothing is replaced.
            format.applyPattern(format.toPattern(whole).findAndReplace(
                timeOnly->toPattern(time), icu::UnicodeString::fromUTF8(chosen)));
        }
    }
};

std::string UxDateFormatter::dateFormatFromTemplate(std::string_view fields, const UxCalendar& calendar)
{
    const auto key = cacheKey(calendar);
    const auto* pattern = cachedForThread<std::string>(key + std::string(fields), [&](UErrorCode& status) {
        // The generator is cached by calendar alone, so that many templates share one. This lookup
        // runs while the outer one is still building its entry, so the cache has to allow nested
        // calls.
        auto* generator = cachedForThread<icu::DateTimePatternGenerator>(key, [&](UErrorCode& status) {
            return icu::DateTimePatternGenerator::createInstance(icuLocale(calendar.locale(), calendar), status);
        });
        if (!generator)
            return new std::string(fields);
        return new std::string(
            withPlainSpaces(generator->getBestPattern(icu::UnicodeString::fromUTF8(fields), status)));
    });
    return pattern ? *pattern : std::string(fields);
}

std::string UxDateFormatter::localizedStringFromDate(
    UxDate date, UxDateFormatterStyle dateStyle, UxDateFormatterStyle timeStyle)
{
    UxDateFormatter formatter;
    formatter.setDateStyle(dateStyle);
    formatter.setTimeStyle(timeStyle);
    return formatter.stringFromDate(date);
}

std::string UxDateFormatter::stringByJoiningDateAndTime(
    std::string_view date, std::string_view time, const UxCalendar& calendar)
{
    const auto* glue = cachedForThread<std::string>(cacheKey(calendar), [&](UErrorCode& status) -> std::string* {
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(icuLocale(calendar.locale(), calendar), status));
        return U_SUCCESS(status) ? new std::string(withPlainSpaces(generator->getDateTimeFormat())) : nullptr;
    });
    const std::string_view pattern = glue ? std::string_view(*glue) : "{1}, {0}";
    // The pattern holds "{1}" for the date and "{0}" for the time; text in single quotes stands as written, and two
    // quotes are one.
    std::string result;
    bool isQuoted = false;
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        const char c = pattern[index];
        if (c == '\'') {
            // The doubled quote is tested first; otherwise it would open or close a quoted stretch
            // and print nothing. With "{1} 'at' {0}" the quotes vanish and "at" is copied.
            if (index + 1 < pattern.size() && pattern[index + 1] == '\'') {
                result += '\'';
                ++index;
            } else {
                isQuoted = !isQuoted;
            }
        } else if (!isQuoted && pattern.substr(index, 3) == "{1}") {
            result += date;
            // Together with the loop's own step this passes the three characters of the
            // placeholder. The inserted text is not scanned, so quotes or braces in it stay as
            // they are.
            index += 2;
        } else if (!isQuoted && pattern.substr(index, 3) == "{0}") {
            result += time;
            index += 2;
        } else {
            result += c;
        }
    }
    return result;
}

void UxDateFormatter::setLocalizedDateFormatFromTemplate(std::string_view fields)
{
    // The pattern is worked out once, from the calendar as it is now. A locale or calendar set
    // later does not change it, so set those first.
    _dateFormat = dateFormatFromTemplate(fields, _calendar);
}

std::string UxDateFormatter::dateFormat() const
{
    const auto* format = Engine::of(*this);
    icu::UnicodeString pattern;
    return format ? withPlainSpaces(format->toPattern(pattern)) : "";
}

std::string UxDateFormatter::stringFromDate(UxDate date) const
{
    if (auto relative = _relativeStringFromDate(date))
        return std::move(*relative);
    const auto* format = Engine::of(*this);
    if (!format)
        return {};
    // The calendar carries the instant into the format call, so its time must be set before every
    // use. Passing it along also leaves the cached format unchanged.
    auto& calendar = icuCalendar(_calendar);
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(toICU(date), status);
    icu::UnicodeString text;
    return withPlainSpaces(format->format(calendar, text, nullptr, status));
}

// ICU's own relative styles read the system's clock, not ours.
std::optional<std::string> UxDateFormatter::_relativeStringFromDate(UxDate date) const
{
    // A pattern that was set wins over the words, just as it wins over the styles.
    if (!_isRelative || _dateStyle == UxDateFormatterStyle::None || !_dateFormat.empty())
        return std::nullopt;
    const auto direction = directionOfDay(date, _calendar);
    if (!direction)
        return std::nullopt;

    const auto locale = _calendar.locale();
    const auto* words = cachedForThread<icu::RelativeDateTimeFormatter>(locale.localeIdentifier(), [&](auto& status) {
        return new icu::RelativeDateTimeFormatter(locale.privateData().locale, nullptr, UDAT_STYLE_LONG,
            UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
    });
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString day;
    // A failure or an empty word falls back to the ordinary date.
    if (!words || words->format(*direction, UDAT_ABSOLUTE_DAY, day, status).isEmpty())
        return std::nullopt;
    if (_timeStyle == UxDateFormatterStyle::None)
        return fromICU(day);

    // The copy keeps the time style and the calendar. Clearing its date style is what ends the
    // recursion: `stringFromDate` comes back to this method, which then returns at its first test.
    auto timeOnly = *this;
    timeOnly.setDateStyle(UxDateFormatterStyle::None);
    icu::UnicodeString text;
    return withPlainSpaces(
        words->combineDateAndTime(day, icu::UnicodeString::fromUTF8(timeOnly.stringFromDate(date)), text, status));
}

std::vector<std::string> UxDateFormatter::standaloneWeekdaySymbols() const
{
    return weekdaySymbols(_calendar, Symbols::WIDE);
}

std::vector<std::string> UxDateFormatter::shortStandaloneWeekdaySymbols() const
{
    return weekdaySymbols(_calendar, Symbols::ABBREVIATED);
}

std::vector<std::string> UxDateFormatter::veryShortStandaloneWeekdaySymbols() const
{
    return weekdaySymbols(_calendar, Symbols::NARROW);
}

std::vector<std::string> UxDateFormatter::shortStandaloneMonthSymbols() const
{
    return monthSymbols(_calendar, Symbols::ABBREVIATED);
}

std::string UxDateFormatter::AMSymbol() const
{
    return dayPeriodSymbol(_calendar, UCAL_AM);
}

std::string UxDateFormatter::PMSymbol() const
{
    return dayPeriodSymbol(_calendar, UCAL_PM);
}

}
