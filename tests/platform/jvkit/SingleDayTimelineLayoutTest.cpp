/*
 * Lays out items on a day timeline and compares the frames they are given. Item stands in for an
 * event's view and records what the layout sets on it; Timeline answers the layout's questions
 * about geometry and rounding. At 60 points an hour, one minute is one point, so expected
 * positions can be read from the clock: minutes since midnight plus the padding of 4. Tests change
 * the timeline's direction, origin or scale before calling layOut.
 */
#include "basework/dates/UxCalendar.h"
#include "jvkit/JvkSingleDayTimelineLayout.h"
#include "support/TestDates.h"

#include <cmath>
#include <gtest/gtest.h>

namespace dayloom {
namespace {

// Answers the layout with fixed values and keeps the frame and the travel height it sets. Both
// start at -1, so an item the layout skipped is noticed.
struct Item : UxObject, JvkSingleDayTimelineViewItem {
    Item(std::string_view from, std::string_view to, UxTimeInterval journey = 0)
        : from(dateAt(from))
        , to(dateAt(to))
        , journey(journey)
    {
    }

    void setStagedFrame(UxRect rect) override { frame = rect; }
    UxRect stagedFrame() const override { return frame; }
    // Notes only that it was called; layOut expects that it never is.
    void setVisibleHeight(double) override { visibleHeightWasSet = true; }
    bool visibleHeightLocked() const override { return false; }
    void setTravelTimeHeight(double height) override { travelHeight = height; }
    // The journey is given in seconds and lies before the event's own start.
    UxDate startWithTravelTime() const override { return from - journey; }
    UxDate start() const override { return from; }
    UxDate end() const override { return to; }
    bool hideTravelTime() const override { return hidesJourney; }
    double enoughHeightForOneLine() const override { return oneLine; }
    double viewMaxNaturalTextHeight() const override { return 1000; }
    Ref<PnEvent> event() const override { return nullptr; }
    UxRect unPinnedViewFrame() const override { return {}; }
    void setUnPinnedViewFrame(UxRect) override {}

    UxDate from;
    UxDate to;
    UxTimeInterval journey;
    bool hidesJourney = false;
    double oneLine = 10;
    UxRect frame{-1, -1, -1, -1};
    double travelHeight = -1;
    bool visibleHeightWasSet = false;
};

/// One point a minute, items between x = 76 and 276, below a padding of 4; as the day widget answers.
struct Timeline : JvkSingleDayTimelineGeometryDelegate, JvkSingleDayTimelineLayoutScreenUtils {
    // Looks only at hour and minute and drops the day: 22:00 of the day before gives 1320, just
    // like 22:00 today. The layout has to clamp dates to its day before asking. The padding isn't
    // included here either.
    UxPoint pointForDate(UxDate date) override
    {
        const auto calendar = UxCalendar::currentCalendar();
        const auto minutes =
            calendar.component(UxCalendarUnit::Hour, date) * 60 + calendar.component(UxCalendarUnit::Minute, date);
        return {0, sign() * minutes * hourHeight() / 60};
    }
    UxDate dateForPoint(UxPoint) override { return {}; }
    UxRect displayedRect() override { return {76, 4, 200, 300}; }
    double hourHeight() override { return 60; }
    double topPadding() override { return 4; }
    double timeWidth() override { return 276; }
    bool originIsUpperLeft() override { return downwards; }
    bool shouldReverseLayoutDirection() override { return rightToLeft; }
    // Rounds to whole pixels: at scale 2, 142.67 becomes 142.5.
    double RoundToScreenScaleForFloat(double value) override { return std::round(value * scale) / scale; }
    double RoundToScreenScale(double value) override { return RoundToScreenScaleForFloat(value); }
    // Hands the rectangle back unchanged, so any snapping the tests see comes from rounding single
    // values.
    UxRect RoundRectToScreenScaleForRect(UxRect rect) override { return rect; }

    double sign() const { return downwards ? 1 : -1; }

