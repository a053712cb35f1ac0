/*
 * Checks repeating events as the store hands them out: which days a rule yields, how clock changes
 * and zones act on them, and what happens when one occurrence or the rest of a series is edited,
 * moved or deleted. Most tests save a series, alter it with change(), which edits an occurrence
 * and commits, and compare the list that june() gives. The editor's span is its answer to how far
 * a change reaches, and its log shows whether it was asked. Occurrences are fetched anew by day,
 * since an edit may split the series into pieces.
 */
#include "StoreTest.h"
#include "pendra/PnRecurrenceRule.h"

#include <set>

namespace dayloom {
namespace {

using enum PnRecurrenceFrequency;
using End = PnRecurrenceEnd;
using testing::IsEmpty;

constexpr UxTimeInterval hour = 3600;
// A fixed number of seconds, which equals a calendar day only where the clocks do not change.
constexpr UxTimeInterval day = 24 * hour;

class Series : public StoreTest {
protected:
    Ref<PnEvent> storedSeries(
        std::string_view start, const PnRecurrencePattern& pattern, std::optional<End> end = std::nullopt)
    {
        const auto event = newEvent("A", start);
        event->setSingleRecurrenceRule(make<PnRecurrenceRule>(pattern, end));
        return stored(event);
    }

    /// Mondays from 1 June, at 9.
    Ref<PnEvent> storedWeekly(std::optional<End> end = std::nullopt)
    {
        return storedSeries("2026-06-01 09:00", {Weekly}, end);
    }

    Ref<PnEvent> on(int dayOfJune)
    {
        // Counts from 1 June, so day 8 is seven days on. The range covers that one day, and at(0)
        // throws if nothing lies in it; with several events the first is taken.
        const auto midnight = dateAt("2026-06-01") + (dayOfJune - 1) * day;
        return store->eventsMatchingPredicate({midnight, midnight + day}).at(0);
    }

    /// June's events as "day/hour title", after checking that each is found again by an identifier of its own.
    std::string june()
    {
        std::string text;
        std::set<std::string> identifiers;
        for (const auto& event : events()) {
            const auto again = store->eventWithIdentifier(event->occurrenceIdentifier());
            // The identifier has to lead back to the same occurrence, not merely to the same
            // series, so start and title are compared too.
            EXPECT_TRUE(again && again->startDate() == event->startDate() && again->title() == event->title());
            EXPECT_TRUE(identifiers.insert(event->occurrenceIdentifier()).second);
            const auto start = clockText(*event->startDate());
            // From "2026-06-08 09:00" this cuts "08" at position 8 and "09" at position 11, giving
            // "08/09 A". Minutes do not show.
            text += (text.empty() ? "" : ", ") + start.substr(8, 2) + '/' + start.substr(11, 2) + ' ' + *event->title();
        }
        return text;
    }

    /// Commits the change, which must leave the occurrence its identifier.
    void change(int dayOfJune, PnSpan span, const std::function<void(PnEvent&)>& change)
    {
        const auto event = edit(on(dayOfJune));
        // Taken before the edit, since the commit may detach the occurrence or begin a new series
        // with it. Links made earlier must still work afterwards.
        const auto identifier = event->occurrenceIdentifier();
        editor->span = span;
        change(*event);
        EXPECT_TRUE(commit());
        EXPECT_EQ(editor->shown, event);
        EXPECT_EQ(event->occurrenceIdentifier(), identifier);
        EXPECT_FALSE(event->isDifferentFromCommitted());
    }

    static std::function<void(PnEvent&)> retitle(const char* title)
    {
        return [=](PnEvent& event) { event.setTitle(title); };
    }

    // Shifts both ends, so the length of the event stays the same.
    static std::function<void(PnEvent&)> moveBy(UxTimeInterval seconds)
    {
        return [=](PnEvent& event) {
            event.setStartDate(*event.startDate() + seconds);
            event.setEndDate(*event.endDate() + seconds);
        };
    }

    static std::function<void(PnEvent&)> repeat(const Ref<PnRecurrenceRule>& rule)
    {
        return [=](PnEvent& event) { event.setSingleRecurrenceRule(rule); };
    }

