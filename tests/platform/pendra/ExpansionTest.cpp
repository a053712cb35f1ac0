/*
 * Checks the store's expansion of recurrence rules against python-dateutil. A script prints random
 * rules with their expected starts, one case to a line; parsed() turns each line into a
 * ReferenceCase, startsOf() saves a matching series and fetches its occurrences, and the test
 * compares both lists. Each case changes the default time zone of the process and removes its
 * series again, so cases run one after another on a single store.
 */
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnRecurrenceRule.h"
#include "support/TestDates.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>

namespace dayloom {
namespace {

constexpr UxTimeInterval hour = 3600;

/// A rule as the reference script prints it, with the starts that the reference gives it in its window.
struct ReferenceCase {
    // Kept whole so that a failure can print the rule as the script wrote it.
    std::string line;
    UxTimeZone zone = UxTimeZone::utc();
    double start = 0;
    // The script gives the timing as a number that is cast to this type, so the order of the names
    // is part of the format: 0, 1 and 2.
    enum class Timing { InTheZone, AllDay, Floating } timing = Timing::InTheZone;
    PnRecurrencePattern pattern;
    std::optional<PnRecurrenceEnd> end;
    double windowEnd = 0;
    std::vector<double> starts;
};

// A lone "-" stands for an empty list. The whole text is compared, so "-1,3" still gives -1 and 3.
std::vector<int> numbers(const std::string& text)
{
    std::vector<int> list;
    std::istringstream items(text);
    for (std::string item; text != "-" && std::getline(items, item, ',');)
        list.push_back(std::stoi(item));
    return list;
}

ReferenceCase parsed(const std::string& line)
{
    ReferenceCase reference{line};
    std::istringstream fields(line);
    std::string zone, weekdays, monthDays, months, weeks, yearDays, positions, until, colon;
    int timing = 0, frequency = 0, count = 0;
    // The fields are read strictly in the order in which the script prints them. The colon is read
    // into a variable of its own, so that just the starts remain in the stream.
    fields >> zone >> reference.start >> timing >> frequency >> reference.pattern.interval
        >> reference.pattern.firstDayOfTheWeek >> weekdays >> monthDays >> months >> weeks >> yearDays >> positions
        >> count >> until >> reference.windowEnd >> colon;
    reference.zone = zoneNamed(zone);
    reference.timing = static_cast<ReferenceCase::Timing>(timing);
    reference.pattern.frequency = static_cast<PnRecurrenceFrequency>(frequency);
    std::istringstream days(weekdays);
    for (std::string day; weekdays != "-" && std::getline(days, day, ',');)
        reference.pattern.daysOfTheWeek.push_back({std::stoi(day), std::stoi(day.substr(day.find(':') + 1))});
    // A weekday such as "2:-1" is split above into 2 and -1: stoi stops at the colon, and the
    // second number is read from behind it.
    reference.pattern.daysOfTheMonth = numbers(monthDays);
    reference.pattern.monthsOfTheYear = numbers(months);
    reference.pattern.weeksOfTheYear = numbers(weeks);
    reference.pattern.daysOfTheYear = numbers(yearDays);
    reference.pattern.setPositions = numbers(positions);
    // A count of 0 means that there is none. A count takes precedence over an end date, and with
    // neither the rule has no end.
    if (count)
        reference.end = PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(count);
    else if (until != "-")
        reference.end = PnRecurrenceEnd::recurrenceEndWithEndDate(UxDate::withTimeIntervalSince1970(std::stod(until)));
    // Whatever follows the colon is a start; the loop stops when the line is used up, so a case
    // may have none.
    for (double start = 0; fields >> start;)
        reference.starts.push_back(start);
    return reference;
}

/// What the script beside this file prints: python-dateutil's expansion of random rules.
std::vector<ReferenceCase> referenceCases(int seed, int count)
{
    const auto command = "python3 " DAYLOOM_TESTS_DIR "/platform/pendra/expansion_reference.py " + std::to_string(seed)
        + ' ' + std::to_string(count);
    std::vector<ReferenceCase> cases;
    // The pointer closes the pipe on every way out. If the command could not be started it is
    // null, pclose is not called and the result is empty, which the test catches by its count.
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    // A line must fit in here with its end, since fgets would hand over a longer one in pieces and
    // each would be parsed as a case.
    char buffer[1 << 16];
    while (output && fgets(buffer, sizeof buffer, output.get()))
        cases.push_back(parsed(buffer));
    return cases;
}

class Expansion : public testing::Test {
protected:
    /// The starts of the series' occurrences from its start until the end of the window.
    std::vector<double> startsOf(const ReferenceCase& reference)
    {
        // A floating event has no zone of its own, so its starts can match only if the default
        // zone is that of the reference.
        UxTimeZone::setDefaultTimeZone(reference.zone);
        const auto start = UxDate::withTimeIntervalSince1970(reference.start);
        const auto event = PnEvent::eventWithEventStore(store);
        event->setCalendar(calendar);
        event->setTitle("A");
        if (reference.timing == ReferenceCase::Timing::Floating)
            event->setTimeZone(std::nullopt);
        else
            event->setTimeZone(reference.zone);
        event->setStartDate(start);
        event->setEndDate(start + hour);
        event->setAllDay(reference.timing == ReferenceCase::Timing::AllDay);
        event->setSingleRecurrenceRule(make<PnRecurrenceRule>(reference.pattern, reference.end));
        EXPECT_TRUE(store->saveObject(event));

        std::vector<double> starts;
        // The window opens at the start of the series itself, so the first occurrence belongs to
        // the result.
        for (const auto& occurrence :
            store->eventsMatchingPredicate({start, UxDate::withTimeIntervalSince1970(reference.windowEnd)}))
            starts.push_back(occurrence->startDate()->timeIntervalSince1970());
        // The series goes before the next case, whose window could otherwise include its
        // occurrences. Starting from the first event, the future ones are the whole series.
        store->removeObject(event, PnSpan::FutureEvents);
        return starts;
    }

