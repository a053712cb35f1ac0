/*
 * Checks where the day widget puts its all-day boxes, their label and the separator below them.
 * Events go into the fixture's store, showAt() builds a widget that fetches and lays them out, and
 * the frames are compared with sums of the appearance's metrics. Appearance values and text
 * direction are set before showAt(), so that the new widget starts with them. Events stored later
 * reach the same widget through settle().
 */
#include "DayWidgetFixture.h"
#include "Dayloom/calendar-views/DlmDayViewTimeLineView.h"
#include "Dayloom/calendar-views/DlmDayViewVibrantTextField.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {
namespace {

using testing::ElementsAre;

class DayWidgetAllDay : public DayWidgetFixture {
protected:
    // The end is exclusive: midnight of 11 June closes an event that covers 10 June alone.
    void storeAllDay(const std::string& title)
    {
        const auto event = newEvent(title);
        event->setAllDay(true);
        event->setStartDate(dateAt("2026-06-10"));
        event->setEndDate(dateAt("2026-06-11"));
        stored(event);
    }
};

TEST_F(DayWidgetAllDay, AllDayEventsStackBeyondTheTimeColumnWithTheLabelBesideTheFirst)
{
    // The repeated title is deliberate: two events called "Holiday" must still get a box each, in
    // the order stored.
    for (const auto title : {"Holiday", "Offsite", "Holiday"})
        storeAllDay(title);
    for (const bool isRightToLeft : {false, true}) {
        UxApplication::setRightToLeft(isRightToLeft);
        // Makes a new widget in each round, so the strip has to be fetched from the gadget
        // afterwards.
        showAt("2026-06-10 09:00");
        const auto& strip = gadget->allDayView();
        ASSERT_EQ(strip->occurrenceViews().size(), 3u);
        EXPECT_EQ(strip->frame().height, 2 + 20 + 2 + 20 + 2 + 20 + 2);
        // Three boxes of 20 and four gaps of 2 make 68, where the separator starts; its height of
        // 3 puts the timeline at 71.
        EXPECT_EQ(gadget->allDaySeparator()->frame(), (UxRect{0, 68, 320, 3}));
        EXPECT_EQ(gadget->timelineView()->frame().y, 71);
        // The strip's y runs up, while its constraints count from the top.
        double top = 2;
        for (const auto& box : strip->occurrenceViews()) {
            // The width is 320 - 77 = 243. Counting down from the top, the boxes get y = 46, 24
            // and 2.
            EXPECT_EQ(box->frame(), (UxRect{isRightToLeft ? 0 : 77.0, 68 - top - 20, 243, 20}));
            top += 22;
        }
        EXPECT_EQ(strip->occurrenceViews()[0]->identifier(), "Holiday");
        EXPECT_EQ(strip->occurrenceViews()[2]->identifier(), "Holiday");

        const auto label = strip->allDayLabel();
        EXPECT_EQ(label->stringValue(), "all-day");
        // Constraints act on alignment rectangles, which can differ from a text field's frame, so
        // those are compared.
        const auto labelEdge = label->alignmentRectForFrame(label->frame());
        if (isRightToLeft)
            EXPECT_EQ(labelEdge.x, 243 + 12);
        else
            EXPECT_EQ(labelEdge.maxX(), 77 - 12);
        const auto firstLine = strip->occurrenceViews()[0]->firstTextField();
        // The text line lies in the box's coordinates and must be converted to the strip's before
        // its y can be compared with the label's.
        const auto line =
            strip->convertRectFromView(firstLine->alignmentRectForFrame(firstLine->frame()), firstLine->superview());
        EXPECT_EQ(labelEdge.y, line.y) << "the label sits on the first line of the first box";
    }
}

TEST_F(DayWidgetAllDay, ADelegateMaySetTheBoxesHeightAndTheTopInset)
{
    appearance->allDayHeight = 24;
    appearance->allDayTop = 0;
    storeAllDay("Holiday");
    showAt("2026-06-10 09:00");
    // The height is 0 + 24 + 2 = 26, so the box's y is 26 - 0 - 24 = 2.
    EXPECT_EQ(gadget->allDayView()->occurrenceViews().at(0)->frame(), (UxRect{77, 2, 243, 24}));
    EXPECT_EQ(gadget->allDayView()->frame().height, 26) << "its top at the strip's";
}

TEST_F(DayWidgetAllDay, TheSeparatorFollowsTheAllDayEventsAndTheDelegate)
{
    struct Case {
        bool hasAllDay, draws, always;
        double height;
    };
    // The separator has a height if drawing is on and there is either an all-day event or the
    // order to always show the area. The last row shows that drawing switched off outweighs both.
    const Case cases[] = {
        {false, true, false, 0},
        {false, true, true, 3},
        {true, true, false, 3},
        {true, false, true, 0},
    };
    // The gadget is null until the first showAt(). The first case has no all-day event, so its
    // condition stops before touching the gadget.
    for (const auto& test : cases) {
        appearance->drawsSeparator = test.draws;
        appearance->alwaysDrawsAllDayArea = test.always;
        // Cases with all-day events come last, and keep the one stored first.
        if (test.hasAllDay && !gadget->allDayView()->occurrenceViews().size())
            storeAllDay("Holiday");
        showAt("2026-06-10 09:00");
        EXPECT_EQ(gadget->allDaySeparator()->frame().height, test.height)
            << test.hasAllDay << test.draws << test.always;
    }
}

TEST_F(DayWidgetAllDay, WithoutAllDayEventsTheStripCollapsesAndHoldsOnlyItsLabel)
{
    showAt("2026-06-10 09:00");
    const auto& strip = gadget->allDayView();
    // An empty strip drops its top and bottom insets as well, so the height is 0 and not 4.
    EXPECT_EQ(strip->frame().height, 0);
    EXPECT_EQ(strip->subviews().size(), 1u);
    EXPECT_TRUE(strip->noEventsConstraint()->isActive());

    storeAllDay("Holiday");
    settle();
    EXPECT_EQ(strip->frame().height, 24);
    EXPECT_FALSE(strip->noEventsConstraint()->isActive());
}

TEST_F(DayWidgetAllDay, AligningTheLabelAgainReplacesItsConstraint)
{
    storeAllDay("Holiday");
    showAt("2026-06-10 09:00");
    const auto& strip = gadget->allDayView();
    // Holds on to the first constraint, so that its state can still be read after the strip has
    // replaced it.
    const auto first = strip->labelVerticalAlignmentConstraint();
    ASSERT_TRUE(first && first->isActive());
    gadget->alignAllDayLabelToFirstOccurrence();
    gadget->alignAllDayLabelToFirstOccurrence();
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(strip->labelVerticalAlignmentConstraint()->isActive());
}

TEST_F(DayWidgetAllDay, AStripWithoutAppearanceUsesTheDefaultMetrics)
{
    // Stands alone, without a gadget, so the values can come from nowhere but the strip itself.
    const auto strip = make<DlmDayViewAllDayView>();
    EXPECT_EQ(strip->eventHeight(), 20);
    EXPECT_EQ(strip->insetBetweenEvents(), 2);
    EXPECT_EQ(strip->topInset(), 2);
    EXPECT_EQ(strip->bottomInset(), 2);
    EXPECT_EQ(strip->horizontalInset(), 50);
}

}
}
