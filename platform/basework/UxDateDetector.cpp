/*
 * Finds written dates in a line of text and turns each into a point in time. datesInString()
 * lowers the text without moving any byte offset, and has a Reader try a phrase at each word
 * start, using the words of English and of the calendar's locale. The Reader only parses: it
 * yields a Day and a Time that do not depend on today. resolve() then places them on the calendar
 * relative to the reference date. Offsets are bytes throughout and become UTF-16 units only in the
 * results. tellbugLink() stands apart and shares just the lowering.
 */
#include "basework/UxDateDetector.h"

#include "basework/UxClock.h"
#include "basework/UxDateDetectorPrivate.h"
#include "basework/dates/FormatCachePrivate.h"
#include "basework/dates/UxDateComponents.h"

#include <unicode/dtfmtsym.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>

namespace dayloom {
namespace {

// A spelling and the number it stands for: 1 for Sunday among weekdays, 1 for the first month
// among months, an offset among relative days.
struct Word {
    std::string text;
    int value = 0;
};

/// What a locale's people write for days and months, lower case, the longest first so that "march" wins over "mar".
struct Vocabulary {
    std::vector<Word> weekdays;
    std::vector<Word> months;
    /// Days from today.
    std::vector<Word> relativeDays;
    /// Whether numeric dates put the day before the month.
    bool isDayFirst = false;
};

void addWords(std::vector<Word>& words, const icu::UnicodeString* names, int32_t count, int first)
{
    for (int32_t index = 0; index < count; ++index) {
        auto name = lowercased(fromICU(names[index]));
        // Abbreviations lose their dots, so "dec." in a locale's list also matches "dec" in the
        // text; monthNameDate() skips a dot that was typed.
        while (name.ends_with('.'))
            name.pop_back();
        // An empty entry would match at every offset, and literal() reads the last character of
        // its word.
        if (!name.empty())
            words.push_back({name, first + index});
    }
}

void sortLongestFirst(std::vector<Word>& words)
{
    // Stable, so among words of equal length those added first win, which are the English ones.
    std::ranges::stable_sort(words, [](const Word& a, const Word& b) { return a.text.size() > b.text.size(); });
}

void addLocaleWords(Vocabulary& vocabulary, const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    // Nothing has been added yet at this point, so the vocabulary stays as the earlier call left
    // it.
    if (U_FAILURE(status))
        return;
    using Symbols = icu::DateFormatSymbols;
    for (const auto width : {Symbols::WIDE, Symbols::ABBREVIATED}) {
        int32_t count = 0;
        // ICU's weekday lists begin with an empty entry, so that Sunday is 1.
        const auto* days = symbols.getWeekdays(count, Symbols::FORMAT, width);
        if (count > 1)
            addWords(vocabulary.weekdays, days + 1, count - 1, 1);
        const auto* months = symbols.getMonths(count, Symbols::FORMAT, width);
        // Keeps the values within 1 to 12 even when the list holds more names.
        addWords(vocabulary.months, months, std::min(count, 12), 1);
    }

    const icu::RelativeDateTimeFormatter relative(
        locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    for (const auto& [direction, days] : {std::pair{UDAT_DIRECTION_THIS, 0}, std::pair{UDAT_DIRECTION_NEXT, 1}}) {
        icu::UnicodeString word;
        UErrorCode wordStatus = U_ZERO_ERROR;
        // A formatter that could not be made is not asked. The words are then missing, but the
        // order of day and month below is still read.
        if (U_SUCCESS(status) && !relative.format(direction, UDAT_ABSOLUTE_DAY, word, wordStatus).isEmpty())
            vocabulary.relativeDays.push_back({lowercased(fromICU(word)), days});
    }

    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get())) {
        icu::UnicodeString pattern;
        simple->toPattern(pattern);
        const auto dayAt = pattern.indexOf(u'd');
        const auto monthAt = pattern.indexOf(u'M');
        // Compares positions in the short pattern: "dd/MM/yy" has its day at 0 and month at 3, so
        // the day is first; "M/d/yy" has them at 2 and 0.
        vocabulary.isDayFirst = dayAt >= 0 && monthAt >= 0 && dayAt < monthAt;
    }
}

const Vocabulary& vocabularyFor(const UxLocale& locale)
{
    const auto* cached = cachedForThread<Vocabulary>(locale.localeIdentifier(), [&](UErrorCode&) {
        auto vocabulary = std::make_unique<Vocabulary>();
        addLocaleWords(*vocabulary, icu::Locale::getEnglish());
        // The user's own locale comes last, so that its order of day and month holds.
        addLocaleWords(*vocabulary, locale.privateData().locale);
        // Common short forms added by hand, numbered as in the ICU lists: Tuesday is 3 and
        // Thursday is 5.
        vocabulary->weekdays.insert(vocabulary->weekdays.end(), {{"tues", 3}, {"thur", 5}, {"thurs", 5}});
        vocabulary->months.push_back({"sept", 9});
        vocabulary->relativeDays.push_back({"tomorrow", 1});
        vocabulary->relativeDays.push_back({"today", 0});
        for (auto* words : {&vocabulary->weekdays, &vocabulary->months, &vocabulary->relativeDays})
            sortLongestFirst(*words);
        return vocabulary.release();
    });
    // Stands in when no vocabulary could be had. "tonight", clock times and numeric dates are
    // still read then, with slashed dates month first.
    static const Vocabulary empty;
    return cached ? *cached : empty;
}

/// Parts of the day, in minutes after midnight; their times are approximate.
constexpr std::pair<std::string_view, int> partsOfDay[] = {
    {"morning", 9 * 60}, {"afternoon", 15 * 60}, {"evening", 18 * 60}, {"night", 21 * 60}};
constexpr int noon = 12 * 60;

bool isWordCharacter(char character)
{
    // Every byte of a multi-byte UTF-8 character counts as part of a word, so no phrase begins or
    // ends in the middle of one. The cast is needed because std::isalnum() is undefined for
    // negative values.
    return std::isalnum(static_cast<unsigned char>(character)) || (static_cast<unsigned char>(character) & 0x80);
}

/// The day that a phrase names, before the reference day is known.
struct Day {
    // The parser fills one of three forms: this offset, a weekday, or a month with its day.
    // resolve() tests them in that order.
    std::optional<int> daysFromToday;
    // From 1 for Sunday to 7 for Saturday.
    std::optional<int> weekday;
    // Empty when the phrase names no year, which lets resolve() move the date to the next year.
    std::optional<int> year;
    // Zero unless the phrase is a calendar date; resolve() uses that as its test.
    int month = 0;
    int day = 0;
};

struct Time {
    int minutes = noon;
    bool isSignificant = false;
    bool isApproximate = false;
};

/// Reads phrases from a lower-case copy of the text, in which every offset is the original's.
class Reader {
public:
    // Keeps only a view and a reference, so the text and the vocabulary must outlive the reader.
    Reader(std::string_view lower, const Vocabulary& vocabulary)
        : _text(lower)
        , _vocabulary(vocabulary)
    {
    }

