/*
 * Builds the sentence for a rule in one pass. The public method takes one set of locale words,
 * reduces the start to its day in the zone, and hands both to `describe` with a copy of the
 * pattern. `describe` fills in days the rule leaves open, then adds months, weeks, days and
 * weekdays in a fixed order; the end of the series comes last. Each phrase brings its own leading
 * space or comma, so the parts are simply appended. ICU formatters are cached per thread under
 * keys made from the locale identifier.
 */
#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "basework/dates/FormatCachePrivate.h"
#include "basework/dates/UxDateFormatter.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/storage/TimesPrivate.h"

#include <chrono>
#include <unicode/dtfmtsym.h>
#include <unicode/listformatter.h>
#include <unicode/rbnf.h>

// The rule in words. Names, ordinals and lists are ICU's for the current locale; the sentences around them come
// from the store's string table.
namespace dayloom {
namespace {

using enum PnRecurrenceFrequency;

// Keys that continue a sentence include their leading space or comma, and a translation has to
// keep it, because callers add no separator.
std::string text(std::string_view key)
{
    return localizedString(key, {}, "Pendra");
}

// Reads the locale once on construction, so that all words of one sentence agree even if the
// current locale changes meanwhile.
class Words {
public:
    Words()
        : _locale(UxLocale::textLocale())
        , _icuLocale(_locale.privateData().locale)
        , _key(_locale.localeIdentifier())
    {
    }

    /// "1st", "2nd", "15th".
    std::string ordinal(int number) const { return _number(icu::URBNF_ORDINAL, "", number); }
    /// "first", "second".
    std::string spelledOrdinal(int number) const { return _number(icu::URBNF_SPELLOUT, "%spellout-ordinal", number); }

    /// From 1 for Sunday.
    std::string weekday(int day) const { return _symbol(day, true); }
    /// From 1 for January.
    std::string month(int month) const { return _symbol(month, false); }

    std::string all(const std::vector<std::string>& items) const { return _list(ULISTFMT_TYPE_AND, items); }
    std::string either(const std::vector<std::string>& items) const { return _list(ULISTFMT_TYPE_OR, items); }

private:
    // The cache key holds the tag but not the rule set. That works because each tag is used with a
    // single rule set here: ordinal with none, spellout with `%spellout-ordinal`. A second rule
    // set for the same tag would be handed the first one's formatter.
    std::string _number(icu::URBNFRuleSetTag tag, const char* ruleSet, int number) const
    {
        const auto* format =
            cachedForThread<icu::RuleBasedNumberFormat>(_key + "|" + std::to_string(tag), [&](UErrorCode& status) {
                auto* format = new icu::RuleBasedNumberFormat(tag, _icuLocale, status);
                if (U_SUCCESS(status) && *ruleSet) {
                    // A locale's rules may lack this rule set, for example when they have only
                    // gendered variants. The error is kept out of `status` so that the formatter
                    // survives with its default rules.
                    UErrorCode ignored = U_ZERO_ERROR;
                    format->setDefaultRuleSet(icu::UnicodeString(ruleSet), ignored);
                }
                return format;
            });
        icu::UnicodeString result;
        // Without a formatter the plain digits stand in, so 3 gives "3".
        return format ? fromICU(format->format(number, result)) : std::to_string(number);
    }

    std::string _symbol(int index, bool weekday) const
    {
        const auto* symbols = cachedForThread<icu::DateFormatSymbols>(
            _key, [&](UErrorCode& status) { return new icu::DateFormatSymbols(_icuLocale, status); });
        if (!symbols)
            return std::to_string(index);
        int count = 0;
        const auto* names = weekday
            ? symbols->getWeekdays(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE)
            : symbols->getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
        // ICU's weekdays begin with an empty entry, so that Sunday is 1; its months begin with January at 0.
        const int at = weekday ? index : index - 1;
        // An index outside the names comes back as digits: month 0 becomes position -1 and yields
        // "0", while month 1 reads position 0, January.
        return at >= 0 && at < count ? fromICU(names[at]) : std::to_string(index);
    }

