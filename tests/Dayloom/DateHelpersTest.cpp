/*
 * Tests the date arithmetic, comparisons and localized texts. The expected values rest on a
 * stopped clock at 9:00 UTC on 10 June 2026 and on US English, unless a test changes the clock,
 * zone or locale. Three settings shared by the process matter: the default time zone, the active
 * time zone of ZebChronometry and the current locale. Formats are also cached between calls, which
 * two of the tests are about.
 */
#include "Dayloom/DateUtilities.h"
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "basework/UxClock.h"
#include "basework/UxQueue.h"
#include "basework/UxRunLoop.h"
#include "support/TestDates.h"
#include "zebcore/ZebChronometry.h"

#include <atomic>
#include <gtest/gtest.h>

namespace dayloom {
namespace {

using Unit = UxCalendarUnit;

void useLocale(std::string_view identifier)
{
    UxLocale::setCurrentLocale(UxLocale::withIdentifier(identifier));
}

TEST(DateHelpers, NoCalendarMeansTheActiveOneExceptWhereItMeansNothing)
{
    // 20:10 UTC on 30 June is 05:10 on 1 July in Tokyo, so the day shows which zone a helper has
    // used: 1 for the active zone, 30 for the default one.
    const auto tokyo = zoneNamed("Asia/Tokyo");
    ZebChronometry::setActiveTimeZone(tokyo);
    const auto evening = dateAt("2026-06-30 20:10");

    EXPECT_EQ(dayInCalendar(evening), 1);
    EXPECT_EQ(dateRemovingTimeComponentsInCalendar(evening), dateAt("2026-07-01", tokyo));
    EXPECT_EQ(dateWithoutTimeComponents(evening), dateAt("2026-06-30"));
    EXPECT_TRUE(isThisMonth(evening));
    EXPECT_FALSE(isSameMonthAsDate(evening, UxDate::now(), std::nullopt));
    EXPECT_EQ(representedDate({.year = 2026, .month = 7, .day = 1}), dateAt("2026-07-01", tokyo));

    // 05:10 in Tokyo is 5 * 60 + 10 = 310 minutes after midnight. An explicit nullopt does not
    // stand for the active calendar: it gives 0 here and no components below.
    EXPECT_EQ(midnightOffsetMinutes(evening, ZebChronometry::activeCalendar()), 5 * 60 + 10);
    EXPECT_EQ(midnightOffsetMinutes(evening, std::nullopt), 0);
    EXPECT_FALSE(componentsFromSelfDateToDate(UxDate::now(), evening, std::nullopt));
    EXPECT_EQ(componentsFromSelfDateToDate(UxDate::now(), evening, UxCalendar::gregorian())->day, 20);
}

TEST(DateHelpers, ArithmeticKeepsTheClockTimeAcrossAClockChange)
{
    // Berlin's clocks go from 02:00 to 03:00 on 29 March 2026. A week later is therefore still
    // 12:00:30, while 24 elapsed hours lead to 13:00:30.
    UxTimeZone::setDefaultTimeZone(zoneNamed("Europe/Berlin"));
    const auto saturday = dateAt("2026-03-28 12:00:30");
    EXPECT_EQ(dateByAddingWeeks(saturday, 1), dateAt("2026-04-04 12:00:30"));
    EXPECT_EQ(dateByAddingHours(saturday, 24), dateAt("2026-03-29 13:00:30"));
    // February 2026 has no 31st, so the day is cut back to the 28th.
    EXPECT_EQ(dateByAddingMonths(dateAt("2026-01-31"), 1), dateAt("2026-02-28"));
    EXPECT_EQ(dateWithDatePartFromDate(dateAt("2026-07-01 03:00"), saturday), dateAt("2026-07-01 12:00:30"));
    // A removed day falls back to the 1st and a removed second to 0, while the hour stays.
    EXPECT_EQ(dateRemovingComponents(saturday, Unit::Day | Unit::Second), dateAt("2026-03-01 12:00"));

    const auto honolulu = zoneNamed("Pacific/Honolulu");
    // 01:00 in Berlin is still the afternoon of 9 June in Honolulu. Between Gregorian calendars
    // the written day, the 10th, is carried over; from the Hebrew calendar the result is
    // Honolulu's own day at that instant, the 9th.
    const auto early = dateAt("2026-06-10 01:00");
    EXPECT_EQ(dateOnlyByTranslatingFrom(early, {}, UxCalendar::gregorian(honolulu)), dateAt("2026-06-10", honolulu));
    EXPECT_EQ(dateOnlyByTranslatingFrom(early, UxCalendar::withIdentifier("hebrew"), UxCalendar::gregorian(honolulu)),
        dateAt("2026-06-09", honolulu));
}

TEST(DateHelpers, Round)
{
    const auto at = [](const char* time) { return dateAt(std::string("2026-06-10 ") + time); };
    // Just the minutes are rounded: 7 goes down to 0 and 8 up to 15, while the 30 seconds stay.
    for (const auto& [from, to] : {std::pair{"10:07:30", "10:00:30"}, {"10:08", "10:15"}, {"10:53", "11:00"}})
        EXPECT_EQ(dateRoundedToNearestFifteenMinutesInCalendar(at(from)), at(to));
    // 23:45 goes down to 23:00, since rounding up would leave the day.
    for (const auto& [from, to] : {std::pair{"10:29:59", "10:00"}, {"22:30", "23:00"}, {"23:45", "23:00"}})
        EXPECT_EQ(dateRoundedToHourOnSameDayInCalendar(at(from)), at(to));

    // Unlike the rounding above, the next full hour may fall on the following day, and the half
    // second must not survive in it.
    UxClock::stopAt(at("23:05:10") + 0.5);
    EXPECT_EQ(nextRoundedHour(), dateAt("2026-06-11"));
}

TEST(DateHelpers, CompareDays)
{
    const auto early = dateAt("2026-06-10 00:01");
    const auto late = dateAt("2026-06-10 23:59");
    EXPECT_TRUE(isSameDayAsDate(early, late));
    EXPECT_FALSE(isBeforeDayForDate(early, late));
    EXPECT_TRUE(isAfterOrSameDayAsDate(early, late));
    // Two minutes after 23:59 is 00:01 on the 11th.
    EXPECT_FALSE(isBeforeOrSameDayAsDate(late + 120, late));
    // The same month number in another year is not the same month.
    EXPECT_FALSE(isSameMonthAsDate(early, dateAt("2027-06-10"), {}));
    EXPECT_FALSE(isBeforeDate(early, {}) || isAfterDate(early, {}) || isSameMonthAsDate(early, {}, {}));
}

TEST(DateHelpers, MapAYearOfTextsOnSeveralThreadsAtOnce)
{
    const auto titles = [] {
        return mapDatesFromDate(
            UxCalendar::currentCalendar(), dateAt("2027-06-10"), Unit::Day, Unit::Year, [](UxDate date) {
                return localizedShortStandaloneWeekday(date) + localizedYearMonthAndDayStringShortened(date, true);
            });
    };
    const auto expected = titles();
    // The start day is left out and the end day included: 11 June 2027 to 10 June 2028, which is
    // 366 days because of 29 February 2028.
    ASSERT_EQ(expected.size(), 366u);
    EXPECT_EQ(expected.front(), "FriJun 11, 2027");
    EXPECT_EQ(expected.back(), "SatJun 10, 2028");

    std::atomic<int> agreeing = 0;
    for (int thread = 0; thread < 4; ++thread) {
        UxQueue::global().async([&] {
            // Each thread empties the shared cache while others may be formatting, and their texts
            // must still come out right.
            resetDateFormatCache();
            agreeing += titles() == expected;
        });
    }
    // The tasks refer to local variables, so they have to finish before the test returns.
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(agreeing, 4);
}

TEST(DateTexts, ATemplatesFormatStaysUntilTheCacheIsReset)
{
    EXPECT_EQ(localizedMonthAndDayStringShortened(UxDate::now(), false), "June 10");
    useLocale("de_DE");
    // The mixed text is expected: the pattern cached for English keeps its order, while the
    // month's name already comes from the new locale.
    EXPECT_EQ(localizedMonthAndDayStringShortened(UxDate::now(), false), "Juni 10");
    resetDateFormatCache();
    EXPECT_EQ(localizedMonthAndDayStringShortened(UxDate::now(), false), "10. Juni");
    EXPECT_EQ(localizedWeekdayMonthDayYearStringShortened(UxDate::now(), true), "Heute");
}

TEST(DateTexts, AnEventTimeDropsZeroMinutesOnlyOnATwelveHourClock)
{
    EXPECT_EQ(localizedStringForEventTime(UxDate::now()), "9 AM");
    // 9:00 UTC is 14:30 in Kolkata, and minutes other than zero are kept.
    EXPECT_EQ(localizedStringForEventTimeInTimeZone(UxDate::now(), zoneNamed("Asia/Kolkata")), "2:30 PM");
    useLocale("de_DE");
    EXPECT_EQ(localizedStringForEventTime(UxDate::now()), "09:00");
}

TEST(DateTexts, DaysAndRangesTakeEachLanguagesForm)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en_US", "Wed 10", "Jun 10 – 16"},
        {"de_DE", "Mi., 10.", "10.–16. Juni"},
        {"cs_CZ", "st 10.", "10. 6. – 16. 6."},
        {"ja_JP", "10日(水)", "6月10日～16日"},
    };
    // 10 and 16 June share a month: English and German name it once, Czech and Japanese at both
    // ends.
    for (const auto& [locale, day, range] : cases) {
        useLocale(locale);
        EXPECT_EQ(localizedAbbrevWeekdayWithDayOfMonthPreferWeekdayFirstForEnglish(UxDate::now()), day);
        EXPECT_EQ(localizedAbbrevMonthWithDayRangeToDate(UxDate::now(), dateAt("2026-06-16")), range);
    }
}

TEST(DateTexts, TheDayNumberIsFoundAmongEqualNumbers)
{
    const auto date = dateAt("2026-06-06");
    useLocale("ja_JP");
    // Three sixes stand in this text, and the day is the one at index 2, after the month. In the
    // next text the month comes first again, so the day is the 6 at index 7.
    EXPECT_EQ(rangeOfDayInLocalizedDateString(date, "6月6日 6時"), (UxRange{2, 1}));
    EXPECT_EQ(rangeOfDayInLocalizedDateString(date, "2026/6/6"), (UxRange{7, 1}));
    EXPECT_FALSE(rangeOfDayInLocalizedDateString(date, "今日"));

    useLocale("en_US");
    // The year also contains a 2, at index 0, but the day is the separate number at index 10.
    EXPECT_EQ(rangeOfDayInLocalizedDateString(dateAt("2026-06-02"), "2026 June 2"), (UxRange{10, 1}));
}

}
}