    bool downwards = true;
    bool rightToLeft = false;
    double scale = 1;
};

class SingleDayTimelineLayout : public testing::Test {
protected:
    void layOut(const std::vector<Ref<Item>>& items)
    {
        // Copies the items into a vector of the interface type, which the layout takes. The day
        // ends at 23:59:59, and the one timeline serves as both geometry delegate and rounding
        // helper.
        JvkSingleDayTimelineLayout(std::vector<Ref<JvkSingleDayTimelineViewItem>>(items.begin(), items.end()),
            dateAt("2026-06-10"), dateAt("2026-06-10 23:59:59"), timeline, timeline)
            .applyLayoutToOccurrences();
        for (const auto& item : items)
            EXPECT_FALSE(item->visibleHeightWasSet) << "no item covers another";
    }

    static Ref<Item> item(std::string_view from, std::string_view to, UxTimeInterval journey = 0)
    {
        return std::make_shared<Item>(from, to, journey);
    }

    Timeline timeline;
};

TEST_F(SingleDayTimelineLayout, AnItemRunsFromItsJourneyToItsEndClampedToTheDay)
{
    struct Case {
        std::string_view from, to;
        UxTimeInterval journey;
        bool hidesJourney;
        UxRect frame;
        double travel;
    };
    // Ten o'clock is 600 minutes, plus 4 gives y = 604. A journey of 1800 seconds moves the top up
    // by 30 to 574 and adds 30 to the height. When the event starts at 00:10, only 10 minutes of
    // its journey fall within the day, so the travel height is 10. The item at 23:55 grows from 5
    // to 10 points, and since the day ends at 1444, it begins at 1434.
    const Case cases[] = {
        {"2026-06-10 10:00", "2026-06-10 11:00", 0, false, {76, 604, 200, 60}, 0},
        {"2026-06-10 10:00", "2026-06-10 11:00", 1800, false, {76, 574, 200, 90}, 30},
        {"2026-06-10 10:00", "2026-06-10 11:00", 1800, true, {76, 604, 200, 60}, 0},
        // Before and after the day, the clock would wrap around; the day's edges hold instead.
        {"2026-06-09 22:00", "2026-06-10 01:00", 0, false, {76, 4, 200, 60}, 0},
        {"2026-06-10 00:10", "2026-06-10 01:00", 1800, false, {76, 4, 200, 60}, 10},
        {"2026-06-10 23:00", "2026-06-11 02:00", 0, false, {76, 1384, 200, 60}, 0},
        {"2026-06-09 08:00", "2026-06-12 08:00", 0, false, {76, 4, 200, 1440}, 0},
        // Too short for a line of text, it grows, and at the day's end it grows upwards.
        {"2026-06-10 10:00", "2026-06-10 10:05", 0, false, {76, 604, 200, 10}, 0},
        {"2026-06-10 23:55", "2026-06-11 00:00", 0, false, {76, 1434, 200, 10}, 0},
    };
    for (const auto& test : cases) {
        const auto one = item(test.from, test.to, test.journey);
        one->hidesJourney = test.hidesJourney;
        layOut({one});
        EXPECT_EQ(one->frame, test.frame) << test.from << " to " << test.to;
        EXPECT_EQ(one->travelHeight, test.travel) << test.from << " to " << test.to;
    }
}

TEST_F(SingleDayTimelineLayout, ItemsThatMeetShareTheWidthAndWidenIntoFreeColumns)
{
    const auto long9 = item("2026-06-10 09:00", "2026-06-10 12:00");
    const auto short9 = item("2026-06-10 09:00", "2026-06-10 10:00");
    const auto other9 = item("2026-06-10 09:00", "2026-06-10 10:00");
    const auto half10 = item("2026-06-10 10:30", "2026-06-10 11:00");
    const auto touching = item("2026-06-10 12:00", "2026-06-10 13:00");
    // Given out of order: the layout sorts by start, the longer first.
    layOut({short9, touching, half10, other9, long9});

    // Thirds of 200 points, with the edges on whole points.
    EXPECT_EQ(long9->frame, (UxRect{76, 544, 67, 180}));
    // The column edges fall at 76, 142.67, 209.33 and 276 and are rounded to 76, 143, 209 and 276.
    // Rounding edges instead of widths gives 67, 66 and 67 points without gaps.
    EXPECT_EQ(short9->frame, (UxRect{143, 544, 66, 60}));
    EXPECT_EQ(other9->frame, (UxRect{209, 544, 67, 60}));
    // At 10:30 both short items are over and only the long one still runs. This one takes the
    // second column and widens into the third: 66 + 67 = 133.
    EXPECT_EQ(half10->frame, (UxRect{143, 634, 133, 30}));
    // An item that begins where the others end stands alone.
    EXPECT_EQ(touching->frame, (UxRect{76, 724, 200, 60}));
}

TEST_F(SingleDayTimelineLayout, AGrownItemTakesPartInSharing)
{
    const auto brief = item("2026-06-10 10:00", "2026-06-10 10:05");
    // Five minutes grow to 20 points, so the item reaches down to where 10:20 would be. It then
    // overlaps the one at 10:10, although their times never meet, and each gets half the width.
    brief->oneLine = 20;
    const auto after = item("2026-06-10 10:10", "2026-06-10 11:00");
    layOut({brief, after});
    EXPECT_EQ(brief->frame, (UxRect{76, 604, 100, 20}));
    EXPECT_EQ(after->frame, (UxRect{176, 614, 100, 50}));
}

TEST_F(SingleDayTimelineLayout, RightToLeftTheFirstColumnIsOnTheRight)
{
    // The earlier item now takes the right half, while an item that stands alone still fills the
    // whole width.
    timeline.rightToLeft = true;
    const auto first = item("2026-06-10 09:00", "2026-06-10 11:00");
    const auto second = item("2026-06-10 10:00", "2026-06-10 12:00");
    const auto alone = item("2026-06-10 14:00", "2026-06-10 15:00");
    layOut({first, second, alone});
    EXPECT_EQ(first->frame, (UxRect{176, 544, 100, 120}));
    EXPECT_EQ(second->frame, (UxRect{76, 604, 100, 120}));
    EXPECT_EQ(alone->frame, (UxRect{76, 844, 200, 60}));
}

TEST_F(SingleDayTimelineLayout, FramesSnapToPixelsAndNeighboursStayFlush)
{
    // With half points allowed, the thirds end at 142.5 and 209.5. Each item has to begin exactly
    // where its neighbour ends, which separately rounded widths wouldn't ensure.
    timeline.scale = 2;
    const auto items = {item("2026-06-10 09:00", "2026-06-10 10:00"), item("2026-06-10 09:00", "2026-06-10 10:00"),
        item("2026-06-10 09:00", "2026-06-10 10:00")};
    layOut(items);
    std::vector<Ref<Item>> row(items);
    for (const auto& one : row) {
        EXPECT_EQ(one->frame.x * 2, std::round(one->frame.x * 2));
        EXPECT_EQ(one->frame.width * 2, std::round(one->frame.width * 2));
    }
    EXPECT_EQ(row[0]->frame.maxX(), row[1]->frame.x);
    EXPECT_EQ(row[1]->frame.maxX(), row[2]->frame.x);
    EXPECT_EQ(row[2]->frame.maxX(), 276);
}

TEST_F(SingleDayTimelineLayout, WithYUpwardsLaterItemsLieLower)
{
    timeline.downwards = false;
    const auto one = item("2026-06-10 10:00", "2026-06-10 11:00", 600);
    layOut({one});
    // With the journey of 600 seconds the item runs from minute 590 to 660. Upwards, y is the
    // lower edge: -(660 + 4) = -664, and a height of 70 reaches up to -594. The travel height
    // stays positive.
    EXPECT_EQ(one->frame, (UxRect{76, -664, 200, 70}));
    EXPECT_EQ(one->travelHeight, 10);
}

}
}