    // Joins the items as the locale does, so three items in English need both commas and a
    // conjunction. A missing formatter and a failed call both end in a plain comma-separated list,
    // so the items are never lost.
    std::string _list(UListFormatterType type, const std::vector<std::string>& items) const
    {
        auto* format = cachedForThread<icu::ListFormatter>(_key + "|" + std::to_string(type), [&](UErrorCode& status) {
            return icu::ListFormatter::createInstance(_icuLocale, type, ULISTFMT_WIDTH_WIDE, status);
        });
        if (!format)
            return joined(items, ", ");
        std::vector<icu::UnicodeString> strings;
        for (const auto& item : items)
            strings.push_back(icu::UnicodeString::fromUTF8(item));
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString result;
        format->format(strings.data(), static_cast<int32_t>(strings.size()), result, status);
        return U_SUCCESS(status) ? fromICU(result) : joined(items, ", ");
    }

    UxLocale _locale;
    icu::Locale _icuLocale;
    std::string _key;
};

/// The start's day as a reading of the zone's clock.
struct StartDay {
    StartDay(UxDate start, const UxTimeZone& zone)
    {
        const int number = pendra::dayOf(zone.wallClockTimeForDate(start));
        // The day number is taken as days since 1 January 1970, already on the zone's clock, so no
        // further zone conversion may be applied.
        const std::chrono::sys_days days{std::chrono::days(number)};
        const std::chrono::year_month_day date{days};
        // `c_encoding` gives Sunday as 0, the rule's numbering starts at 1. Day 0, a Thursday,
        // encodes as 4 and becomes 5.
        weekday = static_cast<int>(std::chrono::weekday(days).c_encoding()) + 1;
        day = static_cast<int>(static_cast<unsigned>(date.day()));
        month = static_cast<int>(static_cast<unsigned>(date.month()));
    }

