/*
 * Exercises a scrubber that shows seven of ten thousand items across 700 points, so that an item
 * is 100 wide and the middle lies at 350. One object supplies the items and notes selections and
 * interactions; the fixture writes the live scroll notifications into the same list, so their
 * order can be compared. Tests tap, drag, turn the wheel or press the arrows, wait where something
 * has to come to rest, and look at the selection and its place. Item views are looked up after a
 * layout pass, because they exist only for items in view.
 */
#include "basework/UxNotificationCenter.h"
#include "paneforge/controls/UxScrubber.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace dayloom {
namespace {

using testing::ElementsAre;

// The index travels with the view, so that a test can tell which item a subview shows.
struct Item : UxScrubberItemView {
    long index = 0;
};

/// Numbers its items, and notes what the scrubber asks and reports.
struct Numbers : UxObject, UxScrubberDataSource, UxScrubberDelegate {
    long numberOfItemsForScrubber(UxScrubber&) override { return count; }
    Ref<UxScrubberItemView> scrubberViewForItemAtIndex(UxScrubber&, long index) override
    {
        // Counts the views made, which lets a test see that a reload asks for new ones.
        ++made;
        auto view = make<Item>();
        view->index = index;
        return view;
    }
    void scrubberDidSelectItemAtIndex(UxScrubber&, long index) override
    {
        reports.push_back("select " + std::to_string(index));
    }
    void didBeginInteractingWithScrubber(UxScrubber&) override { reports.emplace_back("begin"); }
    void didFinishInteractingWithScrubber(UxScrubber&) override { reports.emplace_back("finish"); }

    long count = 10000;
    int made = 0;
    std::vector<std::string> reports;
};

struct Scrubber : testing::Test, WindowFixture {
    Scrubber()
    {
        scrubber->setFrame({0, 0, 700, 30});
        scrubber->setScrubberLayout(make<UxScrubberProportionalLayout>(7));
        scrubber->setMode(UxScrubberMode::Free);
        scrubber->setContinuous(true);
        scrubber->setItemAlignment(UxScrubberAlignment::Center);
        scrubber->setDataSource(numbers);
        scrubber->setDelegate(numbers);
        scrubber->reloadData();
        showLoose(scrubber, {740, 80});
        // Item 5000 has thousands of neighbours on either side, so no drag or flick here comes
        // near an end. The observers are added only afterwards, so the list starts without
        // anything this first scroll may post.
        scrubber->setSelectedIndex(5000);
        window->layoutIfNeeded();
        for (const auto name :
            {UxScrollViewWillStartLiveScrollNotification, UxScrollViewDidEndLiveScrollNotification}) {
            observations.push_back(UxNotificationCenter::defaultCenter().addObserver(
                name, scrubber.get(), [this, name](const UxNotification&) {
                    numbers->reports.emplace_back(
                        name == UxScrollViewWillStartLiveScrollNotification ? "live" : "rest");
                }));
        }
    }

    /// The items whose views there are, and the one in the middle.
    std::vector<long> shownIndexes()
    {
        window->layoutIfNeeded();
        std::vector<long> shown;
        for (const auto& view : scrubber->subviews()) {
            // Subviews that are not items are passed over, and the rest sorted, since the order of
            // subviews need not be that of the items.
            if (const auto item = as<Item>(view))
                shown.push_back(item->index);
        }
        std::ranges::sort(shown);
        return shown;
    }

    double middleOf(long index)
    {
        window->layoutIfNeeded();
        const auto view = scrubber->itemViewForItemAtIndex(index);
        // An item out of view has no view, and -1 says so.
        return view ? view->frame().midX() : -1;
    }

