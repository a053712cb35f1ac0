/*
 * Exercises time zones, locales and calendars together: naming, taking dates apart and rebuilding
 * them, adding units, and searching for the next matching time. The fixture works in Berlin time,
 * whose clock changes in March and October 2026 supply the short and long days that many cases
 * turn on. Some tests change the default zone, the current locale or the stopped clock, which the
 * autoupdating calendar and the checks for tomorrow and yesterday depend on.
 */
#include "basework/UxClock.h"
#include "basework/dates/UxDateComponents.h"
#include "support/TestDates.h"

#include <gtest/gtest.h>
#include <thread>

namespace dayloom {
namespace {

using Unit = UxCalendarUnit;

struct Dates : testing::Test {
    // The calendar below is initialised from this zone, so the zone has to be declared first.
    UxTimeZone berlin = zoneNamed("Europe/Berlin");
    UxCalendar calendar = UxCalendar::gregorian(berlin);

    UxDate at(std::string_view text) const { return dateAt(text, berlin); }
};

TEST_F(Dates, ZonesHaveNamesAndEquivalents)
{
    const auto pacific = zoneNamed("America/Los_Angeles");
    EXPECT_EQ(pacific.abbreviationForDate(at("2026-07-01")), "PDT");
    EXPECT_EQ(pacific.localizedName(UxTimeZoneNameStyle::ShortStandard), "PST");
    EXPECT_EQ(pacific.localizedName(UxTimeZoneNameStyle::Generic), "Pacific Time");
    // Equality tells the two names apart, while equivalence asks whether the zones behave alike.
    EXPECT_NE(berlin, zoneNamed("Europe/Paris"));
    EXPECT_TRUE(berlin.isEquivalentTo(zoneNamed("Europe/Paris")));
    // Johannesburg shares Berlin's summer offset of two hours but never changes its clocks in
    // winter, so an equal offset at one moment is not enough.
    EXPECT_FALSE(berlin.isEquivalentTo(zoneNamed("Africa/Johannesburg")));
    EXPECT_TRUE(zoneNamed("GMT").isUTC());
    EXPECT_FALSE(zoneNamed("Europe/London").isUTC());
    EXPECT_FALSE(zoneNamed("Atlantic/Reykjavik").isUTC());
}

TEST_F(Dates, UnknownNamesAreSurvived)
{
    // An unknown zone gives no value, whereas locales and calendars fall back to something usable.
    for (const char* name : {"", "Mars/Olympus", "\xff\xfe"}) {
        EXPECT_FALSE(UxTimeZone::withName(name));
        EXPECT_EQ(UxLocale::withIdentifier(name).localeIdentifier(), "en_US");
        EXPECT_EQ(UxCalendar::withIdentifier(name).component(Unit::Year, UxDate::now()), 2026);
    }
}

TEST_F(Dates, OnlyTheAutoupdatingCalendarFollowsTheSettings)
{
    // Both calendars are taken before the settings change, so that only the second can notice it.
    const auto fixed = UxCalendar::currentCalendar();
    const auto following = UxCalendar::autoupdatingCurrentCalendar();
    UxTimeZone::setDefaultTimeZone(berlin);
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("de-DE"));
    EXPECT_EQ(fixed.component(Unit::Hour, UxDate::now()), 9);
    EXPECT_EQ(following.component(Unit::Hour, UxDate::now()), 11);
    // The American week starts on Sunday 7 June, the German one on Monday 8 June.
    EXPECT_EQ(fixed.startOfUnit(Unit::WeekOfYear, UxDate::now()), dateAt("2026-06-07", UxTimeZone::utc()));
    EXPECT_EQ(following.startOfUnit(Unit::WeekOfYear, UxDate::now()), at("2026-06-08"));
    // 1 January 2027 is a Friday. The American rule puts it in week 1, but the German one wants
    // four days of the new year in that week and finds three, so it stays in week 53.
    EXPECT_EQ(fixed.component(Unit::WeekOfYear, at("2027-01-01 12:00")), 1);
    EXPECT_EQ(following.component(Unit::WeekOfYear, at("2027-01-01 12:00")), 53);
}

TEST_F(Dates, ComponentsTurnBackIntoDates)
{
    auto components = calendar.components(Unit::All, at("2026-12-31 22:40:10") + 0.5);
    components.day = 5;
    // Cleared units count as zero, so 22:40:10 becomes 22:00. The result is still in Berlin time,
    // although another calendar does the rebuilding.
    components.minute = components.second = std::nullopt;
    EXPECT_EQ(UxCalendar::currentCalendar().dateFromComponents(components), at("2026-12-05 22:00"));
    // Hours beyond the day carry over: 33 is 24 + 9, which gives 09:00 on the next day and here in
    // the next year.
    EXPECT_EQ(calendar.dateFromComponents({.year = 2026, .month = 12, .day = 31, .hour = 33}), at("2027-01-01 09:00"));

    const auto hebrew = UxCalendar::withIdentifier("hebrew");
    EXPECT_EQ(hebrew.component(Unit::Year, UxDate::now()), 5786);
    EXPECT_EQ(hebrew.dateFromComponents(hebrew.components(Unit::All, UxDate::now())), UxDate::now());
}

TEST_F(Dates, ArithmeticRespectsShortMonthsAndClockChanges)
{
    EXPECT_EQ(calendar.dateByAddingUnit(Unit::Month, 1, at("2026-01-31")), at("2026-02-28"));
    // Clocks go forward on 29 March, so that noon is only 23 hours away. Adding a day keeps the
    // wall time, while adding 24 hours lands at 13:00.
    EXPECT_EQ(calendar.dateByAddingUnit(Unit::Day, 1, at("2026-03-28 12:00")), at("2026-03-29 12:00"));
    EXPECT_EQ(calendar.dateByAddingUnit(Unit::Hour, 24, at("2026-03-28 12:00")), at("2026-03-29 13:00"));
    EXPECT_EQ(calendar.components(Unit::Hour, at("2026-10-25"), at("2026-10-26")).hour, 25);
    // Months are counted first: two back from 20 March is 20 January, and ten days more reach the
    // 10th.
    EXPECT_EQ(calendar.components(Unit::Month | Unit::Day, at("2026-03-20"), at("2026-01-10")),
        (UxDateComponents{.month = -2, .day = -10}));

    const auto santiago = zoneNamed("America/Santiago");
    // In Santiago the clocks jumped from midnight to 01:00 on this day, so the day has no 00:00
    // and starts at 01:00.
    const auto start = UxCalendar::gregorian(santiago).startOfDayForDate(dateAt("2022-09-11 12:00", santiago));
    EXPECT_EQ(clockText(start, santiago), "2022-09-11 01:00");

    // 29 March has 23 hours, so 24 hours from this moment is already 00:30 on the 30th. Tomorrow
    // has to be found by calendar day and not by adding seconds.
    UxClock::stopAt(at("2026-03-28 23:30"));
    EXPECT_TRUE(calendar.isDateInTomorrow(at("2026-03-29 23:59")));
    EXPECT_FALSE(calendar.isDateInTomorrow(at("2026-03-30")));
    EXPECT_TRUE(calendar.isDateInYesterday(at("2026-03-27")));
}

TEST_F(Dates, NoUnitIsHarmlessInEveryOperation)
{
    const auto calendar = UxCalendar::gregorian(UxTimeZone::utc());
    const auto date = dateAt("2026-10-17", UxTimeZone::utc()) + 3600;
    EXPECT_EQ(calendar.startOfUnit(Unit::None, date), date);
    EXPECT_EQ(calendar.dateByAddingUnit(Unit::None, 5, date), date);
    EXPECT_EQ(calendar.component(Unit::None, date), 0);
    EXPECT_FALSE(calendar.components(Unit::None, date, date + 86400).valueForComponent(Unit::None));
    // Without a unit the dates are compared exactly, so a single second makes them differ.
    EXPECT_TRUE(calendar.isDateEqualToDate(date, date, Unit::None));
    EXPECT_FALSE(calendar.isDateEqualToDate(date, date + 1, Unit::None));
    EXPECT_FALSE(UxDateComponents::withValue(Unit::None, 3).valueForComponent(Unit::None));
}

TEST_F(Dates, SearchesCopeWithSkippedAndRepeatedHours)
{
    const UxDateComponents halfPastTwo{.hour = 2, .minute = 30};
    // 02:30 does not exist on 29 March; the search answers with 03:00, the first moment after the
    // gap, and does not skip the day.
    EXPECT_EQ(calendar.nextDateAfterDate(at("2026-03-28 02:30"), halfPastTwo), at("2026-03-29 03:00"));
    // 02:30 comes twice on 25 October, but the repeat is passed over for the next day's.
    EXPECT_EQ(calendar.nextDateAfterDate(at("2026-10-25 02:30"), halfPastTwo), at("2026-10-26 02:30"));

    // The text alone names the first 02:00, so the repeated one is reached by adding an hour.
    const auto secondTwoOClock = at("2026-10-25 02:00") + 3600;
    EXPECT_EQ(calendar.nextDateAfterDate(secondTwoOClock + 600, Unit::Minute, 0, UxSearchDirection::Backwards),
        secondTwoOClock);
    EXPECT_EQ(calendar.nextDateAfterDate(at("2026-06-10 10:00"), Unit::Second, 0), at("2026-06-10 10:01"));
    EXPECT_EQ(calendar.nextDateAfterDate(at("2026-06-10"), {.month = 2, .day = 29}), at("2028-02-29"));
    // No year has a 30 February, so the search has to give up and not run on for ever.
    EXPECT_FALSE(calendar.nextDateAfterDate(at("2026-06-10"), {.month = 2, .day = 30}));
}

TEST_F(Dates, OneCalendarServesSeveralThreads)
{
    const auto walkAYear = [&] {
        auto date = at("2026-01-01 12:00");
        for (int day = 0; day < 365; ++day)
            date = calendar.dateByAddingUnit(Unit::Day, 1, date);
        EXPECT_EQ(date, at("2027-01-01 12:00"));
        EXPECT_EQ(berlin.abbreviationForDate(date), "GMT+1");
    };
    // Each thread is joined when it goes out of scope, before the calendar and the lambda that it
    // uses are gone.
    const std::jthread first(walkAYear);
    const std::jthread second(walkAYear);
}

}
}