    bool isWordStart(std::size_t at) const { return at == 0 || !isWordCharacter(_text[at - 1]); }
    bool isWordEnd(std::size_t at) const { return at >= _text.size() || !isWordCharacter(_text[at]); }

    /// The end of the literal when it stands at the offset and ends a word there.
    std::optional<std::size_t> literal(std::size_t at, std::string_view word) const
    {
        // A word that ends in a space or other separator, such as "next ", needs no boundary
        // behind it; "mar" does, and so fails in "march". The offset must not lie beyond the text,
        // where substr() throws.
        if (_text.substr(at).starts_with(word) && (isWordEnd(at + word.size()) || !isWordCharacter(word.back())))
            return at + word.size();
        return std::nullopt;
    }

    std::optional<std::pair<std::size_t, int>> word(std::size_t at, const std::vector<Word>& words) const
    {
        // The first match wins, so the result depends on the lists being sorted longest first.
        for (const auto& candidate : words) {
            if (const auto end = literal(at, candidate.text))
                return std::pair{*end, candidate.value};
        }
        return std::nullopt;
    }

    std::optional<std::pair<std::size_t, int>> number(std::size_t at, std::size_t mostDigits) const
    {
        std::size_t end = at;
        // Reads one digit more than allowed, which is enough to tell that a run is too long: with
        // a limit of 4, "12345" gives nothing rather than 1234. It also keeps std::stoi() far from
        // overflow.
        while (end < _text.size() && end - at < mostDigits + 1 && std::isdigit(static_cast<unsigned char>(_text[end])))
            ++end;
        if (end == at || end - at > mostDigits)
            return std::nullopt;
        return std::pair{end, std::stoi(std::string(_text.substr(at, end - at)))};
    }