    static constexpr auto only = PnSpan::ThisEvent;
    static constexpr auto future = PnSpan::FutureEvents;
};

TEST_F(Series, RulesPickTheRightDays)
{
    const std::vector<PnRecurrenceDayOfWeek> workdays = {{2}, {3}, {4}, {5}, {6}};
    // The start counts as the first occurrence even if it does not fit the rule. The first weekday
    // decides which weeks a fortnightly rule skips: from Tuesday 2 June, Sunday the 7th belongs to
    // the same week if weeks begin on Monday, but to the skipped one if they begin on Sunday, and
    // then the 14th follows. Dates that do not exist are passed over, so 29 February goes from
    // 2096 to 2104, as 2100 is no leap year.
    const struct {
        PnRecurrencePattern pattern;
        const char *start, *following;
    } cases[] = {
        {{Daily, 3}, "2024-02-26", "2024-02-29 2024-03-03 2024-03-06"},
        {{.frequency = Weekly, .interval = 2, .daysOfTheWeek = {{3}, {1}}, .firstDayOfTheWeek = 2}, "2026-06-02",
            "2026-06-07 2026-06-16 2026-06-21"},
        {{.frequency = Weekly, .interval = 2, .daysOfTheWeek = {{3}, {1}}, .firstDayOfTheWeek = 1}, "2026-06-02",
            "2026-06-14 2026-06-16 2026-06-28"},
        {{.frequency = Weekly, .interval = 2, .daysOfTheWeek = {{6}, {7}}, .firstDayOfTheWeek = 7}, "2026-06-05",
            "2026-06-13 2026-06-19 2026-06-27"},
        {{.frequency = Weekly, .daysOfTheWeek = workdays, .setPositions = {2, -1}}, "2026-06-02",
            "2026-06-05 2026-06-09 2026-06-12"},
        {{.frequency = Weekly, .daysOfTheWeek = {{6}}}, "2026-06-02", "2026-06-05 2026-06-12 2026-06-19"},
        // Set positions count the whole week of the start, also the days before it.
        {{.frequency = Weekly, .daysOfTheWeek = {{6}, {2}, {3}}, .setPositions = {3}, .firstDayOfTheWeek = 6},
            "2027-10-09", "2027-10-12 2027-10-19 2027-10-26"},
        {{Weekly, 2}, "1969-12-17", "1969-12-31 1970-01-14 1970-01-28"},
        {{Monthly}, "2026-01-31", "2026-03-31 2026-05-31 2026-07-31"},
        {{.frequency = Monthly, .daysOfTheMonth = {-1}}, "2024-01-31", "2024-02-29 2024-03-31 2024-04-30"},
        {{Monthly, 1, {{6, -1}}}, "2026-05-29", "2026-06-26 2026-07-31 2026-08-28"},
        {{Monthly, 1, {{2, 5}}}, "2026-03-30", "2026-06-29 2026-08-31 2026-11-30"},
        {{.frequency = Monthly, .daysOfTheWeek = workdays, .setPositions = {-1}}, "2026-04-30",
            "2026-05-29 2026-06-30 2026-07-31"},
        {{Yearly}, "2092-02-29", "2096-02-29 2104-02-29 2108-02-29"},
        {{.frequency = Yearly, .daysOfTheWeek = {{5, 4}}, .monthsOfTheYear = {11}}, "2026-11-26",
            "2027-11-25 2028-11-23 2029-11-22"},
        {{Yearly, 1, {{2, 20}}}, "2026-05-18", "2027-05-17 2028-05-15 2029-05-14"},
        {{.frequency = Yearly, .daysOfTheWeek = {{2}}, .weeksOfTheYear = {1}}, "2024-01-01",
            "2024-12-30 2025-12-29 2027-01-04"},
        // The first days of January may lie in the last week of the year before.
        {{.frequency = Yearly, .weeksOfTheYear = {52}, .setPositions = {1}, .firstDayOfTheWeek = 7}, "2025-12-08",
            "2025-12-27 2026-01-01 2027-01-01"},
        {{.frequency = Yearly, .daysOfTheYear = {-306}}, "2023-03-01", "2024-03-01 2025-03-01 2026-03-01"},
    };
    for (const auto& expected : cases) {
        // Four occurrences are the start and the three listed. The fetch below covers three
        // centuries, so a surplus one would show up.
        const auto first = storedSeries(expected.start, expected.pattern, End::recurrenceEndWithOccurrenceCount(4));
        std::string found;
        for (const auto& event : events("1900-01-01", "2200-01-01"))
            found += clockText(*event->startDate()).substr(0, 10) + ' ';
        EXPECT_EQ(found, std::string(expected.start) + ' ' + expected.following + ' ');
        // Clears the whole series away, because the next row fetches the same range.
        store->removeObject(first, future);
    }
}

TEST_F(Series, OccurrencesKeepTheirTimeInTheSeriesZone)
{
    const auto berlin = zoneNamed("Europe/Berlin");
    UxTimeZone::setDefaultTimeZone(berlin);
    storedSeries("2026-03-28 02:30", {Daily});
    // The series was saved with Berlin as the default zone and must stay on Berlin's clocks after
    // the switch.
    UxTimeZone::setDefaultTimeZone(zoneNamed("America/New_York"));
    const auto starts = [&] {
        std::string text;
        for (const auto& event :
            store->eventsMatchingPredicate({dateAt("2026-03-28", berlin), dateAt("2026-03-31", berlin)}))
            text += clockText(*event->startDate(), berlin).substr(8) + ", ";
        return text;
    };
    // On 29 March 2026 the clocks in Berlin jump from 02:00 to 03:00. The skipped 02:30 becomes
    // 03:30 for that day only.
    EXPECT_EQ(starts(), "28 02:30, 29 03:30, 30 02:30, ");

    // A new series that begins in the skipped hour goes back to the old time.
    const auto skipped = events("2026-03-28 12:00", "2026-03-29").at(0);
    skipped->setTitle("B");
    ASSERT_TRUE(store->saveObject(skipped, future));
    EXPECT_EQ(starts(), "28 02:30, 29 03:30, 30 02:30, ");

    // A time that the clocks pass twice means the first time.
    UxTimeZone::setDefaultTimeZone(berlin);
    const auto autumn = newEvent("C", "2026-10-24 02:30");
    autumn->setSingleRecurrenceRule(make<PnRecurrenceRule>(Daily, 1));
    stored(autumn);
    std::string utc;
    for (const auto& event : events("2026-10-24", "2026-10-27")) {
        // The daily series from March has no end and also occurs in October, so the title picks
        // out the new one.
        if (event->title() == "C")
            utc += clockText(*event->startDate(), UxTimeZone::utc()).substr(8) + ", ";
    }
    // On 25 October 02:30 comes twice in Berlin. The first is still summer time, two hours ahead,
    // hence 00:30 UTC; a day later the offset is one hour.
    EXPECT_EQ(utc, "24 00:30, 25 00:30, 26 01:30, ");
}

TEST_F(Series, AnAllDaySeriesEndsOnTheSameDayInEveryZone)
{
    UxTimeZone::setDefaultTimeZone(zoneNamed("Asia/Tokyo"));
    const auto event = newEvent("A", "2026-06-01");
    event->setAllDay(true);
    event->setSingleRecurrenceRule(
        make<PnRecurrenceRule>(Daily, 1, End::recurrenceEndWithEndDate(dateAt("2026-06-03"))));
    stored(event);
    // Splits the series, so that the end date is checked on the new piece as well.
    change(2, future, retitle("B"));
    for (const char* zone : {"Pacific/Pago_Pago", "Pacific/Kiritimati"}) {
        UxTimeZone::setDefaultTimeZone(zoneNamed(zone));
        EXPECT_EQ(june(), "01/00 A, 02/00 B, 03/00 B");
        EXPECT_THAT(events("2026-06-04", "2026-06-05"), IsEmpty());
    }
}

TEST_F(Series, BarrenAndEndlessRulesDoNotHangAFetch)
{
    // There is no 30 February, so the start remains the only occurrence although the count of five
    // is not used up. The search for a second must stop without one.
    storedSeries("2026-06-01", {.frequency = Yearly, .daysOfTheMonth = {30}, .monthsOfTheYear = {2}},
        End::recurrenceEndWithOccurrenceCount(5));
    storedSeries("2026-06-01", {Monthly, std::numeric_limits<int>::max()});
    // The bounds lie far beyond any calendar date, so they have to be limited before days are
    // counted from them.
    const PnEventPredicate always{UxDate() - 1e300, UxDate() + 1e300};
    EXPECT_EQ(store->eventsMatchingPredicate(always).size(), 2u);

    storedSeries("2026-06-01", {Daily}, End::recurrenceEndWithOccurrenceCount(std::numeric_limits<int>::max()));
    // The daily series could run for billions of days and is cut off at the limit for one series.
    // The other two add one event each.
    EXPECT_EQ(store->eventsMatchingPredicate(always).size(), 2u + PnEventStore::maximumOccurrencesPerSeries);
}

TEST_F(Series, SingleOccurrencesAreDetachedAndDeleted)
{
    const auto first = storedWeekly();
    // Monday the 8th moves to Wednesday the 17th, so the list below has no entry for the 8th any
    // more.
    change(8, only, moveBy(9 * day));
    EXPECT_EQ(editor->log, "span? ");
    change(1, only, retitle("B"));
    store->removeObject(on(22));
    EXPECT_EQ(june(), "01/09 B, 15/09 A, 17/09 A, 29/09 A");
    EXPECT_TRUE(on(17)->isDetached() && on(17)->hasRecurrenceRules() && !on(15)->isDetached());
    EXPECT_EQ(on(17)->eventIdentifier(), first->eventIdentifier());
    EXPECT_EQ(on(17)->masterEvent()->title(), "A");
    // The retitled 1st and the moved 17th count as detached. The deleted 22nd does not.
    EXPECT_EQ(on(15)->detachedEvents().size(), 2u);

    // Deleting a moved occurrence must not bring back the one on its original date, the 8th.
    store->removeObject(on(17));
    EXPECT_EQ(june(), "01/09 B, 15/09 A, 29/09 A");
    store->removeObject(on(15), future);
    EXPECT_EQ(june(), "01/09 B");
    // This removes the last occurrence. The series itself was still titled "A", so the search
    // would find it if anything of it were left.
    store->removeObject(on(1));
    EXPECT_THAT(store->eventsWithTitleContaining("A", 1), IsEmpty());
}

TEST_F(Series, EditingTheFutureSplitsAndKeepsTheExceptions)
{
    storedWeekly(End::recurrenceEndWithOccurrenceCount(5));
    change(15, only, retitle("Own"));
    change(22, only, moveBy(5 * hour));
    // Held from before the split, to check below that it still leads to the right occurrence in
    // the new piece.
    const auto last = on(29);
    change(8, future, retitle("B"));
    // Exceptions take over only what they had not changed themselves: the 15th keeps its title,
    // the 22nd keeps 14:00 but becomes "B".
    EXPECT_EQ(june(), "01/09 A, 08/09 B, 15/09 Own, 22/14 B, 29/09 B");
    EXPECT_EQ(committed(last)->title(), "B");
    // The new piece goes on with what is left of the five. Had the count begun afresh on the 8th,
    // there would be one more on 6 July.
    EXPECT_THAT(events("2026-07-01", "2027-01-01"), IsEmpty());

    store->removeObject(on(29));
    // The unmoved exception shifts along from the 15th at 9 to the 16th at 10, while the 22nd
    // keeps its own time. The deleted 29th must not come back as the 30th.
    change(8, future, moveBy(day + hour));
    EXPECT_EQ(june(), "01/09 A, 09/10 B, 16/10 Own, 22/14 B");
}

TEST_F(Series, AFutureEditOfADetachedOccurrenceHandsOnOnlyThatEdit)
{
    storedWeekly();
    change(15, only, moveBy(5 * hour));
    // The 15th had already been moved to 14:00 by itself. Only the new title passes to the later
    // ones, which stay at 9.
    change(15, future, retitle("B"));
    EXPECT_EQ(june(), "01/09 A, 08/09 A, 15/14 B, 22/09 B, 29/09 B");
}

TEST_F(Series, ExceptionsStayOnTheirDatesWhenTheRuleNamesItsDays)
{
    storedSeries("2026-06-01 09:00", {Weekly, 1, {{2}, {4}}}, End::recurrenceEndWithEndDate(dateAt("2026-06-16")));
    change(3, only, retitle("Own"));
    change(10, only, retitle("Too"));
    store->removeObject(on(8));
    // The start moves from Monday to Wednesday, but the rule names Monday and Wednesday itself, so
    // the exceptions do not shift by two days. The 10th takes the new hour, the deleted 8th stays
    // away, and "Own" remains on the 3rd beside the new first occurrence.
    change(1, future, moveBy(2 * day + hour));
    EXPECT_EQ(june(), "03/09 Own, 03/10 A, 10/10 Too, 15/10 A");
}

TEST_F(Series, RuleChangesAskNothingAndLoseNoDetachedOccurrence)
{
    storedEvent("A", "2026-06-01 09:00");
    change(1, only, repeat(make<PnRecurrenceRule>(Weekly, 1)));
    change(22, only, retitle("Own"));
    // A new rule applies from the 15th onward without a question, although the span says one
    // event. The 22nd does not fit a fortnightly rhythm, yet it was edited by hand and must
    // survive.
    change(15, only, repeat(make<PnRecurrenceRule>(Weekly, 2)));
    EXPECT_EQ(editor->log, "");
    EXPECT_EQ(june(), "01/09 A, 08/09 A, 15/09 A, 22/09 Own, 29/09 A");

    change(15, only, repeat(nullptr));
    EXPECT_EQ(june(), "01/09 A, 08/09 A, 15/09 A, 22/09 Own");
    // With its series gone, the edited occurrence lives on as an ordinary single event.
    EXPECT_FALSE(on(22)->isDetached() || on(22)->hasRecurrenceRules());

    // The first piece grows past the later ones, which must not be mistaken for its occurrences.
    change(8, only, [](PnEvent& event) {
        event.singleRecurrenceRule()->setRecurrenceEnd(End::recurrenceEndWithOccurrenceCount(4));
    });
    EXPECT_EQ(editor->log, "");
    // Four occurrences counted from the start are the 1st, 8th, 15th and 22nd. The separate events
    // on the 15th and 22nd stay beside them, which makes six.
    EXPECT_EQ(events().size(), 6u);
    EXPECT_THAT(june(), testing::HasSubstr("22/09 Own"));
}

TEST_F(Series, AFutureEditFromADayOffTheRuleKeepsTheRhythm)
{
    storedWeekly();
    change(8, only, moveBy(hour));
    change(15, only, moveBy(hour));
    change(1, future, repeat(make<PnRecurrenceRule>(Weekly, 2)));
    // The 8th is off the fortnightly rule and exists only because it was detached. The split must
    // not take it as a new beginning: the rule still gives the 15th and 29th, not the 22nd.
    change(8, future, retitle("B"));
    EXPECT_EQ(june(), "01/09 A, 08/10 B, 15/10 B, 29/09 B");
}

TEST_F(Series, AnotherCalendarTakesTheWholeSeries)
{
    const auto home = storedCalendar("Home");
    storedWeekly();
    change(8, only, retitle("Own"));
    // A series cannot be spread over two calendars, so all five occurrences move, the detached one
    // included, and the span is not asked for.
    change(15, only, [&](PnEvent& event) { event.setCalendar(home); });
    EXPECT_EQ(editor->log, "");
    EXPECT_EQ(
        store->eventsMatchingPredicate({dateAt("2026-06-01"), dateAt("2026-07-01"), {{home->calendarIdentifier()}}})
            .size(),
        5u);
}

TEST_F(Series, CancellingTheQuestionKeepsTheEditAndTakesBackTheMark)
{
    storedWeekly();
    const auto event = edit(on(8));
    // No value stands for cancelling the question, which makes the commit return false.
    editor->span = std::nullopt;
    event->setTitle("B");
    EXPECT_FALSE(commit());
    // Marks the event as deleted. When closing is cancelled too, the mark has to go while the new
    // title stays, and no error is reported, because cancelling is not a failure.
    context->deleteAllObjects();
    EXPECT_FALSE(store->closeEditingContextAndCommitChanges(context, &error));
    EXPECT_EQ(failure(), std::nullopt);
    EXPECT_TRUE(context->isOpen() && !event->isDeleted() && event->title() == "B");
    EXPECT_EQ(committed(event)->title(), "A");

    // Without a delegate there is nobody to ask, and the change then applies to this one
    // occurrence.
    context->setDecisionDelegate({});
    EXPECT_TRUE(commit());
    EXPECT_EQ(june(), "01/09 A, 08/09 B, 15/09 A, 22/09 A, 29/09 A");
}

TEST_F(Series, AnOpenOccurrenceFollowsASplitMadeElsewhere)
{
    storedWeekly();
    const auto event = edit(on(22));
    event->setNotes("Mine");
    store->saveDraftOfEvent(event);
    // This copy belongs to another store, so its changes reach the open event and the draft only
    // from outside.
    const auto theirs = committed(on(8));
    moveBy(hour)(*theirs);
    theirs->eventStore()->saveObject(theirs, future);
    // Word of the other store's change arrives through the run loop, so the pending work has to
    // run before the checks.
    UxRunLoop::runPending();
    // The 22nd now belongs to the piece split off on the 8th. The open event and the draft take
    // the new hour from there and keep their own notes.
    for (const auto& followed : {event, store->draftEvents().at(0)}) {
        EXPECT_EQ(followed->startDate(), dateAt("2026-06-22 10:00"));
        EXPECT_EQ(followed->notes(), "Mine");
    }

    // Deletes the piece that the open occurrence belongs to, so the context must let go of its
    // object and the draft must disappear.
    theirs->eventStore()->removeObject(theirs, future);
    UxRunLoop::runPending();
    EXPECT_EQ(context->object(), nullptr);
    EXPECT_THAT(store->draftEvents(), IsEmpty());
}

}
}
