/*
 * Drives the strip through its public setters and controls, then reads back its items, labels,
 * dates and reports. A typical test sets dates with show, which ends in updateKeystrip, then works
 * a control and checks both the strip's dates and the delegate's log. That log is filled in call
 * order and keeps growing through a test, so a check on it covers the reports since the start or
 * the last clear.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/keystrip/DlmDatePickerKeystrip.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxSegmentedControl.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingDelegate : DlmDatePickerKeystripDelegate {
    void datePickerTimeIsChanging() override { heard.push_back("changing"); }
    void datePickerTimeChanged() override { heard.push_back("changed"); }
    void datePickerAllDayChanged() override { heard.push_back("all day"); }
    bool allDayModificationsAllowed() override { return allowsAllDay; }

    std::vector<std::string> heard;
    bool allowsAllDay = true;
};

struct DatePickerKeystrip : testing::Test, WindowFixture {
    void show(std::string_view start, std::string_view end, bool allDay = false)
    {
        strip->setStartDate(dateAt(start));
        strip->setEndDate(dateAt(end));
        strip->setAllDay(allDay);
        strip->updateKeystrip();
    }

    void tapSegment(int segment)
    {
        // The segment is chosen first because sendAction passes no segment; the handler has to
        // find it on the control.
        strip->dateSelector()->setSelectedSegment(segment);
        strip->dateSelector()->sendAction();
    }

    using Range = std::pair<std::string, std::string>;
    Range shownRange() { return {clockText(*strip->startDate()), clockText(*strip->endDate())}; }

    // Must stay above the strip: members are initialised in this order, and the strip's
    // initialiser reads the delegate.
    Ref<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    Ref<DlmDatePickerKeystrip> strip = make<DlmDatePickerKeystrip>(delegate);
};

TEST_F(DatePickerKeystrip, TheStyleChoosesTheControlBesideThePicker)
{
    EXPECT_THAT(strip->keystrip()->defaultItemIdentifiers(), IsEmpty());
    EXPECT_EQ(strip->keystrip()->templateItems().size(), 3u);
    strip->setBarStyle(0);
    EXPECT_THAT(strip->keystrip()->defaultItemIdentifiers(),
        ElementsAre(keystripIdentifierDatePickerAccessoryAllDay, keystripIdentifierDatePicker));
    strip->setBarStyle(1);
    EXPECT_THAT(strip->keystrip()->defaultItemIdentifiers(),
        ElementsAre(keystripIdentifierDatePickerAccessoryDateScrubber, keystripIdentifierDatePicker));
    strip->setBarStyle(2);
    EXPECT_EQ(strip->barStyle(), 2);
    EXPECT_THAT(strip->keystrip()->defaultItemIdentifiers(),
        ElementsAre(keystripIdentifierDatePickerAccessoryDateScrubber, keystripIdentifierDatePicker));
    EXPECT_EQ(strip->beginningWorkHour(), 9);
    EXPECT_EQ(strip->endingWorkHour(), 17);
}

TEST_F(DatePickerKeystrip, ThePickerIsRedrawnOnlyForChangedValues)
{
    const auto& picker = strip->eventTimeController();
    picker->view()->widthAnchor().constraintEqualToConstant(600)->setActive(true);
    showLoose(picker->view(), {640, 60});
    show("2026-06-12 10:00", "2026-06-12 11:00");
    EXPECT_EQ(picker->startDate(), dateAt("2026-06-12 10:00"));
    const auto& accordion = picker->accordionViewController();
    // Scrolling by three items leaves a mark. An update that redraws the picker would centre it
    // anew and lose the mark, so an unchanged position shows that nothing was redrawn.
    accordion->setIndexAndOffset(accordion->indexAndOffset() + 3);
    const double moved = accordion->indexAndOffset();

    strip->updateKeystrip();
    EXPECT_EQ(accordion->indexAndOffset(), moved);
    strip->setEndDate(dateAt("2026-06-12 12:00"));
    strip->updateKeystrip();
    EXPECT_NE(accordion->indexAndOffset(), moved);
    EXPECT_EQ(picker->endDate(), dateAt("2026-06-12 12:00"));
}

TEST_F(DatePickerKeystrip, TheAllDayToggleShowsTheStateAndMayBeLocked)
{
    delegate->allowsAllDay = false;
    show("2026-06-12", "2026-06-13", true);
    EXPECT_TRUE(strip->allDayButton()->isOn());
    EXPECT_FALSE(strip->allDayButton()->isEnabled());

    delegate->allowsAllDay = true;
    show("2026-06-12 10:00", "2026-06-12 11:00");
    showLoose(strip->allDayButton());
    // The second show passed all-day as false by default, so this click turns it on; the single
    // report proves that the setters in show made none.
    user.click(strip->allDayButton());
    EXPECT_TRUE(strip->allDay());
    EXPECT_TRUE(strip->eventTimeController()->allDay());
    EXPECT_THAT(delegate->heard, ElementsAre("all day"));
}

TEST_F(DatePickerKeystrip, TheSelectorStepsTheDayAndTheEndFollowsAStartThatPassesIt)
{
    show("2026-06-12 10:00", "2026-06-12 11:00");
    EXPECT_EQ(strip->dateSelector()->labelForSegment(1), "Jun 12");
    // Only the start steps back: the end stays at 11:00 on the 12th, so an event of one hour
    // becomes one of 25.
    tapSegment(0);
    EXPECT_EQ(shownRange(), (Range{"2026-06-11 10:00", "2026-06-12 11:00"}));
    EXPECT_EQ(strip->dateSelector()->labelForSegment(1), "Jun 11");

    show("2026-06-12 10:00", "2026-06-12 11:00");
    tapSegment(2);
    // A start of 10:00 on the 13th passes the end at 11:00 on the 12th, so the end moves a day too
    // and the length stays one hour.
    EXPECT_EQ(shownRange(), (Range{"2026-06-13 10:00", "2026-06-13 11:00"}));
    // A long event whose end lies beyond the new start keeps its end.
    show("2026-06-12 10:00", "2026-06-15 11:00");
    tapSegment(2);
    EXPECT_EQ(shownRange(), (Range{"2026-06-13 10:00", "2026-06-15 11:00"}));

    tapSegment(1);
    EXPECT_EQ(shownRange(), (Range{"2026-06-13 10:00", "2026-06-15 11:00"}));
    // Four taps give four reports: the middle segment changes no date but is reported all the
    // same, while the calls to show add nothing.
    EXPECT_THAT(delegate->heard, ElementsAre("changed", "changed", "changed", "changed"));

    // No step leaves the years that date fields take, nor is one reported.
    delegate->heard.clear();
    const auto [first, last] = offeredDateRangeInCalendar();
    // Each start lies within two hours of a limit, so a step of one day towards that limit would
    // cross it.
    for (const auto& [start, end, segment] :
        {std::tuple{first + 3600, first + 7200, 0}, std::tuple{last - 7200, last - 3600, 2}}) {
        strip->setStartDate(start);
        strip->setEndDate(end);
        strip->updateKeystrip();
        tapSegment(segment);
        EXPECT_EQ(strip->startDate(), start);
        EXPECT_EQ(strip->endDate(), end);
    }
    EXPECT_THAT(delegate->heard, IsEmpty());
}

}
}