    /// "25", "25th", "1st"
    std::optional<std::pair<std::size_t, int>> dayNumber(std::size_t at) const
    {
        auto found = number(at, 2);
        if (!found || found->second < 1 || found->second > 31)
            return std::nullopt;
        for (const auto suffix : {"st", "nd", "rd", "th"}) {
            if (const auto end = literal(found->first, suffix))
                return std::pair{*end, found->second};
        }
        // Without a suffix the digits must end the word, so "25x" is no day.
        return isWordEnd(found->first) ? found : std::nullopt;
    }

    std::optional<std::pair<std::size_t, Day>> day(std::size_t at) const
    {
        // The order matters: fixed words come first, and a month's name is tried before bare
        // numbers, since both forms may begin with digits.
        if (const auto found = word(at, _vocabulary.relativeDays))
            return std::pair{found->first, Day{.daysFromToday = found->second}};
        if (const auto end = literal(at, "tonight"))
            return std::pair{*end, Day{.daysFromToday = 0}};
        auto weekdayAt = at;
        // "next" is accepted but changes nothing: "next friday" names the same day as "friday".
        if (const auto end = literal(at, "next "))
            weekdayAt = *end;
        if (const auto found = word(weekdayAt, _vocabulary.weekdays))
            return std::pair{found->first, Day{.weekday = found->second}};
        if (auto found = monthNameDate(at))
            return found;
        return numericDate(at);
    }

    /// "december 25", "dec 25th, 2027", "25 december", "25th of december 2027"
    std::optional<std::pair<std::size_t, Day>> monthNameDate(std::size_t at) const
    {
        Day day;
        std::size_t end = 0;
        if (const auto month = word(at, _vocabulary.months)) {
            auto dayAt = month->first;
            dayAt += _text.substr(dayAt).starts_with(". ") ? 2 : _text.substr(dayAt).starts_with(' ') ? 1 : 0;
            // A month needs a gap and a day number after it, so "may" as an ordinary word is not a
            // date.
            const auto number = dayAt > month->first ? dayNumber(dayAt) : std::nullopt;
            if (!number)
                return std::nullopt;
            day.month = month->second;
            day.day = number->second;
            end = number->first;
        } else if (const auto number = dayNumber(at)) {
            auto monthAt = number->first;
            if (const auto of = literal(monthAt, " of "))
                monthAt = *of;
            else if (_text.substr(monthAt).starts_with(". ") || _text.substr(monthAt).starts_with(' '))
                monthAt += _text[monthAt] == '.' ? 2 : 1;
            // The offset has moved only if a separator was found, so "12/25" stops here and is
            // left to numericDate().
            const auto month = monthAt > number->first ? word(monthAt, _vocabulary.months) : std::nullopt;
            if (!month)
                return std::nullopt;
            day.month = month->second;
            day.day = number->second;
            end = month->first;
        } else {
            return std::nullopt;
        }
        for (const auto separator : {", ", " "}) {
            const auto yearAt = literal(end, separator);
            const auto year = yearAt ? number(*yearAt, 4) : std::nullopt;
            // Only exactly four digits make a year. In "dec 25 9:30" the 9 is refused and stays
            // available as a time.
            if (year && year->first - *yearAt == 4 && isWordEnd(year->first)) {
                day.year = year->second;
                end = year->first;
                break;
            }
        }
        return std::pair{end, day};
    }