    Ref<UxScrubber> scrubber = make<UxScrubber>();
    Ref<Numbers> numbers = make<Numbers>();
    // Declared last and so destroyed first: the observers write into the list above and must not
    // outlive it.
    std::vector<UxHandle> observations;
};

TEST_F(Scrubber, MakesViewsOnlyForTheItemsInViewAndMakesThemAnewEachTime)
{
    EXPECT_EQ(scrubber->numberOfItems(), 10000);
    // The selected item is in the middle with three on each side.
    EXPECT_THAT(shownIndexes(), ElementsAre(4997, 4998, 4999, 5000, 5001, 5002, 5003));
    EXPECT_EQ(middleOf(5000), 350);
    EXPECT_EQ(scrubber->itemViewForItemAtIndex(4000), nullptr);
    // Holding the old view keeps its address taken, so the comparison further down cannot be
    // fooled by a new view in the same place.
    const auto first = scrubber->itemViewForItemAtIndex(5000);
    EXPECT_TRUE(first->isSelected());

    scrubber->setSelectedIndex(9999);
    // With the last item in the middle, three fit to its left and the space to its right stays
    // empty.
    EXPECT_THAT(shownIndexes(), ElementsAre(9996, 9997, 9998, 9999)) << "the last item can come to the middle";
    scrubber->setSelectedIndex(5000);
    // Called for the layout pass it makes, which creates the views for the new position.
    shownIndexes();
    EXPECT_NE(scrubber->itemViewForItemAtIndex(5000), first);
    EXPECT_TRUE(numbers->reports.empty()) << "a selection from code is not reported";

    const int made = numbers->made;
    numbers->count = 20;
    scrubber->reloadData();
    // Reloading drops the selection, even though the new count is smaller and the old index could
    // not be kept anyway.
    EXPECT_EQ(scrubber->selectedIndex(), -1);
    EXPECT_FALSE(shownIndexes().empty());
    EXPECT_GT(numbers->made, made);

    scrubber->scrubberLayout()->setNumberOfVisibleItems(5);
    scrubber->setSelectedIndex(10);
    window->layoutIfNeeded();
    // Five items across 700 points make each 140 wide.
    EXPECT_EQ(scrubber->itemViewForItemAtIndex(10)->frame().width, 140);
}

TEST_F(Scrubber, ATapSelectsTheItemAndGlidesItToTheMiddleWithoutALiveScroll)
{
    const auto tapped = scrubber->itemViewForItemAtIndex(5002);
    user.click(tapped);
    // The reports are complete as soon as the click is over, while the glide still has to run.
    // Neither "live" nor "rest" is among them.
    EXPECT_THAT(numbers->reports, ElementsAre("begin", "select 5002", "finish"));
    user.wait(1);
    EXPECT_EQ(scrubber->selectedIndex(), 5002);
    EXPECT_EQ(middleOf(5002), 350);
    EXPECT_FALSE(scrubber->isLiveScrolling());
}

TEST_F(Scrubber, ADragScrollsLiveSelectsWhatPassesTheMiddleAndAFlickCoastsToRestOnAnItem)
{
    user.mouseDown(scrubber, UxPoint{500, 15});
    // The short pauses give the movement a speed, which the row keeps when the button is released.
    user.wait(0.02);
    user.moveMouse(scrubber, UxPoint{400, 15});
    user.wait(0.02);
    user.moveMouse(scrubber, UxPoint{300, 15});
    EXPECT_TRUE(scrubber->isLiveScrolling());
    EXPECT_EQ(scrubber->selectedIndex(), 5002) << "two items' widths to the left";
    user.mouseUp();
    // The interaction finishes with the release, but "rest" is still missing because the row is
    // coasting.
    EXPECT_THAT(numbers->reports, ElementsAre("begin", "live", "select 5001", "select 5002", "finish"));
    user.wait(3);
    EXPECT_EQ(numbers->reports.back(), "rest");
    EXPECT_FALSE(scrubber->isLiveScrolling());
    const auto index = scrubber->selectedIndex();
    EXPECT_GT(index, 5002) << "it coasted on";
    // Coasting ends with an item exactly in the middle and not between two.
    EXPECT_EQ(middleOf(index), 350);

    // Right to left the row runs the other way.
    UxApplication::setRightToLeft(true);
    scrubber->setSelectedIndex(5000);
    // First makes sure that the item has a view, since -1 would also pass the comparison below.
    EXPECT_GT(middleOf(5001), -1);
    EXPECT_LT(middleOf(5001), middleOf(5000));
}

TEST_F(Scrubber, TheWheelScrollsAndComesToRestOnTheItemInTheMiddle)
{
    user.scroll(scrubber, -3);
    EXPECT_TRUE(scrubber->isLiveScrolling());
    user.wait(1);
    EXPECT_FALSE(scrubber->isLiveScrolling());
    // The wheel involves no press, so the list opens with "live" and not with "begin".
    EXPECT_EQ(numbers->reports.front(), "live");
    EXPECT_EQ(numbers->reports.back(), "rest");
    EXPECT_NE(scrubber->selectedIndex(), 5000);
    EXPECT_EQ(middleOf(scrubber->selectedIndex()), 350);
}

TEST_F(Scrubber, ArrowButtonsStepTheSelectionAlsoWhenPressesOnTheItemsAreIgnored)
{
    scrubber->setShowsArrowButtons(true);
    scrubber->setIgnoresTouches(true);
    // Without animation each step is in place at once, so the clicks need no waits between them.
    scrubber->setCanAnimateScrolls(false);
    scrubber->scrubberLayout()->setNumberOfVisibleItems(1);
    scrubber->setSelectedIndex(0);
    // The middle of the row belongs to an item, whose presses are ignored; the arrows at the two
    // ends still answer.
    user.click(scrubber, UxPoint{350, 15});
    EXPECT_TRUE(numbers->reports.empty());

    user.click(scrubber, UxPoint{690, 15});
    user.click(scrubber, UxPoint{690, 15});
    user.click(scrubber, UxPoint{10, 15});
    // Two steps forward and one back. Unlike a selection from code, a step by arrow is reported.
    EXPECT_THAT(numbers->reports, ElementsAre("select 1", "select 2", "select 1"));
    EXPECT_EQ(middleOf(1), 350);

    // Each arrow is a chevron pointing outwards: ink at its tip by the edge and at the ends of its arms, none
    // above or below its tip.
    const auto ground = colorAt(scrubber, {12, 2});
    // Looks at nine points around the given one, as smoothed edges may fall slightly beside it. A
    // channel has to differ from the ground by more than 0.1 to count as ink.
    const auto inkNear = [&](double x, double y) {
        for (const double dx : {-1.0, 0.0, 1.0}) {
            for (const double dy : {-1.0, 0.0, 1.0}) {
                const auto color = colorAt(scrubber, {x + dx, y + dy});
                if (std::max({std::abs(color.red - ground.red), std::abs(color.green - ground.green),
                        std::abs(color.blue - ground.blue)})
                    > 0.1)
                    return true;
            }
        }
        return false;
    };
    // The left tip is at 10 with its arms ending at 14, the right tip at 690 with its arms ending
    // at 686. An arrow pointing inwards would leave ink above and below the place where the tip
    // should be.
    for (const auto& [tip, arms] : {std::pair{10.0, 14.0}, std::pair{690.0, 686.0}}) {
        EXPECT_TRUE(inkNear(tip, 15)) << tip;
        EXPECT_TRUE(inkNear(arms, 10)) << tip;
        EXPECT_TRUE(inkNear(arms, 20)) << tip;
        EXPECT_FALSE(inkNear(tip, 9)) << tip;
        EXPECT_FALSE(inkNear(tip, 21)) << tip;
    }
    // The selection stands at 1, so the first click reaches 0 and the second has nowhere to go.
    user.click(scrubber, UxPoint{10, 15});
    user.click(scrubber, UxPoint{10, 15});
    EXPECT_EQ(scrubber->selectedIndex(), 0) << "the first item is as far as it goes";
}

}
}
