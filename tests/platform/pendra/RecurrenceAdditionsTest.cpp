/*
 * Checks what is built on top of a recurrence rule: naming groups of weekdays, listing dates,
 * telling plain rules from complex ones, suggesting a start, turning an end date into a count and
 * back, and putting a rule into words. Patterns name just the fields they need, and weekdays run
 * from 1 for Sunday to 7 for Saturday. Where a pattern leaves the day open, the start date fills
 * it in, so the expected values depend on the start as much as on the rule. The last test goes
 * through the store, because only a saved series has occurrences that can be detached.
 */
#include "basework/dates/UxLocale.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnRecurrenceRule.h"
#include "platform/pendra/StoreTest.h"

namespace dayloom {
namespace {

using enum PnRecurrenceFrequency;
using Days = std::vector<PnRecurrenceDayOfWeek>;

// The typed parameter lets the tests pass a bare braced pattern. Without an end the rule repeats
// forever.
Ref<PnRecurrenceRule> rule(PnRecurrencePattern pattern, std::optional<PnRecurrenceEnd> end = std::nullopt)
{
    return make<PnRecurrenceRule>(pattern, end);
}

class RecurrenceAdditions : public StoreTest {
protected:
    /// Every weekday of the rule's first occurrences, as "2026-06-10 12:00" texts.
    std::vector<std::string> starts(const Ref<PnRecurrenceRule>& rule, std::string_view start, std::size_t limit,
        const UxTimeZone& zone = UxTimeZone::defaultTimeZone())
    {
        // One zone serves both to read the start and to write the results, so expected texts are
        // clock times there whatever the default zone is. The default argument is evaluated at
        // each call and so follows a zone switch.
        std::vector<std::string> texts;
        for (const auto date : rule->occurrenceDatesWithStartDate(dateAt(start, zone), zone, limit))
            texts.push_back(clockText(date, zone));
        return texts;
    }
};

TEST_F(RecurrenceAdditions, NamesTheThreeGroupsOfWeekdaysInAnyOrder)
{
    // Order does not matter, but the set has to match exactly. Four of the five weekdays, a day
    // given twice, or a day with an ordinal such as {2, 1}, the first Monday, give None.
    const std::pair<Days, PnRecurrenceDaysType> cases[] = {
        {{{1}, {2}, {3}, {4}, {5}, {6}, {7}}, PnRecurrenceDaysType::AllDays},
        {{{6}, {2}, {4}, {3}, {5}}, PnRecurrenceDaysType::Weekdays},
        {{{7}, {1}}, PnRecurrenceDaysType::WeekendDays},
        {{{2}, {3}, {4}, {5}}, PnRecurrenceDaysType::None},
        {{{2, 1}, {3}, {4}, {5}, {6}}, PnRecurrenceDaysType::None},
        {{{1}, {7}, {7}}, PnRecurrenceDaysType::None},
        {{}, PnRecurrenceDaysType::None},
    };
    for (const auto& [days, type] : cases)
        EXPECT_EQ(PnRecurrenceRule::daysTypeForDayArray(days), type);
}

TEST_F(RecurrenceAdditions, ExpandsFromTheStartOnTheZonesClocksAndObeysTheEnd)
{
    const auto tokyo = zoneNamed("Asia/Tokyo");
    // Position -1 picks the last weekday of each month. The start on 10 June is not one, yet it
    // comes first and uses up one of the three, so only 30 June and 31 July follow.
    const auto weekdays = rule({.frequency = Monthly, .daysOfTheWeek = {{2}, {3}, {4}, {5}, {6}}, .setPositions = {-1}},
        PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(3));
    EXPECT_EQ(starts(weekdays, "2026-06-10 08:00", 10, tokyo),
        (std::vector<std::string>{"2026-06-10 08:00", "2026-06-30 08:00", "2026-07-31 08:00"}));

    // The end date is inclusive: the occurrence at exactly 12:00 on 24 June still belongs to the
    // series.
    const auto untilJuly =
        rule({.frequency = Weekly}, PnRecurrenceEnd::recurrenceEndWithEndDate(dateAt("2026-06-24 12:00")));
    EXPECT_EQ(starts(untilJuly, "2026-06-10 12:00", 10),
        (std::vector<std::string>{"2026-06-10 12:00", "2026-06-17 12:00", "2026-06-24 12:00"}));
    // A limit of zero means no dates at all, not an unlimited list.
    EXPECT_TRUE(untilJuly->occurrenceDatesWithStartDate(dateAt("2026-06-10"), UxTimeZone::utc(), 0).empty());
}

TEST_F(RecurrenceAdditions, ComplexIsWhatThePlainChoicesCannotSay)
{
    const auto event = newEvent("Standup", "2026-06-10 09:00"); // a Wednesday, the 10th of June
    struct Case {
        PnRecurrencePattern pattern;
        bool complex;
    };
    // A rule stays plain when it only repeats what the start already says: Wednesday is 4, the day
    // is 10, the month is 6. A longer interval, a second day or month, another day such as the
    // 11th, or a set position makes it complex.
    const Case cases[] = {
        {{.frequency = Weekly}, false},
        {{.frequency = Weekly, .daysOfTheWeek = {{4}}}, false},
        {{.frequency = Monthly, .daysOfTheMonth = {10}}, false},
        {{.frequency = Yearly, .monthsOfTheYear = {6}}, false},
        {{.frequency = Weekly, .interval = 2}, true},
        {{.frequency = Weekly, .daysOfTheWeek = {{2}, {4}}}, true},
        {{.frequency = Monthly, .daysOfTheMonth = {11}}, true},
        {{.frequency = Yearly, .monthsOfTheYear = {6, 7}}, true},
        {{.frequency = Daily, .setPositions = {1}}, true},
    };
    for (const auto& [pattern, complex] : cases) {
        event->setSingleRecurrenceRule(rule(pattern));
        EXPECT_EQ(event->hasComplexRecurrence(), complex)
            << event->singleRecurrenceRule()->humanReadableDescriptionWithStartDate(*event->startDate());
    }
    // Two rules together count as complex, although the weekly one was plain by itself above. The
    // empty list then removes both.
    event->setRecurrenceRules({rule({.frequency = Weekly}), rule({.frequency = Monthly})});
    EXPECT_TRUE(event->hasComplexRecurrence());
    event->setRecurrenceRules({});
    EXPECT_FALSE(event->hasComplexRecurrence());
}

TEST_F(RecurrenceAdditions, SuggestsTheFirstPickedDayAndKeepsTheTimeOfDay)
{
    const auto event = newEvent("Review", "2026-06-10 15:30");
    EXPECT_EQ(event->suggestedStartDateForCurrentRecurrenceRule(), dateAt("2026-06-10 15:30"));
    // The start is a Wednesday and the rule asks for Monday or Friday. Friday the 12th comes
    // first, and 15:30 is carried over to it.
    event->setSingleRecurrenceRule(rule({.frequency = Weekly, .daysOfTheWeek = {{2}, {6}}}));
    EXPECT_EQ(event->suggestedStartDateForCurrentRecurrenceRule(), dateAt("2026-06-12 15:30"));
    event->setSingleRecurrenceRule(rule({.frequency = Weekly, .daysOfTheWeek = {{4}}}));
    EXPECT_EQ(event->suggestedStartDateForCurrentRecurrenceRule(), dateAt("2026-06-10 15:30"));
    // There is no 30 February, so the search has to give up at some point and fall back to the
    // event's own start.
    event->setSingleRecurrenceRule(rule({.frequency = Yearly, .daysOfTheMonth = {30}, .monthsOfTheYear = {2}}));
    EXPECT_EQ(event->suggestedStartDateForCurrentRecurrenceRule(), dateAt("2026-06-10 15:30")) << "no day at all";
}

TEST_F(RecurrenceAdditions, TurnsTheEndIntoADateOrACountThatEndsOnTheSameDay)
{
    const auto event = newEvent("Course", "2026-06-10 18:00");
    event->setSingleRecurrenceRule(rule({.frequency = Weekly}));
    // A rule without an end has nothing to convert, so it gets a count of 10.
    event->makeRecurrenceEndCountBased();
    EXPECT_EQ(event->singleRecurrenceRule()->recurrenceEnd(), PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(10));
    // Ten weekly occurrences span nine weeks: 63 days after 10 June is 12 August, at the time of
    // the start.
    event->makeRecurrenceEndDateBased();
    EXPECT_EQ(event->singleRecurrenceRule()->recurrenceEnd(),
        PnRecurrenceEnd::recurrenceEndWithEndDate(dateAt("2026-08-12 18:00")));
    // Midnight on 30 June lets in the 10th, 17th and 24th. The next occurrence would be 1 July, so
    // the count is 3.
    event->singleRecurrenceRule()->setRecurrenceEnd(PnRecurrenceEnd::recurrenceEndWithEndDate(dateAt("2026-06-30")));
    event->makeRecurrenceEndCountBased();
    EXPECT_EQ(event->singleRecurrenceRule()->recurrenceEnd(), PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(3));

    // Going straight from no end to a date must match the detour over the count, so the result is
    // again the tenth occurrence.
    event->singleRecurrenceRule()->setRecurrenceEnd(std::nullopt);
    event->makeRecurrenceEndDateBased();
    EXPECT_EQ(event->singleRecurrenceRule()->recurrenceEnd()->endDate, dateAt("2026-08-12 18:00"));
}

TEST_F(RecurrenceAdditions, AFloatingEndKeepsItsDayWhenTheZoneChanges)
{
    const auto event = newEvent("Holiday", "2026-06-10 00:00");
    event->setAllDay(true);
    event->setSingleRecurrenceRule(rule({.frequency = Daily}));
    event->singleRecurrenceRule()->setRecurrenceEnd(PnRecurrenceEnd::recurrenceEndWithEndDate(dateAt("2026-06-20")));
    // Keeps the instant as it was set in the first zone, so that it can be read again after the
    // switch. Inside this test the local name hides the fixture's stored() helper.
    const auto stored = *event->singleRecurrenceRule()->recurrenceEnd()->endDate;
    EXPECT_EQ(event->adjustDateFromUTC(stored), stored);

    UxTimeZone::setDefaultTimeZone(zoneNamed("America/New_York"));
    // The end of a floating event means a day on the calendar. In New York the old instant has to
    // be turned into midnight of 20 June there, or the series could end on a different day.
    EXPECT_EQ(clockText(event->adjustDateFromUTC(stored)), "2026-06-20 00:00");
    EXPECT_EQ(event->adjustDateFromUTC(stored + 60), stored + 60) << "only the end itself is a clock reading";
}

TEST_F(RecurrenceAdditions, SpellsRulesOutWithTheLocalesNamesAndOrdinals)
{
    const auto start = dateAt("2026-06-10 09:00");
    struct Case {
        PnRecurrencePattern pattern;
        std::optional<PnRecurrenceEnd> end;
        const char* english;
    };
    // What a pattern leaves out is filled in from Wednesday 10 June: weekly names Wednesday,
    // monthly the 10th, yearly June and the 10th. The five workdays shrink to "weekdays", or to
    // "the last weekday" with position -1. A day without an ordinal in a monthly rule means each
    // such day, hence "every Monday", and a count of 1 reads "once".
    const Case cases[] = {
        {{.frequency = Daily}, {}, "Every day"},
        {{.frequency = Daily, .interval = 3}, {}, "Every 3 days"},
        {{.frequency = Weekly}, {}, "Every week on Wednesday"},
        {{.frequency = Weekly, .interval = 2, .daysOfTheWeek = {{2}, {4}, {6}}}, {},
            "Every 2 weeks on Monday, Wednesday, and Friday"},
        {{.frequency = Weekly, .daysOfTheWeek = {{2}, {3}, {4}, {5}, {6}}}, {}, "Every week on weekdays"},
        {{.frequency = Monthly}, {}, "Every month on the 10th"},
        {{.frequency = Monthly, .daysOfTheWeek = {{1}, {7}}}, {}, "Every month on weekends"},
        {{.frequency = Monthly, .daysOfTheWeek = {{2}}}, {}, "Every month on every Monday"},
        {{.frequency = Monthly, .daysOfTheMonth = {15, -1}}, {}, "Every month on the 15th and last day"},
        {{.frequency = Monthly, .daysOfTheWeek = {{3, 2}}}, {}, "Every month on the second Tuesday"},
        {{.frequency = Monthly, .daysOfTheWeek = {{2}, {3}, {4}, {5}, {6}}, .setPositions = {-1}}, {},
            "Every month on the last weekday"},
        {{.frequency = Monthly, .daysOfTheWeek = {{6, -2}}}, {}, "Every month on the second to last Friday"},
        {{.frequency = Yearly}, {}, "Every year in June on the 10th"},
        {{.frequency = Yearly, .interval = 2, .daysOfTheWeek = {{2, 1}}, .monthsOfTheYear = {3, 9}}, {},
            "Every 2 years in March and September on the first Monday"},
        {{.frequency = Yearly, .weeksOfTheYear = {20}}, {}, "Every year in weeks 20 of the year"},
        {{.frequency = Weekly}, PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(5),
            "Every week on Wednesday, 5 times"},
        {{.frequency = Weekly}, PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(1), "Every week on Wednesday, once"},
        {{.frequency = Daily}, PnRecurrenceEnd::recurrenceEndWithEndDate(dateAt("2026-12-31")),
            "Every day until Dec 31, 2026"},
    };
    for (const auto& [pattern, end, english] : cases)
        EXPECT_EQ(rule(pattern, end)->humanReadableDescriptionWithStartDate(start), english);

    // The locale is shared by the whole process, so this comes after the English cases. Only the
    // month and weekday names are checked, which leaves the German wording free.
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("de_DE"));
    EXPECT_THAT(rule({.frequency = Yearly, .daysOfTheWeek = {{2, 1}}, .monthsOfTheYear = {3}})
                    ->humanReadableDescriptionWithStartDate(start),
        testing::AllOf(testing::HasSubstr("März"), testing::HasSubstr("Montag")));
}

TEST_F(RecurrenceAdditions, ADetachedOccurrenceIsSignificantOnlyWhenItShowsSomethingElse)
{
    const auto series = newEvent("Walk", "2026-06-10 07:00");
    series->setSingleRecurrenceRule(rule({.frequency = Daily}));
    stored(series);
    const auto occurrence = events("2026-06-12", "2026-06-13").front();
    EXPECT_FALSE(occurrence->isSignificantlyDetachedIgnoringParticipation());

    occurrence->setStartDate(dateAt("2026-06-12 08:00"));
    occurrence->setEndDate(dateAt("2026-06-12 09:00"));
    ASSERT_TRUE(store->saveObject(occurrence, PnSpan::ThisEvent, &error));
    // Fetched again so that the checks look at what the store now holds and not at the edited
    // object.
    const auto moved = events("2026-06-12", "2026-06-13").front();
    EXPECT_TRUE(moved->isDetached());
    EXPECT_TRUE(moved->isSignificantlyDetachedIgnoringParticipation());

    const auto reminded = events("2026-06-14", "2026-06-15").front();
    // An alarm is enough to detach the occurrence, but its title and time still match the series,
    // so the difference is not significant.
    reminded->addAlarm(PnAlarm::alarmWithRelativeOffset(-600));
    ASSERT_TRUE(store->saveObject(reminded, PnSpan::ThisEvent, &error));
    const auto withAlarm = events("2026-06-14", "2026-06-15").front();
    EXPECT_TRUE(withAlarm->isDetached());
    EXPECT_FALSE(withAlarm->isSignificantlyDetachedIgnoringParticipation());
}

}
}