    int weekday;
    int day;
    int month;
};

std::string every(const PnRecurrencePattern& pattern)
{
    static constexpr std::string_view once[] = {textKey("Every day", "Pendra"), textKey("Every week", "Pendra"),
        textKey("Every month", "Pendra"), textKey("Every year", "Pendra")};
    static constexpr std::string_view many[] = {textKey("Every %ld days", "Pendra"),
        textKey("Every %ld weeks", "Pendra"), textKey("Every %ld months", "Pendra"),
        textKey("Every %ld years", "Pendra")};
    // The frequency's value is the index into both tables, so their entries must stay in the order
    // of the enum: daily, weekly, monthly, yearly. A weekly rule with interval 2 takes entry 1 of
    // `many` and reads "Every 2 weeks".
    const auto index = static_cast<std::size_t>(pattern.frequency);
    return pattern.interval == 1 ? text(once[index]) : stringWithFormat(text(many[index]), pattern.interval);
}

/// "last", "second to last" or "third".
std::string countedOrdinal(const Words& words, int number)
{
    // Minus one needs a word of its own, since the next branch would make it "first to last". From
    // -2 on the sign is dropped before spelling: -2 is spelled from 2 as "second to last".
    if (number == -1)
        return text("last");
    if (number < 0)
        return stringWithFormat(text("%@ to last"), words.spelledOrdinal(-number));
    return words.spelledOrdinal(number);
}

/// "15th", "last day" or "2nd to last day".
std::string dayOfMonth(const Words& words, int number)
{
    if (number == -1)
        return text("last day");
    if (number < 0)
        return stringWithFormat(text("%@ to last day"), words.ordinal(-number));
    return words.ordinal(number);
}

/// What a list of every-such-day entries names: a group, or the days themselves.
std::string dayNames(const Words& words, const std::vector<PnRecurrenceDayOfWeek>& days, bool alternatives)
{
    // Without set positions the group is meant as a whole and takes the plural, "weekdays". With
    // them, one day is picked out of the group, so the singular below follows the ordinal, as in
    // "the last weekday".
    if (!alternatives) {
        switch (PnRecurrenceRule::daysTypeForDayArray(days)) {
        case PnRecurrenceDaysType::AllDays: return text("all days");
        case PnRecurrenceDaysType::Weekdays: return text("weekdays");
        case PnRecurrenceDaysType::WeekendDays: return text("weekends");
        case PnRecurrenceDaysType::None: break;
        }
    }
    // When the first switch found no group this one finds none either, so both kinds of list reach
    // the individual names: "Monday and Friday" for all of them, "Monday or Friday" when a
    // position picks among them.
    switch (PnRecurrenceRule::daysTypeForDayArray(days)) {
    case PnRecurrenceDaysType::AllDays: return text("day");
    case PnRecurrenceDaysType::Weekdays: return text("weekday");
    case PnRecurrenceDaysType::WeekendDays: return text("weekend day");
    case PnRecurrenceDaysType::None: break;
    }
    std::vector<std::string> names;
    for (const auto& day : days)
        names.push_back(words.weekday(day.dayOfTheWeek));
    return alternatives ? words.either(names) : words.all(names);
}

/// " on the second Tuesday and the last Friday", " on every Monday", " on the first and third weekday".
std::string weekdaysPhrase(const Words& words, const PnRecurrencePattern& pattern)
{
    std::vector<PnRecurrenceDayOfWeek> everySuch;
    std::vector<std::string> counted;
    for (const auto& day : pattern.daysOfTheWeek) {
        // Week numbers only count from monthly upwards; a weekly rule with the second Tuesday just
        // reads as Tuesday. The entry is rebuilt with week number 0 because `daysTypeForDayArray`
        // recognizes no group otherwise.
        if (day.weekNumber == 0 || pattern.frequency < Monthly)
            everySuch.push_back({day.dayOfTheWeek, 0});
        else
            counted.push_back(stringWithFormat(
                text("the %1$@ %2$@"), countedOrdinal(words, day.weekNumber), words.weekday(day.dayOfTheWeek)));
    }
    std::vector<std::string> phrases;
    // Positions merge with the days they choose from: Monday to Friday with position -1 becomes
    // "the last weekday", and positions 1 and 3 become "the first and third weekday".
    if (!everySuch.empty() && !pattern.setPositions.empty()) {
        std::vector<std::string> positions;
        for (const int position : pattern.setPositions)
            positions.push_back(countedOrdinal(words, position));
        phrases.push_back(
            stringWithFormat(text("the %1$@ %2$@"), words.all(positions), dayNames(words, everySuch, true)));
    } else if (!everySuch.empty()) {
        const auto names = dayNames(words, everySuch, false);
        // A weekly rule or a named group reads well on its own, "on Monday and Friday" or "on
        // weekdays". A monthly rule on Mondays needs the extra word, "on every Monday", or it
        // would sound like a single day.
        phrases.push_back(pattern.frequency == Weekly
                    || PnRecurrenceRule::daysTypeForDayArray(everySuch) != PnRecurrenceDaysType::None
                ? names
                : stringWithFormat(text("every %@"), names));
    }
    phrases.insert(phrases.end(), counted.begin(), counted.end());
    return phrases.empty() ? "" : stringWithFormat(text(" on %@"), words.all(phrases));
}

// Weeks and days of the year stay digits, and negative ones keep their sign, unlike days of the
// month.
std::string numbers(const Words& words, const std::vector<int>& values)
{
    std::vector<std::string> names;
    for (const int value : values)
        names.push_back(std::to_string(value));
    return words.all(names);
}

// Takes the pattern by value because it writes the start's days into it; the rule itself stays as
// it is.
std::string describe(const Words& words, PnRecurrencePattern pattern, const StartDay& start)
{
    auto sentence = every(pattern);
    if (pattern.frequency == Daily && pattern.daysOfTheWeek.empty() && pattern.daysOfTheMonth.empty()
        && pattern.monthsOfTheYear.empty())
        return sentence;

    // Months do not count as naming days. A yearly rule with only March, starting on the 15th,
    // therefore still gets its day from the start: "Every year in March on the 15th".
    const bool namesDays = !pattern.daysOfTheWeek.empty() || !pattern.daysOfTheMonth.empty()
        || !pattern.daysOfTheYear.empty() || !pattern.weeksOfTheYear.empty();
    // The weekday gets week number 0 by default, so a rule for every 2 weeks that starts on a
    // Friday reads "Every 2 weeks on Friday".
    if (pattern.frequency == Weekly && !namesDays)
        pattern.daysOfTheWeek = {{start.weekday}};
    if (pattern.frequency >= Monthly && !namesDays)
        pattern.daysOfTheMonth = {start.day};
    if (pattern.frequency == Yearly && pattern.monthsOfTheYear.empty() && pattern.weeksOfTheYear.empty()
        && pattern.daysOfTheYear.empty())
        pattern.monthsOfTheYear = {start.month};

    if (!pattern.monthsOfTheYear.empty()) {
        std::vector<std::string> months;
        for (const int month : pattern.monthsOfTheYear)
            months.push_back(words.month(month));
        sentence += stringWithFormat(text(" in %@"), words.all(months));
    }
    if (!pattern.weeksOfTheYear.empty())
        sentence += stringWithFormat(text(" in weeks %@ of the year"), numbers(words, pattern.weeksOfTheYear));
    if (!pattern.daysOfTheMonth.empty()) {
        std::vector<std::string> days;
        for (const int day : pattern.daysOfTheMonth)
            days.push_back(dayOfMonth(words, day));
        sentence += stringWithFormat(text(" on the %@"), words.all(days));
    }
    if (!pattern.daysOfTheYear.empty())
        sentence += stringWithFormat(text(" on days %@ of the year"), numbers(words, pattern.daysOfTheYear));
    sentence += weekdaysPhrase(words, pattern);
    // With weekdays present, `weekdaysPhrase` deals with the positions. Without them they limit
    // the days listed so far: days 1 and 15 with position -1 read "Every month on the 1st and
    // 15th, only the last of these days".
    if (!pattern.setPositions.empty() && pattern.daysOfTheWeek.empty()) {
        std::vector<std::string> positions;
        for (const int position : pattern.setPositions)
            positions.push_back(countedOrdinal(words, position));
        sentence += stringWithFormat(text(", only the %@ of these days"), words.all(positions));
    }
    return sentence;
}

}

std::string PnRecurrenceRule::humanReadableDescriptionWithStartDate(UxDate start) const
{
    return humanReadableDescriptionWithStartDate(start, UxTimeZone::defaultTimeZone());
}

std::string PnRecurrenceRule::humanReadableDescriptionWithStartDate(UxDate start, const UxTimeZone& zone) const
{
    const Words words;
    auto sentence = describe(words, pattern(), StartDay(start, zone));
    const auto end = recurrenceEnd();
    // A count is looked at before a date, and a count of 1 has its own text to avoid "1 times". An
    // end with neither adds nothing.
    if (end && end->occurrenceCount == 1)
        return stringWithFormat(text("%@, once"), sentence);
    if (end && end->occurrenceCount > 1)
        return stringWithFormat(text("%1$@, %2$ld times"), sentence, end->occurrenceCount);
    if (end && end->endDate) {
        UxDateFormatter formatter;
        // The end has to be read in the same zone as the start; late evening in one zone is
        // already the next day in another further east.
        formatter.setTimeZone(zone);
        formatter.setDateStyle(UxDateFormatterStyle::Medium);
        return stringWithFormat(text("%1$@ until %2$@"), sentence, formatter.stringFromDate(*end->endDate));
    }
    return sentence;
}

}
