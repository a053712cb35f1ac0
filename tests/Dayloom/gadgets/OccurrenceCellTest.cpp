/*
 * Builds table cells for events and checks the text they show for invitees, place, title, days and
 * times. The cells are made directly from events, without a table or a window. Where the wording
 * depends on date formats or zone names, the expected text comes from another cell or from the
 * zone itself, so no format is written out here.
 */
#include "Dayloom/gadgets/DlmOccurrenceTableCellView.h"
#include "basework/dates/UxTimeZone.h"
#include "paneforge/text/UxTextField.h"
#include "pendra/PnStructuredLocation.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The name must be one the system knows, because the result is dereferenced unchecked.
UxTimeZone zone(std::string_view name)
{
    return *UxTimeZone::withName(name);
}

struct OccurrenceCell : testing::Test, StoreFixture {
    static std::vector<std::string> linesOf(const Ref<DlmOccurrenceTableCellView>& cell)
    {
        std::vector<std::string> lines;
        for (const auto& field : cell->detailsFields())
            lines.push_back(field->stringValue());
        return lines;
    }

    // The end is the midnight after the last day, so 2026-06-10 to 2026-06-13 covers three days,
    // the 10th to the 12th.
    Ref<PnEvent> allDay(std::string_view start, std::string_view end) const
    {
        const auto event = newEvent("Fair", start, end);
        event->setAllDay(true);
        return event;
    }
};

// The user, Me, is left out of the count: Sam, Ben and Me make 2 invitees. A single other person
// is named instead of counted. Date and time are hidden so that the invitee line is the only one
// left to compare.
TEST_F(OccurrenceCell, InviteesAreNamedWhenThereIsOneOtherAndCountedOtherwise)
{
    const struct {
        std::vector<std::string> people;
        std::string line;
    } cases[] = {
        {{"Sam", "Me"}, "Invitees: Sam"},
        {{"Me"}, "0 Invitees"},
        {{"Sam", "Ben", "Me"}, "2 Invitees"},
    };
    for (const auto& [people, line] : cases) {
        SCOPED_TRACE(line);
        const auto event = newEvent("Planning");
        for (const auto& name : people)
            event->addAttendee(person(name));
        const auto cell =
            make<DlmOccurrenceTableCellView>(event, DlmOccurrenceHiddenFields{.date = true, .time = true});
        EXPECT_THAT(linesOf(cell), ElementsAre(line));
    }
}

// A line break of either kind becomes one comma and a space; "\r\n" must not yield two.
TEST_F(OccurrenceCell, ALocationOfSeveralLinesShowsOnOneAndTentativeTitlesSayMaybe)
{
    const auto event = newEvent("Planning");
    event->setStructuredLocation(PnStructuredLocation::locationWithTitle("Hall A\nFloor 2\r\nDoor 3"));
    const auto cell = make<DlmOccurrenceTableCellView>(
        event, DlmOccurrenceHiddenFields{.date = true, .time = true}, DlmOccurrenceType::Tentative);
    EXPECT_THAT(linesOf(cell), ElementsAre("Hall A, Floor 2, Door 3"));
    EXPECT_EQ(cell->titleField()->stringValue(), "Maybe: Planning");
}

TEST_F(OccurrenceCell, AnAllDayEventOfSeveralDaysShowsItsFirstAndLastDay)
{
    const auto fair = make<DlmOccurrenceTableCellView>(allDay("2026-06-10 00:00", "2026-06-13 00:00"));
    // One-day events on the fair's first and last days supply the expected date text.
    const auto firstDay = make<DlmOccurrenceTableCellView>(allDay("2026-06-10 00:00", "2026-06-11 00:00"));
    const auto lastDay = make<DlmOccurrenceTableCellView>(allDay("2026-06-12 00:00", "2026-06-13 00:00"));
    EXPECT_TRUE(fair->isMultiDayEvent());
    EXPECT_FALSE(lastDay->isMultiDayEvent()) << "an all-day event ends at the midnight after its day";
    EXPECT_EQ(fair->topTimeFieldString(), firstDay->topTimeFieldString() + " to");
    EXPECT_EQ(fair->bottomTimeFieldString(), lastDay->topTimeFieldString());
    EXPECT_EQ(lastDay->bottomTimeFieldString(), "all-day");
}

// Two different zones are named after their own times, and a shared one once, at the end. A zone
// equal to the default is not named, and neither is UTC, even though the default is Paris by then.
TEST_F(OccurrenceCell, TimesNameTheirZonesOnlyWhereTheyDifferFromTheClock)
{
    const auto start = dateAt("2026-06-10 09:00");
    const auto timed = [&](std::optional<UxTimeZone> startZone, std::optional<UxTimeZone> endZone) {
        const auto event = newEvent("Call", "2026-06-10 09:00", "2026-06-10 10:00");
        event->setTimeZone(startZone);
        event->setEndTimeZone(endZone);
        return make<DlmOccurrenceTableCellView>(event)->bottomTimeFieldString();
    };
    const auto lisbon = zone("Europe/Lisbon");
    const auto york = zone("America/New_York");
    const auto tokyo = zone("Asia/Tokyo");

    const auto apart = timed(lisbon, york);
    EXPECT_THAT(apart, HasSubstr(" (" + lisbon.abbreviationForDate(start) + ") to "));
    EXPECT_THAT(apart, testing::EndsWith(" (" + york.abbreviationForDate(start) + ")"));

    const auto together = timed(tokyo, zone("Asia/Tokyo"));
    EXPECT_THAT(together, testing::EndsWith(" (" + tokyo.abbreviationForDate(start) + ")"));
    EXPECT_THAT(together, Not(HasSubstr(") to")));

    UxTimeZone::setDefaultTimeZone(zone("Europe/Paris"));
    EXPECT_THAT(timed(zone("Europe/Paris"), std::nullopt), Not(HasSubstr("(")));
    EXPECT_THAT(timed(UxTimeZone::utc(), std::nullopt), Not(HasSubstr("(")));
    // The default zone is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    UxTimeZone::setDefaultTimeZone(UxTimeZone::systemTimeZone());
}

}
}
