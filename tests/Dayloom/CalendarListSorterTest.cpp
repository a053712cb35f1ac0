/*
 * Tests the order in which accounts and calendars are listed. The sorted lists are compared as one
 * string of titles, which shows the whole order in a single expectation, and the comparators are
 * also called directly for their signs: -1 for before and 1 for after. The accounts and calendars
 * come from the store fixture, with titles and display orders chosen so that each rule has to
 * overrule a later one.
 */
#include "Dayloom/PnUICalendarListSorter.h"
#include "basework/UxString.h"
#include "pendra/PnCalendarPreferences.h"
#include "support/StoreFixture.h"
#include "support/Surroundings.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

class CalendarListSorter : public testing::Test, public StoreFixture {
protected:
    template<class T>
    static std::string titles(const std::vector<Ref<T>>& objects)
    {
        std::vector<std::string> result;
        // Wrapping the title in std::optional accepts both a plain string and an optional one, as
        // an optional is not wrapped twice. A missing title throws and fails the test.
        for (const auto& object : objects)
            result.push_back(std::optional(object->title()).value());
        return joined(result, " ");
    }
};

TEST_F(CalendarListSorter, AccountsGoByKindThenByTheUsersOrderThenByTitle)
{
    const auto nested = storedSource("Nested", PnSourceType::VozDAV);
    nested->setNestedLocalSource(true);
    stored(nested);
    storedSource("alpha", PnSourceType::VozDAV);
    const auto placed = storedSource("Placed", PnSourceType::Exchange);
    const auto local = storedSource("Local", PnSourceType::Local);
    // The order set here names "Nested" first and "Local" last, yet the result has them the other
    // way round: kind outranks it.
    PnCalendarPreferences::calendarPreferences(store)->setAccountDisplayOrder(
        {nested->sourceIdentifier(), placed->sourceIdentifier(), local->sourceIdentifier()});

    EXPECT_EQ(
        titles(sortedSourcesEnabledForEntityType(*store, PnEntityType::Event)), "Local Placed Cloud alpha Nested");
    EXPECT_EQ(PnUICalendarListSorter::pnSourceComparator(*nested, *local), 1);
    EXPECT_EQ(PnUICalendarListSorter::pnSourceComparator(*local, *local), 0);
}

TEST_F(CalendarListSorter, CalendarsGoByAccountThenByDisplayOrderThenByTitle)
{
    const auto add = [&](const char* title, int order, const Ref<PnSource>& source) {
        const auto added = storedCalendar(title, source);
        added->setDisplayOrder(order);
        return stored(added);
    };
    // "Birds" shares the display order of "Work", so the title decides. "Zoo" leads its account
    // with -1, while "Home" comes before them despite its 99, because its account does.
    add("Birds", calendar->displayOrder(), account);
    add("Zoo", -1, account);
    add("Home", 99, storedSource("Local", PnSourceType::Local));

    EXPECT_EQ(titles(sortedCalendarsForEntityType(*store, PnEntityType::Event)), "Home Zoo Birds Work");
    EXPECT_EQ(
        titles(sortedCalendarsForEntityType(*account, PnEntityType::Event, [&](auto& c) { return c != calendar; })),
        "Zoo Birds");
}

TEST_F(CalendarListSorter, AnOrdinaryCalendarAmongTheOthersComesFirstAndIsLogged)
{
    const auto birthdays = storedCalendar("Birthdays", storedSource("Other", PnSourceType::Birthdays));
    const auto holidays = storedCalendar("Holidays");
    holidays->setPurpose(PnCalendarPurpose::Holidays);
    list->setPurpose(PnCalendarPurpose::SuggestedEvents);

    // Capturing starts after the calendars are set up, so the single entry counted below stems
    // from the comparisons.
    const CapturedLog log;
    const auto compare = PnUICalendarListSorter::pnOtherCalendarComparator;
    EXPECT_EQ(compare(*birthdays, *holidays), -1);
    EXPECT_EQ(compare(*list, *holidays), 1);
    EXPECT_EQ(compare(*holidays, *holidays), 1);
    EXPECT_EQ(compare(*calendar, *birthdays), -1);
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_TRUE(log.contains(calendar->uniqueIdentifier()));
}

}
}
