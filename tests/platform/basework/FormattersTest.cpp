/*
 * Compares the texts that the date, interval and number formatters write with the ones expected in
 * several locales and zones, and checks when a change of day is announced. The formatters take the
 * current locale, so tests switch it before formatting, and relative words also depend on the
 * stopped clock. Two further checks guard against shared state: formatters with the same pattern
 * must keep their own zones, and several threads must get the same texts.
 */
#include "basework/UxClock.h"
#include "basework/UxNumberFormatter.h"
#include "basework/dates/UxDateFormatter.h"
#include "basework/dates/UxDateIntervalFormatter.h"
#include "basework/dates/UxDayChange.h"
#include "support/TestDates.h"

#include <gtest/gtest.h>
#include <thread>

namespace dayloom {
namespace {

using enum UxDateFormatterStyle;

void useLocale(std::string_view identifier)
{
    UxLocale::setCurrentLocale(UxLocale::withIdentifier(identifier));
}

TEST(DateFormatter, FollowsTheLocaleItsClockAndItsCalendar)
{
    // The hours keyword changes only the clock and leaves the American date order alone. The Thai
    // year is Buddhist: 2026 + 543 = 2569.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "Jun 10, 2026, 2:05 PM"},
        {"en_US@hours=h23", "Jun 10, 2026, 14:05"},
        {"de_DE", "10.06.2026, 14:05"},
        {"th_TH", "10 มิ.ย. 2569 14:05"},
    };
    for (const auto& [locale, text] : cases) {
        useLocale(locale);
        EXPECT_EQ(UxDateFormatter::localizedStringFromDate(dateAt("2026-06-10 14:05"), Medium, Short), text);
    }
}

TEST(DateFormatter, JoinsADateAndATimeAsTheLocaleDoes)
{
    struct Case {
        const char* locale;
        const char* date;
        const char* time;
        const char* joined;
    };
    const Case cases[] = {
        {"en_US", "Dec 29, 2026", "10:00 AM", "Dec 29, 2026, 10:00 AM"},
        {"de_DE", "29.12.2026", "10:00", "29.12.2026, 10:00"},
        {"ja_JP", "2026年12月29日", "10:00", "2026年12月29日 10:00"},
        {"zh_CN", "2026年12月29日", "10:00", "2026年12月29日 10:00"},
    };
    for (const auto& [locale, date, time, joined] : cases) {
        auto calendar = UxCalendar::autoupdatingCurrentCalendar();
        // The joining follows the locale of the calendar passed in, not the current one, which
        // this loop never changes.
        calendar.setLocale(UxLocale::withIdentifier(locale));
        EXPECT_EQ(UxDateFormatter::stringByJoiningDateAndTime(date, time, calendar), joined) << locale;
    }
}

TEST(DateFormatter, FormattersThatShareAPatternKeepTheirOwnZones)
{
    UxDateFormatter here;
    // The j stands for the hour in the locale's own style, here 12-hour with AM or PM.
    here.setLocalizedDateFormatFromTemplate("MMMdjmz");
    auto there = here;
    // Only the copy changes its zone. Seven hours behind UTC, 03:00 on 10 June is 8 PM on the 9th,
    // while the original still writes UTC.
    there.setTimeZone(zoneNamed("America/Los_Angeles"));
    EXPECT_EQ(there.stringFromDate(dateAt("2026-06-10 03:00")), "Jun 9, 8:00 PM PDT");
    EXPECT_EQ(here.stringFromDate(dateAt("2026-06-10 03:00")), "Jun 10, 3:00 AM UTC");
    // A formatter with neither style nor template writes nothing.
    EXPECT_EQ(UxDateFormatter().stringFromDate(UxDate::now()), "");
}

TEST(DateFormatter, RelativeWordsGoByOurClockAndTheFormattersZone)
{
    UxDateFormatter formatter;
    formatter.setDateStyle(Long);
    formatter.setDoesRelativeDateFormatting(true);
    EXPECT_EQ(formatter.stringFromDate(dateAt("2026-06-09 23:59")), "Yesterday");
    // Two days ahead has no relative word in English, so the full date is written.
    EXPECT_EQ(formatter.stringFromDate(dateAt("2026-06-12")), "June 12, 2026");

    // 20:00 UTC on the 10th is 05:00 on the 11th in Tokyo, where it is still the 10th now, so the
    // day counts as tomorrow. In UTC it would be today.
    formatter.setTimeZone(zoneNamed("Asia/Tokyo"));
    formatter.setTimeStyle(Short);
    useLocale("de_DE");
    EXPECT_EQ(formatter.stringFromDate(dateAt("2026-06-10 20:00")), "Morgen, 05:00");
}

TEST(Formatters, WriteIntervalsNumbersAndWeekdays)
{
    const UxDateIntervalFormatter days("MMMd");
    EXPECT_EQ(days.stringFromDate(dateAt("2026-06-08"), dateAt("2026-06-14")), "Jun 8 – 14");
    // Midnight UTC is still the evening before in New York, so both ends move back a day and the
    // month now has to be written twice.
    EXPECT_EQ(UxDateIntervalFormatter("MMMd", UxCalendar::gregorian(zoneNamed("America/New_York")))
                  .stringFromDate(dateAt("2026-06-01"), dateAt("2026-06-07")),
        "May 31 – Jun 6");

    useLocale("de_DE");
    EXPECT_EQ(UxNumberFormatter::localizedStringFromNumber(1234.5), "1.234,5");
    // The None style leaves out the grouping, so a year does not turn into 2.026.
    EXPECT_EQ(UxNumberFormatter::localizedStringFromNumber(2026, UxNumberFormatterStyle::None), "2026");
    // The symbols begin with Sunday even where the week starts on Monday.
    EXPECT_EQ(UxDateFormatter().shortStandaloneWeekdaySymbols().front(), "So");
    useLocale("ar_EG");
    EXPECT_EQ(UxNumberFormatter::localizedStringFromNumber(17), "١٧");
}

TEST(DayChange, IsPostedOnceAtEachMidnightAndAfterAChangeOfZone)
{
    std::vector<std::string> times;
    auto first = addDayChangedObserver([](const auto&) {});
    auto second = addDayChangedObserver([&](const auto&) { times.push_back(clockText(UxDate::now())); });
    // Cancelling one observer must not silence the other.
    first.cancel();
    // From 09:15 UTC on 10 June, 40 hours pass two midnights and end at 01:15 on the 12th.
    UxClock::advance(40 * 3600);
    // That moment is 18:15 on the 11th in Los Angeles, so the day has changed without a midnight,
    // which gives the third entry.
    UxTimeZone::setDefaultTimeZone(zoneNamed("America/Los_Angeles"));
    UxClock::advance(3600);
    second.cancel();
    // Further midnights pass here, but the cancelled observer must add nothing.
    UxClock::advance(48 * 3600);
    EXPECT_EQ(times, (std::vector<std::string>{"2026-06-11 00:00", "2026-06-12 00:00", "2026-06-11 18:15"}));
}

TEST(Formatters, WriteTheSameTextsOnSeveralThreadsAtOnce)
{
    useLocale("de_DE");
    const auto date = dateAt("2026-06-10 14:05");
    // Written before the threads start, so that they are compared with a text made without
    // competition.
    const auto expected = UxDateFormatter::localizedStringFromDate(date, Full, Short);
    const auto formatMany = [&] {
        for (int count = 0; count < 200; ++count) {
            EXPECT_EQ(UxDateFormatter::localizedStringFromDate(date, Full, Short), expected);
            EXPECT_EQ(UxNumberFormatter::localizedStringFromNumber(1234.5), "1.234,5");
        }
    };
    const std::jthread first(formatMany);
    const std::jthread second(formatMany);
    // The test's own thread takes part as a third, alongside the two that are joined at the end of
    // the scope.
    formatMany();
}

}
}