    /// "12/25", "12/25/2026", "25.12.", "25.12.2026", "2026-12-25"
    std::optional<std::pair<std::size_t, Day>> numericDate(std::size_t at) const
    {
        std::vector<std::pair<std::size_t, int>> parts;
        std::vector<char> separators;
        auto end = at;
        while (parts.size() < 3) {
            // Up to four digits for any part, because the year may be first or last; the lengths
            // are checked below, once the separator is known.
            const auto part = number(end, 4);
            if (!part)
                break;
            parts.push_back(*part);
            end = part->first;
            if (end >= _text.size() || std::string_view("/.-").find(_text[end]) == std::string_view::npos)
                break;
            separators.push_back(_text[end]);
            ++end;
        }
        // Mixed separators are refused. Two parts imply at least one separator, which makes
        // front() below valid.
        if (parts.size() < 2 || std::ranges::adjacent_find(separators, std::not_equal_to{}) != separators.end())
            return std::nullopt;
        const char separator = separators.front();
        // True for "25.12.", where two parts have two separators. The closing dot then belongs to
        // the date and to its range.
        const bool endsWithSeparator = separators.size() == parts.size();
        const auto partEnd = parts.back().first + (endsWithSeparator && separator == '.' ? 1 : 0);
        if (endsWithSeparator && separator != '.')
            return std::nullopt;
        // A colon shows that the last number is the hour of a clock reading.
        if (!isWordEnd(partEnd) || (partEnd < _text.size() && _text[partEnd] == ':'))
            return std::nullopt;

        // Counts the digits as written, which the parsed value no longer tells: "05" has two.
        // Later parts start one past the previous end, behind the separator.
        const auto digits = [&](std::size_t index) {
            const auto start = index == 0 ? at : parts[index - 1].first + 1;
            return parts[index].first - start;
        };
        Day day;
        if (separator == '-') {
            // Hyphens are accepted only with a four-digit year in front, so a span such as "10-12"
            // is no date.
            if (parts.size() != 3 || digits(0) != 4)
                return std::nullopt;
            day.year = parts[0].second;
            day.month = parts[1].second;
            day.day = parts[2].second;
        } else {
            // Two numbers with a dot between them, like "3.14", are a decimal unless a second dot
            // follows.
            if (parts.size() == 2 && separator == '.' && !endsWithSeparator)
                return std::nullopt;
            if (digits(0) > 2 || digits(1) > 2)
                return std::nullopt;
            // Dots always mean day first; slashes follow the locale. "3/4" is 3 April when the day
            // comes first and 4 March otherwise.
            const bool isDayFirst = separator == '.' || _vocabulary.isDayFirst;
            day.day = parts[isDayFirst ? 0 : 1].second;
            day.month = parts[isDayFirst ? 1 : 0].second;
            if (parts.size() == 3) {
                if (digits(2) != 2 && digits(2) != 4)
                    return std::nullopt;
                day.year = parts[2].second + (digits(2) == 2 ? 2000 : 0);
            }
        }
        // Only a coarse check; whether the month really has that day is decided in resolve(),
        // which knows the year.
        if (day.month < 1 || day.month > 12 || day.day < 1 || day.day > 31)
            return std::nullopt;
        return std::pair{partEnd, day};
    }

    std::optional<std::pair<std::size_t, int>> partOfDay(std::size_t at) const
    {
        for (const auto& [word, minutes] : partsOfDay) {
            if (const auto end = literal(at, word))
                return std::pair{*end, minutes};
        }
        return std::nullopt;
    }

    std::optional<std::pair<std::size_t, Time>> clock(std::size_t at) const
    {
        if (!isWordStart(at) && _text[at - 1] != ' ')
            return std::nullopt;
        const auto time = typedTimeAtStartOf(_text.substr(at));
        if (!time)
            return std::nullopt;
        // Only the start of a span is used as the time, while the length covers all its words, so
        // "2 to 3pm" is passed over whole.
        return std::pair{at + time->length, Time{time->start, true, false}};
    }