    // The store must stay above the calendar, because members are initialised in order of
    // declaration and the calendar comes from the store.
    const Ref<PnEventStore> store = PnEventStore::inMemory();
    const Ref<PnCalendar> calendar = store->acquireDefaultCalendarForNewEvents();
};

TEST_F(Expansion, AgreesWithTheReferenceOnRandomRules)
{
#ifdef __SANITIZE_ADDRESS__
    // Under the sanitizer, which looks for faults of memory, a few hundred rules reach all the code.
    constexpr int ruleCount = 400;
#else
    constexpr int ruleCount = 3000;
#endif
    const auto cases = referenceCases(1, ruleCount);
    // Stops here if the script gave too few cases; otherwise an empty list would pass without
    // comparing anything.
    ASSERT_EQ(cases.size(), std::size_t(ruleCount)) << "python3 with python3-dateutil is needed";
    int disagreements = 0;
    for (const auto& reference : cases) {
        const auto starts = startsOf(reference);
        // The lists must agree exactly in number, order and value. Every disagreement is counted,
        // but only the first ten are described.
        if (starts != reference.starts && ++disagreements <= 10) {
            // The search stops at the end of the shorter list. If five starts agree and the
            // reference has a sixth, the message says "nothing" for ours and shows the sixth.
            const auto mismatch = std::ranges::mismatch(starts, reference.starts);
            const auto text = [&](auto at, auto end) {
                return at == end ? "nothing" : clockText(UxDate::withTimeIntervalSince1970(*at), reference.zone);
            };
            // The line is cut before the colon, so the message shows the rule without its long
            // list of starts.
            ADD_FAILURE() << reference.line.substr(0, reference.line.find(" :"))
                          << "\nfirst difference: " << text(mismatch.in1, starts.end()) << " where the reference has "
                          << text(mismatch.in2, reference.starts.end());
        }
    }
    EXPECT_EQ(disagreements, 0);
}

}
}
