/*
 * Checks the date, duration, address and text helpers, mostly through tables of inputs and
 * expected strings. Each test stands alone, but those on dates first set the default zone, active
 * calendar or current locale, which the helpers read when they are called. The address tests go
 * both ways: from loose text to name and address, and from text to a URL and back.
 */
#include "basework/UxFormat.h"
#include "support/TestDates.h"
#include "zebcore/ZebAddresses.h"
#include "zebcore/ZebChronometry.h"
#include "zebcore/ZebDateLocalization.h"
#include "zebcore/ZebStringAdditions.h"
#include "zebcore/ZebTimeIntervalLocalization.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

TEST(Chronometry, FollowsTheDefaultZoneUntilAnotherIsSet)
{
    UxTimeZone::setDefaultTimeZone(zoneNamed("Europe/Berlin"));
    EXPECT_EQ(ZebChronometry::activeCalendar().timeZone(), zoneNamed("Europe/Berlin"));

    // Calendar and zone are set one after the other and both must hold: the time is Tokyo's and
    // the month is Hebrew. 6:00 PM in Tokyo is 09:00 UTC, so a clock still on Berlin time would
    // show another hour.
    ZebChronometry::setActiveCalendar(UxCalendar::withIdentifier("hebrew"));
    ZebChronometry::setActiveTimeZone(zoneNamed("Asia/Tokyo"));
    EXPECT_EQ(localizedStringWithFormat(UxDate::now(), ZEBShortTimeFormat), "6:00 PM");
    EXPECT_EQ(localizedMonthShortened(UxDate::now(), false), "Sivan");
}

TEST(DateLocalization, HourFormatsFollowTheUsersClock)
{
    // Each text holds the clock in use with the hour string, then hour and minutes, then the hour
    // alone, the last two without a day-period marker. On a 12-hour clock the hour string drops
    // the minutes; on a 24-hour clock it keeps them. The hours setting in a locale identifier
    // overrides the region's habit.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "12h 2 PM|2:05|2"},
        {"en_US@hours=h23", "24h 14:05|14:05|14"},
        {"de_DE", "24h 14:05|14:05|14"},
        {"fr_CA", "24h 14 h 05|14 h 05|14"},
        {"ko_KR", "12h 오후 2시|2:05|2"},
    };
    for (const auto& [locale, texts] : cases) {
        UxLocale::setCurrentLocale(UxLocale::withIdentifier(locale));
        const auto text = [](auto format) { return localizedStringWithFormat(dateAt("2026-06-10 14:05"), format); };
        EXPECT_EQ(stringWithFormat("%dh %@|%@|%@", ZebDateLocalization::uses24HourTime() ? 24 : 12,
                      text(ZebDateLocalization::formatKeyForHourString()), text(ZEBHourMinutesWithoutAMPMFormat),
                      text(ZEBHourWithoutAMPMFormat)),
            texts);
    }
}

TEST(TimeIntervalLocalization, NamesOnlyTheUnitsThatAreThere)
{
    // Above a minute the interval is rounded to whole minutes: 3590 seconds are 59 minutes 50
    // seconds and become 1 hour. The sign is dropped, and units of zero are left out, as the hours
    // are in 86460 = 86400 + 60.
    const std::pair<UxTimeInterval, const char*> cases[] = {{0, "0 minutes"}, {45, "45 seconds"}, {3590, "1 hour"},
        {-5400, "1 hour, 30 minutes"}, {86460, "1 day, 1 minute"}};
    for (const auto& [interval, text] : cases)
        EXPECT_EQ(ZebTimeIntervalLocalization::localizedStringForInterval(interval), text);
}

TEST(Addresses, SplitIntoNameAndAddress)
{
    // Angle brackets inside a quoted name belong to the name, and an address without a name serves
    // as its own name.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"( "Lee, \"Ann\" <x>" <ann@a.org> )", R"(Lee, "Ann" <x>)", "ann@a.org"},
        {"ann@a.org (Ann Lee)", "Ann Lee", "ann@a.org"},
        {"<ann@a.org>", "ann@a.org", "ann@a.org"},
    };
    for (const auto& [text, name, address] : cases) {
        EXPECT_TRUE(resemblesEmailAddress(text));
        EXPECT_EQ(ZebAddressComment(text), name);
        EXPECT_EQ(ZebUncommentedAddress(text), address);
    }
    for (const char* text : {"", "@a.org", "ann@", "lunch @ noon", "a@a.org, b@b.org", "https://me@a.org"})
        EXPECT_FALSE(resemblesEmailAddress(text)) << text;
}

TEST(Addresses, BecomeURLsThatCannotCarryAnythingElse)
{
    // In a bare address the question mark is escaped, so no extra recipient can be added. In text
    // that is already a mail URL the query is cut off, and existing escapes are not escaped again.
    EXPECT_EQ(URLForMail("ann@a.org?bcc=eve@e.org").absoluteString(), "mailto:ann@a.org%3Fbcc=eve@e.org");
    EXPECT_EQ(URLForMail("MAILTO:j%C3%B6rg@a.org?subject=Hi").absoluteString(), "mailto:j%C3%B6rg@a.org");
    EXPECT_EQ(stringRemovingMailto(URLForMail("jörg+x@a.org").absoluteString()), "jörg+x@a.org");

    EXPECT_EQ(phoneURL("+1 555 010 0199")->absoluteString(), "tel:+15550100199");
    // Escaped spaces are removed, while the comma and the escaped hash sign stay in the dialled
    // text.
    EXPECT_EQ(phoneURL("tel://020%207946%200958,12%23")->absoluteString(), "tel:02079460958,12%23");
    for (const char* text : {"", "12345", "2026-06-10", "10.10.10.10", "+1 555 010 0199 99", "call 2025550143"})
        EXPECT_FALSE(isPhoneNumber(text)) << text;

    EXPECT_TRUE(isMailURL("inkpost:<1@a.org>"));
    EXPECT_FALSE(isMailURL("mailto:ann@a.org"));
    EXPECT_FALSE(isMessagesURL("Parlo: italiano"));
}

TEST(StringAdditions, KeepATextOnItsLineAndInItsDirection)
{
    EXPECT_EQ(stringByTrimmingWhitespaceAndRemovingNewlines("\n Room 1\r\n\r\nFloor 2 "), "Room 1 Floor 2");
    const auto isolated = directionalityIsolatedString("a");
    // One byte for the letter and three for each of the two marks around it make 7. Isolating a
    // text twice must not add a second pair.
    EXPECT_EQ(isolated.size(), 7u);
    EXPECT_EQ(directionalityIsolatedString(isolated), isolated);
}

}
}
