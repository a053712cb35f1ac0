/*
 * Finds clock times and time ranges in free text. For each word, typedTimeAtStartOf has a Scanner
 * read an optional lead-in, a start and an optional end, and then startOf and endAfter settle
 * which half of the day an ambiguous hour means. Where a reading may fail halfway, the code works
 * on a copy of the Scanner and assigns it back only on success, so a failed try consumes nothing.
 * Times are minutes after midnight, and an end on the next day counts on past 1440.
 */
#include "basework/UxDateDetectorPrivate.h"

#include <algorithm>
#include <cctype>

namespace dayloom {
namespace {

constexpr int minutesInHalfDay = 12 * 60;
constexpr int minutesInDay = 24 * 60;

/// One reading of a clock.
struct Reading {
    int minutes = 0;
    /// Whether it is known which half of the day is meant.
    bool isExact = false;
    /// Whether it could be any number.
    bool isBare = false;
};

/// Walks through a text; each `take` moves on only if it succeeds.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : _rest(text)
    {
    }

    std::string_view rest() const { return _rest; }
    bool isAtEndOfWord() const { return _rest.empty() || std::string_view(" \n,;!?)").find(_rest[0]) != _rest.npos; }

    bool take(std::string_view word)
    {
        // The cast matters: std::tolower is undefined for negative values, which the bytes of "–"
        // can be. Text shorter than the word compares unequal, so it needs no check of its own.
        const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
        if (!std::ranges::equal(_rest.substr(0, word.size()), word, {}, lower, lower))
            return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    bool takeAny(std::initializer_list<std::string_view> words)
    {
        return std::ranges::any_of(words, [this](std::string_view word) { return take(word); });
    }

    std::optional<Reading> takeReading()
    {
        if (take("noon"))
            return Reading{minutesInHalfDay, true};
        // A leading zero, an "h" or an hour above 12 marks a 24-hour clock, so 09:30 is exact
        // while 9:30 may still be evening.
        const bool hasLeadingZero = _rest.starts_with('0');
        auto ahead = *this;
        const auto hour = ahead._takeNumber(1);
        const bool isContinental = hour && ahead.take("h");
        const bool hasMinutes = isContinental || (hour && ahead.take(":"));
        // After ":" or "h" two digits are required, so "9:5" is refused as a whole and not read as
        // 9.
        const auto minute = hasMinutes ? ahead._takeNumber(2) : 0;
        if (!hour || *hour > 23 || !minute || *minute > 59)
            return std::nullopt;

        Reading reading{*hour * 60 + *minute, isContinental || hasLeadingZero || *hour > 12, !hasMinutes};
        // The remainder handles twelve o'clock: 12:30 am is 750 % 720 + 0 = 30, and 12 pm is 720 %
        // 720 + 720 = 720.
        if (const auto isAfternoon = *hour <= 12 ? ahead._takeHalfOfDay() : std::nullopt)
            reading = {reading.minutes % minutesInHalfDay + (*isAfternoon ? minutesInHalfDay : 0), true};
        *this = ahead;
        return reading;
    }

private:
    std::optional<int> _takeNumber(std::size_t leastDigits)
    {
        const auto digits = _rest.substr(0, _rest.find_first_not_of("0123456789"));
        // Longer runs of digits are refused outright, so "2024" does not yield 20.
        if (digits.size() < leastDigits || digits.size() > 2)
            return std::nullopt;
        _rest.remove_prefix(digits.size());
        return std::stoi(std::string(digits));
    }

    std::optional<bool> _takeHalfOfDay()
    {
        auto ahead = *this;
        ahead.take(" ");
        const bool isAfternoon = ahead.takeAny({"pm", "p.m."});
        if (!isAfternoon && !ahead.takeAny({"am", "a.m."}))
            return std::nullopt;
        // Keeps "5 amazing" from being read as 5 am.
        if (!ahead._rest.empty() && std::isalpha(static_cast<unsigned char>(ahead._rest[0])))
            return std::nullopt;
        *this = ahead;
        return isAfternoon;
    }

    std::string_view _rest;
};

/// The first moment after the start that the reading can mean.
int endAfter(int start, Reading end)
{
    const int period = end.isExact ? minutesInDay : minutesInHalfDay;
    // An inexact end recurs every 12 hours: from 10:00 (600) to "2" (120) gives 600 + 720 - 1920 %
    // 720 = 840, or 14:00. An end equal to the start lands one full period later, never at zero
    // length.
    return start + period - (start - end.minutes + minutesInDay) % period;
}

int startOf(Reading start, std::optional<Reading> end)
{
    constexpr int earliestUsualTime = 7 * 60;
    if (start.isExact)
        return start.minutes;
    // Without an exact end to go by, hours before 7 are taken as afternoon: 3 becomes 15:00, and 7
    // stays 7:00.
    if (!end || !end->isExact)
        return start.minutes + (start.minutes < earliestUsualTime ? minutesInHalfDay : 0);
    const int morning = start.minutes % minutesInHalfDay;
    const int afternoon = morning + minutesInHalfDay;
    // The half of the day that gives the shorter range wins. For "2-5pm" the afternoon gives 180
    // minutes and the morning 900, so it starts at 14:00; "9-5pm" gives 1200 against 480 and
    // starts at 9:00.
    return endAfter(afternoon, *end) - afternoon < endAfter(morning, *end) - morning ? afternoon : morning;
}

}

std::optional<UxTypedTime> typedTimeAtStartOf(std::string_view text)
{
    Scanner scanner(text);
    // "@ " must come before "@", which would match first and leave a space that no reading starts
    // with.
    const bool isAnnounced = scanner.takeAny({"at ", "@ ", "@"});
    if (!isAnnounced)
        scanner.take("from ");
    const auto start = scanner.takeReading();
    if (!start)
        return std::nullopt;

    auto ahead = scanner;
    auto end = ahead.takeAny({"-", "–", " - ", " – ", " to ", " until "}) ? ahead.takeReading() : std::nullopt;
    // An end that runs into other characters is dropped, and the start must then stand alone: "5pm
    // to 6x" is just 5pm.
    if (end && ahead.isAtEndOfWord())
        scanner = ahead;
    else
        end.reset();
    // A lone number needs "at" or "@", or an end that is clearly a time: "from 5 to 6pm" passes,
    // "from 5 to 6" does not.
    if (!scanner.isAtEndOfWord() || (!isAnnounced && start->isBare && (!end || end->isBare)))
        return std::nullopt;

    const int minutes = startOf(*start, end);
    return UxTypedTime{
        minutes, end ? std::optional(endAfter(minutes, *end)) : std::nullopt, 0, text.size() - scanner.rest().size()};
}

std::vector<UxTypedTime> UxDateDetector::timesInString(std::string_view text)
{
    std::vector<UxTypedTime> found;
    for (std::size_t index = 0; index < text.size(); ++index) {
        auto time = index == 0 || text[index - 1] == ' ' ? typedTimeAtStartOf(text.substr(index)) : std::nullopt;
        if (!time)
            continue;
        time->location = index;
        found.push_back(*time);
        // Together with the loop's own step this also passes the character that ended the time, so
        // the next try can begin right after it.
        index += time->length;
    }
    return found;
}

}
