/*
 * Checks how a calendar event becomes the texts, frames and colours of one list row. An event
 * reaches the row at creation or later through updateWithEvent. Tests that read frames first put
 * the row in a window with the fixture's show, which runs the layout; tests of the texts alone can
 * read a bare row.
 */
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmLayerBackedView.h"
#include "Dayloom/calendar-views/DlmDayViewListView.h"
#include "paneforge/views/LxLayer.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

struct EventListRow : testing::Test, WindowFixture, StoreFixture {
    // The row is pinned to the content view at three sides and not at the bottom, so the window's
    // 80 points don't dictate its height.
    Ref<DlmDayViewListView> show(const Ref<PnEvent>& event)
    {
        auto row = DlmDayViewListView::viewWithEvent(event);
        const auto content = make<UxView>();
        content->addSubview(row);
        content->addConstraints({row->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
            row->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
            row->topAnchor().constraintEqualTo(content->topAnchor())});
        showInWindow(content, {240, 80});
        content->layoutSubtreeIfNeeded();
        return row;
    }
};

TEST_F(EventListRow, ShowsTheTimesBesideTheTitleAndTheFirstLineOfTheLocation)
{
    const auto event = newEvent("Design review", "2026-06-10 10:00", "2026-06-10 11:30");
    event->setLocation("Studio 2\nSecond floor");
    const auto row = show(event);
    EXPECT_EQ(row->startTimeField()->stringValue(), "10:00 AM");
    EXPECT_EQ(row->endTimeField()->stringValue(), "11:30 AM");
    EXPECT_EQ(row->titleField()->stringValue(), "Design review");
    EXPECT_EQ(row->locationField()->stringValue(), "Studio 2");
    EXPECT_EQ(row->calendarColorView()->layer()->backgroundColor(), UxColor(calendar->color()));

    // Each time stands on the baseline of the line beside it, and the bar between the columns.
    EXPECT_EQ(row->timeView()->frame().width, 50);
    // The bar has 4 points free on either side: the time column ends at 50, the bar runs from 54
    // to 56 and the event column starts at 60.
    EXPECT_EQ(row->calendarColorView()->frame().x, 54);
    EXPECT_EQ(row->calendarColorView()->frame().width, 2);
    EXPECT_EQ(row->eventView()->frame().x, 60);
    // Height less the offset from the bottom is the baseline's distance from the label's top. The
    // labels sit in different columns, so their points are converted to the row before they are
    // compared.
    const auto baseline = [&](const Ref<DlmLabel>& label) {
        return label->convertPointToView({0, label->bounds().height - label->lastBaselineOffsetFromBottom()}, row).y;
    };
    EXPECT_NEAR(baseline(row->startTimeField()), baseline(row->titleField()), 0.5);
    EXPECT_NEAR(baseline(row->endTimeField()), baseline(row->locationField()), 0.5);
}

TEST_F(EventListRow, MissingTextsKeepTheirLines)
{
    const struct {
        std::optional<std::string> title;
        std::optional<std::string> location;
        const char* shownTitle;
        const char* shownLocation;
    } cases[] = {
        {"", std::nullopt, " ", " "},
        {std::nullopt, "Canal path\nTowpath", " ", "Canal path"},
        {"Run", "", "Run", " "},
    };
    // A title or location that is not set becomes a single space, and a location is cut at its
    // first line break.
    for (const auto& [title, location, shownTitle, shownLocation] : cases) {
        const auto event = newEvent("x");
        event->setTitle(title);
        event->setLocation(location);
        const auto row = DlmDayViewListView::viewWithEvent(event);
        EXPECT_EQ(row->titleField()->stringValue(), shownTitle);
        EXPECT_EQ(row->locationField()->stringValue(), shownLocation);
    }
}

TEST_F(EventListRow, AnAllDayEventShowsItsDay)
{
    const auto event = newEvent("Trip", "2026-06-10", "2026-06-11");
    event->setAllDay(true);
    const auto row = make<DlmDayViewListView>(event, false, false, false);
    EXPECT_EQ(row->startTimeField()->stringValue(), "all-day");
    // The event ends at the start of June 11, yet the row names June 10, the one day it covers.
    EXPECT_EQ(row->endTimeField()->stringValue(), "6/10/26");
    EXPECT_EQ(row->subviews().size(), 4u);

    // The locale's short date where it fits the time column, else the day without its year.
    const std::pair<const char*, const char*> cases[] = {{"de_DE", "10.06.26"}, {"ja_JP", "6/10"}};
    for (const auto& [locale, shown] : cases) {
        UxLocale::setCurrentLocale(UxLocale::withIdentifier(locale));
        const auto shownRow = show(event);
        EXPECT_EQ(shownRow->endTimeField()->stringValue(), shown) << locale;
        EXPECT_LE(shownRow->endTimeField()->intrinsicContentSize().width, 50) << locale;
    }
    // The locale is set through a static call and outlives the rows. The loop leaves ja_JP behind,
    // so en_US is put back here.
    UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_US"));
}

TEST_F(EventListRow, AnEmptyRowStaysAsItWasWithoutAnEvent)
{
    const auto row = DlmDayViewListView::viewWithEvent(nullptr);
    EXPECT_FALSE(row->event());
    EXPECT_EQ(row->intrinsicContentSize(), (UxSize{0, 0}));

    row->updateWithEvent(newEvent("Run"));
    // Null drops the event but leaves the texts of the last one in place.
    row->updateWithEvent(nullptr);
    EXPECT_FALSE(row->event());
    EXPECT_EQ(row->titleField()->stringValue(), "Run");
}

TEST_F(EventListRow, SelectionAndDimmingAreApart)
{
    const auto row = show(newEvent("Run"));
    row->setSelected(true);
    row->setDimmed(true);
    // Selection sets the row's background, while dimming makes the texts one step fainter, such as
    // the location from secondary to tertiary. Ending the selection below must leave the dimmed
    // colours alone.
    EXPECT_EQ(row->layer()->backgroundColor(), UxColor::secondarySelectedControlColor());
    EXPECT_EQ(row->titleField()->textColor(), UxColor::secondaryLabelColor());
    EXPECT_EQ(row->endTimeField()->textColor(), UxColor::tertiaryLabelColor());

    row->setSelected(false);
    EXPECT_EQ(row->layer()->backgroundColor(), UxColor::clearColor());
    EXPECT_EQ(row->locationField()->textColor(), UxColor::tertiaryLabelColor());
    row->setDimmed(false);
    EXPECT_EQ(row->titleField()->textColor(), UxColor::labelColor());
    EXPECT_EQ(row->locationField()->textColor(), UxColor::secondaryLabelColor());
}

}
}