    /// A time of day or a part of the day after a day: "tomorrow at 5pm", "friday 9:30", "tomorrow morning".
    std::optional<std::pair<std::size_t, Time>> timeAfterDay(std::size_t at) const
    {
        if (at >= _text.size() || _text[at] != ' ')
            return std::nullopt;
        // A clock reading goes first, so that "at 5pm" is not taken apart by the leads below.
        if (auto found = clock(at + 1))
            return found;
        auto partAt = at + 1;
        // Each lead is optional and skipped when present, so "tomorrow morning" and "tomorrow in
        // the morning" read alike.
        for (const auto lead : {"in the ", "at "}) {
            if (const auto end = literal(partAt, lead))
                partAt = *end;
        }
        if (const auto part = partOfDay(partAt))
            return std::pair{part->first, Time{part->second, true, true}};
        return std::nullopt;
    }

    /// A day after a time of day: "5pm tomorrow", "at 9 on friday".
    std::optional<std::pair<std::size_t, Day>> dayAfterTime(std::size_t at) const
    {
        if (at >= _text.size() || _text[at] != ' ')
            return std::nullopt;
        auto dayAt = at + 1;
        if (const auto end = literal(dayAt, "on "))
            dayAt = *end;
        return day(dayAt);
    }

    struct Phrase {
        std::size_t end = 0;
        Day day;
        Time time;
    };

    std::optional<Phrase> phrase(std::size_t at) const
    {
        auto dayAt = at;
        if (const auto end = literal(at, "on "))
            dayAt = *end;
        // The day is tried before the clock, so that "12/25" or "25 december" is not cut short by
        // a reading of its first number.
        if (const auto found = day(dayAt)) {
            // The empty Time means noon and not significant, which stays if no time follows.
            Phrase phrase{found->first, found->second, {}};
            if (const auto time = timeAfterDay(phrase.end)) {
                phrase.end = time->first;
                phrase.time = time->second;
            } else if (literal(dayAt, "tonight")) {
                // Uses the table's last entry, 21 * 60 = 1260 minutes, so reordering partsOfDay
                // would change this. A written time, as in "tonight at 8pm", has already won
                // above.
                phrase.time = {partsOfDay[3].second, true, true};
            }
            return phrase;
        }
        if (const auto time = clock(at)) {
            // A time alone means today, unless a day follows it.
            Phrase phrase{time->first, Day{.daysFromToday = 0}, time->second};
            if (const auto found = dayAfterTime(phrase.end)) {
                phrase.end = found->first;
                phrase.day = found->second;
            }
            return phrase;
        }
        // A part of the day needs one of these leads here; "morning" by itself is no phrase.
        for (const auto lead : {"this ", "in the "}) {
            const auto partAt = literal(at, lead);
            if (const auto part = partAt ? partOfDay(*partAt) : std::nullopt)
                return Phrase{part->first, Day{.daysFromToday = 0}, Time{part->second, true, true}};
        }
        return std::nullopt;
    }

private:
    std::string_view _text;
    const Vocabulary& _vocabulary;
};

/// The day's date at the time; none for a day that the calendar does not have, such as 31 April.
std::optional<UxDate> resolve(const Reader::Phrase& phrase, UxDate reference, const UxCalendar& calendar)
{
    // All days are counted from the start of today, so the reference's time of day has no
    // influence.
    const auto today = calendar.startOfDayForDate(reference);
    UxDateComponents components;
    if (phrase.day.daysFromToday) {
        components = calendar.components(
            UxCalendarUnit::Era | UxCalendarUnit::Year | UxCalendarUnit::Month | UxCalendarUnit::Day,
            calendar.dateByAddingUnit(UxCalendarUnit::Day, *phrase.day.daysFromToday, today));
    } else if (phrase.day.weekday) {
        const int weekday = calendar.component(UxCalendarUnit::Weekday, today);
        // Gives 1 to 7, never 0. From Wednesday (4), Friday (6) is (6 - 4 + 6) % 7 + 1 = 2 days
        // ahead, and Wednesday itself is 7. Adding 6 keeps the dividend from being negative.
        const int ahead = (*phrase.day.weekday - weekday + 6) % 7 + 1;
        components = calendar.components(
            UxCalendarUnit::Era | UxCalendarUnit::Year | UxCalendarUnit::Month | UxCalendarUnit::Day,
            calendar.dateByAddingUnit(UxCalendarUnit::Day, ahead, today));
    } else {
        components.year = phrase.day.year.value_or(calendar.component(UxCalendarUnit::Year, today));
        components.month = phrase.day.month;
        components.day = phrase.day.day;
    }
    components.hour = phrase.time.minutes / 60;
    components.minute = phrase.time.minutes % 60;
    components.second = 0;

    UxDateComponents monthOnly;
    monthOnly.year = components.year;
    monthOnly.month = components.month;
    // The first exists in every month, so the month's length can be looked up whatever day the
    // phrase gives.
    monthOnly.day = 1;
    if (phrase.day.month && components.day > calendar.daysInMonthOfDate(calendar.dateFromComponents(monthOnly)))
        return std::nullopt;
    auto date = calendar.dateFromComponents(components);
    // A day of the year without a year is the next such day.
    if (phrase.day.month && !phrase.day.year && calendar.startOfDayForDate(date) < today) {
        components.year = *components.year + 1;
        date = calendar.dateFromComponents(components);
    }
    return date;
}

std::string lowerCaseKeepingOffsets(std::string_view text)
{
    auto lower = lowercased(text);
    // Some letters change their byte length in lower case: "İ" grows from two bytes to three. The
    // text is then lowered byte by byte, which keeps every offset.
    if (lower.size() == text.size())
        return lower;
    lower = std::string(text);
    for (auto& character : lower)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return lower;
}

}

