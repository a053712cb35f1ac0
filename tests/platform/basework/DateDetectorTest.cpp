/*
 * Runs the date detector over short phrases and compares the date, the time and the matched words
 * with what a reader would expect. Most checks go through one helper that turns the first result
 * into a compact text, relative to the evening of Wednesday 10 June 2026 unless told otherwise.
 * The rest look at the results directly, for their order, their time spans and their ranges, which
 * count UTF-16 units and not bytes.
 */
#include "basework/UxDateDetector.h"
#include "basework/dates/UxLocale.h"
#include "support/TestDates.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

/// The first date in the text, as "date time|words", with "~" for an approximate time and "!" for a significant one.
std::string firstDate(std::string_view text, std::string_view reference = "2026-06-10 18:00")
{
    const auto results = UxDateDetector::datesInString(text, dateAt(reference));
    if (results.empty())
        return "none";
    const auto& found = results.front();
    // The approximate mark wins: a result with both flags set shows only "~".
    const char* mark = found.timeIsApproximate ? "~" : found.timeIsSignificant ? "!" : "";
    return clockText(found.date) + mark + "|" + substring(text, found.range);
}

// A day without a time is set to noon. A date without a year moves to the next one to come, so "3
// Jan" seen in June 2026 is in 2027, and "next wed" on a Wednesday is a week later, the 17th. A
// day that does not exist, such as 31 April, is refused and not rolled over to 1 May.
TEST(DateDetector, ReadsDaysAndTimesFromTheReferenceDate)
{
    // 10 June 2026 is a Wednesday.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Call mum tomorrow", "2026-06-11 12:00|tomorrow"},
        {"call Mum TODAY", "2026-06-10 12:00|TODAY"},
        {"Bins tonight", "2026-06-10 21:00~|tonight"},
        {"Pay rent on Friday", "2026-06-12 12:00|on Friday"},
        {"Standup next wed at 9:30", "2026-06-17 09:30!|next wed at 9:30"},
        {"Ring the garage at 5pm", "2026-06-10 17:00!|at 5pm"},
        {"Dentist 3pm tomorrow", "2026-06-11 15:00!|3pm tomorrow"},
        {"Run tomorrow morning", "2026-06-11 09:00~|tomorrow morning"},
        {"Tea this afternoon", "2026-06-10 15:00~|this afternoon"},
        {"Party on December 25th, 2027 at noon", "2027-12-25 12:00!|on December 25th, 2027 at noon"},
        {"Renew 3 Jan", "2027-01-03 12:00|3 Jan"},
        {"Flight 12/24 at 07:15", "2026-12-24 07:15!|12/24 at 07:15"},
        {"Due 2026-07-01", "2026-07-01 12:00|2026-07-01"},
        {"Due 7/1/27", "2027-07-01 12:00|7/1/27"},
        {"Exam on 31 April", "none"},
        {"Room 10:30b and 13/45", "none"},
        {"Version 1.2.3 of the app", "none"},
        {"Someday", "none"},
        {"Buy 3 apples", "none"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(firstDate(text), expected) << text;
}

TEST(DateDetector, TakesTheLocalesWordsAndOrder)
{
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("de_DE"));
    EXPECT_EQ(firstDate("Steuer bis 3.7.2026"), "2026-07-03 12:00|3.7.2026");
    // The bare "um 9" is not taken as a time here, so the match ends after "morgen" and the date
    // gets noon.
    EXPECT_EQ(firstDate("Zahnarzt morgen um 9"), "2026-06-11 12:00|morgen");
    EXPECT_EQ(firstDate("Oma am 24. Dezember"), "2026-12-24 12:00|24. Dezember");
    EXPECT_EQ(firstDate("Gym Freitag 18:00"), "2026-06-12 18:00!|Freitag 18:00");
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_GB"));
    // Britain puts the day first, so this is 7 January, where the same text gave 1 July in the
    // test above.
    EXPECT_EQ(firstDate("Due 7/1/27"), "2027-01-07 12:00|7/1/27");
}

TEST(DateDetector, OddTextFindsNothingAndNeverStops)
{
    using namespace std::string_literals;
    // The s suffix keeps the whole length of the last text, which starts with a null character; as
    // a plain literal it would end there.
    for (const auto& text : {"99999/99999"s, "31.02.2026"s, "2026-13-01"s, "0/0"s, "@"s, "at"s, "at "s, "next "s, "on"s,
             "12/"s, "3:"s, "\xff\xfe tomorrow\xff"s, "dec 32"s, std::string(5000, '1') + "/1"s, "\0at 3pm"s}) {
        // Finding nothing also passes. What counts is that the call returns and that no range runs
        // past the end of the text.
        for (const auto& found : UxDateDetector::datesInString(text, dateAt("2026-06-10 18:00")))
            EXPECT_LE(found.range.end(), utf16Length(text)) << text;
    }
    EXPECT_EQ(firstDate("31.02.2026"), "none");
    EXPECT_EQ(firstDate("\xff\xfe tomorrow"), "2026-06-11 12:00|tomorrow");
}

TEST(DateDetector, FindsEveryDateInOrderAndCountsInUTF16)
{
    const auto results = UxDateDetector::datesInString("😀 today, then Friday at 6", dateAt("2026-06-10 18:00"));
    ASSERT_EQ(results.size(), 2u);
    // The emoji takes two UTF-16 units and the space one, so "today" starts at 3.
    EXPECT_EQ(results[0].range, (UxRange{3, 5}));
    EXPECT_EQ(clockText(results[1].date), "2026-06-12 18:00");
}

TEST(DateDetector, FindsTimesOfDayAndTheirSpans)
{
    const auto times = UxDateDetector::timesInString("Lunch from 12 to 1pm, then at 3 and 15h30");
    ASSERT_EQ(times.size(), 3u);
    // Times are minutes after midnight, and the "pm" of the end also fits the start: 12 to 1pm is
    // 720 to 780.
    EXPECT_EQ(times[0].start, 12 * 60);
    EXPECT_EQ(times[0].end, 13 * 60);
    EXPECT_EQ(times[1].start, 15 * 60);
    EXPECT_EQ(times[2].start, 15 * 60 + 30);
    // The text is 41 units long, so the last match reaches exactly to its end.
    EXPECT_EQ(times[2].location + times[2].length, 41u);
}

TEST(DateDetector, FindsAnIssueTrackerLinkBareOrInBrackets)
{
    EXPECT_EQ(tellbugLink("Fix crash <tellbug://12345> soon"), "<tellbug://12345>");
    EXPECT_EQ(tellbugLink("see TELLBUG://9"), "TELLBUG://9");
    // The scheme needs a digit straight after it; nothing at all or a letter gives no link.
    EXPECT_EQ(tellbugLink("tellbug:// and tellbug://x1"), std::nullopt);
    EXPECT_EQ(tellbugLink("tellbug://12"), "tellbug://12");
}

}
}