std::vector<UxDateCheckingResult> UxDateDetector::datesInString(
    std::string_view text, std::optional<UxDate> referenceDate)
{
    const auto calendar = UxCalendar::currentCalendar();
    const auto lower = lowerCaseKeepingOffsets(text);
    // The reader views this copy, so it has to live as long as the reader does.
    const Reader reader(lower, vocabularyFor(calendar.locale()));
    const auto reference = referenceDate.value_or(UxClock::now());

    std::vector<UxDateCheckingResult> results;
    for (std::size_t at = 0; at < lower.size(); ++at) {
        // Tries only where a word starts, or at "@", which is not a word character but may open a
        // phrase.
        if (!reader.isWordStart(at) || (!isWordCharacter(lower[at]) && lower[at] != '@'))
            continue;
        const auto phrase = reader.phrase(at);
        if (!phrase)
            continue;
        if (const auto date = resolve(*phrase, reference, calendar)) {
            // Cuts the original at the lowered copy's offsets and counts UTF-16 units: in "é
            // friday" the phrase is at byte 3 but at location 2.
            const auto location = utf16Length(text.substr(0, at));
            results.push_back({{location, utf16Length(text.substr(at, phrase->end - at))}, *date,
                phrase->time.isSignificant, phrase->time.isApproximate});
        }
        // Moves on even when the phrase named no real day, so "31 april" is not read again from
        // its middle. One less, because the loop adds one.
        at = phrase->end - 1;
    }
    return results;
}

std::optional<std::string> tellbugLink(std::string_view text)
{
    constexpr std::string_view scheme = "tellbug://";
    const auto lower = lowerCaseKeepingOffsets(text);
    for (auto at = lower.find(scheme); at != std::string::npos; at = lower.find(scheme, at + 1)) {
        auto end = at + scheme.size();
        while (end < lower.size() && std::isdigit(static_cast<unsigned char>(lower[end])))
            ++end;
        // A scheme without digits is passed over and the search goes on to the next one.
        if (end == at + scheme.size())
            continue;
        const bool isBracketed = at > 0 && lower[at - 1] == '<' && end < lower.size() && lower[end] == '>';
        return isBracketed ? std::string(text.substr(at - 1, end - at + 2)) : std::string(text.substr(at, end - at));
    }
    return std::nullopt;
}

}
