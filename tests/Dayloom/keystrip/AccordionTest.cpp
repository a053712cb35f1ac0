/*
 * Tests a row of items that moves around a centre and changes level when its items get too narrow
 * or too wide. A small delegate sets the limits and makes the views, naming each by level and
 * index so that a test can tell which one it got. Tests set a position or an item width, call
 * updateView() and then read the loaded views; the layout must be brought up to date before frames
 * are read.
 */
#include "Dayloom/keystrip/DlmAccordionViewController.h"
#include "Dayloom/keystrip/DlmFastStackView.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dayloom {
namespace {

/// Levels 0 to 2 with items from 46 to 56 points; each coarser level holds two items of the one below.
struct Levels : DlmAccordionViewControllerDelegate {
    int minLevel() override { return 0; }
    int maxLevel() override { return 2; }
    double minViewSizeForLevel(int) override { return 46; }
    double maxViewSizeForLevel(int) override { return 56; }
    // Halves a position for each step to a coarser level and doubles it for each step back: 8.5 on
    // level 0 is 4.25 on level 1.
    double positionMultiplierFromLevelToLevel(int from, int to) override { return std::pow(2.0, from - to); }
    Ref<UxView> viewAtIndexLevel(std::int64_t index, int level) override
    {
        auto view = make<UxView>();
        view->setIdentifier(std::to_string(level) + ":" + std::to_string(index));
        ++made;
        return view;
    }
    bool makesOverlays() override { return overlays; }
    Ref<UxView> viewOverlayAtIndexLevel(std::int64_t, int) override { return make<UxView>(); }

    bool overlays = false;
    int made = 0;
};

struct Accordion : testing::Test, WindowFixture {
    void show(double width = 300)
    {
        const auto view = accordion->view();
        view->widthAnchor().constraintEqualToConstant(width)->setActive(true);
        view->heightAnchor().constraintEqualToConstant(30)->setActive(true);
        showLoose(view, {width + 40, 100});
        window->layoutIfNeeded();
    }

    /// The point of the row that lies at the middle of the accordion.
    double centerInItem(std::int64_t index)
    {
        window->layoutIfNeeded();
        const auto item = accordion->viewAtIndex(index);
        // Half the width minus the item's left edge: at position 10.25 with items of 56 points,
        // the middle lies 14 points into item 10.
        return accordion->view()->bounds().width / 2 - item->convertRectToView(item->bounds(), accordion->view()).x;
    }

    std::pair<std::int64_t, std::int64_t> sides()
    {
        // The floor is the index of the centre item, for negative positions as well, where a cast
        // alone would round towards zero. That item counts as trailing.
        const auto center = static_cast<std::int64_t>(std::floor(accordion->indexAndOffset()));
        const auto count = static_cast<std::int64_t>(accordion->stackView()->views().size());
        const auto leading = center - accordion->indexOfLeadingView();
        return {leading, count - leading};
    }

    // Declared before the accordion, whose initializer uses it; members are built in the order of
    // their declaration.
    Ref<Levels> levels = std::make_shared<Levels>();
    Ref<DlmAccordionViewController> accordion = make<DlmAccordionViewController>(levels);
};

TEST_F(Accordion, KeepsEachSideCoveredAndHoldsThePositionAtTheCentre)
{
    show();
    EXPECT_EQ(accordion->viewSize(), 56);
    // m = ceil(300 / 46 / 2) + 1 = 5 on each side, the trailing one counting the centre item.
    auto [leading, trailing] = sides();
    EXPECT_GE(leading, 5);
    EXPECT_LE(leading, 6);
    EXPECT_GE(trailing, 5);
    EXPECT_LE(trailing, 6);

    accordion->setIndexAndOffset(10.25);
    accordion->updateView();
    EXPECT_NEAR(centerInItem(10), 14, 0.5);
    std::tie(leading, trailing) = sides();
    EXPECT_GE(leading, 5);
    EXPECT_LE(trailing, 6);
    EXPECT_EQ(accordion->viewAtIndex(10)->identifier(), "0:10");
    const auto itemTen = accordion->viewAtIndex(10)->convertRectToView(accordion->viewAtIndex(10)->bounds(), nullptr);

    accordion->setIndexAndOffset(10.75);
    accordion->updateView();
    window->layoutIfNeeded();
    const auto moved = accordion->viewAtIndex(10)->convertRectToView(accordion->viewAtIndex(10)->bounds(), nullptr);
    EXPECT_NEAR(itemTen.x - moved.x, 28, 0.5);

    // Back and forth over an item's edge neither loads nor drops an item.
    const int made = levels->made;
    for (const double position : {10.99, 11.01, 10.99, 11.01}) {
        accordion->setIndexAndOffset(position);
        accordion->updateView();
    }
    // The spare item allowed on each side, five needed and six permitted, takes up the swing, so
    // the crossings together make one new view at most.
    EXPECT_LE(levels->made - made, 1);
}

TEST_F(Accordion, WidthsOutsideTheLevelsLimitsChangeTheLevelAndKeepThePlace)
{
    show();
    accordion->setIndexAndOffset(8.5);
    accordion->setViewSize(40);
    accordion->updateView();
    // 40 is below the minimum of 46, so the coarser level takes over and its items start at their
    // maximum, 56.
    EXPECT_EQ(accordion->level(), 1);
    EXPECT_EQ(accordion->viewSize(), 56);
    EXPECT_DOUBLE_EQ(accordion->indexAndOffset(), 4.25);
    EXPECT_EQ(accordion->levelOfLeadingView(), 1);
    EXPECT_EQ(accordion->viewAtIndex(4)->identifier(), "1:4");

    // Setting the level it already has must not scale the position a second time.
    accordion->setLevel(1);
    EXPECT_DOUBLE_EQ(accordion->indexAndOffset(), 4.25);

    accordion->setLevel(2);
    accordion->setViewSize(10);
    accordion->updateView();
    // Level 2 is the coarsest, so there is nowhere to go and the width stops at the minimum. In
    // the other direction, 80 is above the maximum of 56, and the finer level 1 starts at its
    // minimum.
    EXPECT_EQ(accordion->level(), 2);
    EXPECT_EQ(accordion->viewSize(), 46);

    accordion->setViewSize(80);
    accordion->updateView();
    EXPECT_EQ(accordion->level(), 1);
    EXPECT_EQ(accordion->viewSize(), 46);
}

TEST_F(Accordion, OverlaysAreAnsweredOnlyWhereTheyWereMade)
{
    show();
    EXPECT_EQ(accordion->viewOverlayAtIndex(0), nullptr);
    EXPECT_EQ(accordion->viewAtIndex(100), nullptr);

    levels->overlays = true;
    // The items loaded so far were made without overlays, so they have to be made again.
    accordion->reload();
    window->layoutIfNeeded();
    const auto overlay = accordion->viewOverlayAtIndex(0);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->convertRectToView(overlay->bounds(), nullptr),
        accordion->viewAtIndex(0)->convertRectToView(accordion->viewAtIndex(0)->bounds(), nullptr));
    EXPECT_EQ(accordion->overlayStackView()->views().size(), accordion->stackView()->views().size());
}

TEST_F(Accordion, PointsMapToPositionsInEitherDirection)
{
    for (const bool rightToLeft : {false, true}) {
        UxApplication::setRightToLeft(rightToLeft);
        levels = std::make_shared<Levels>();
        accordion = make<DlmAccordionViewController>(levels);
        show();
        accordion->setIndexAndOffset(3.5);
        accordion->updateView();
        window->layoutIfNeeded();
        const auto& stack = accordion->stackView();
        // Leading is the right end when the layout runs right to left. The point then lies a
        // little inside the stack, by far less than the tolerance of 0.01 items.
        const auto leadingEnd = rightToLeft ? stack->frame().maxX() - 0.001 : stack->frame().x;
        EXPECT_NEAR(accordion->indexAndOffsetOfPoint({leadingEnd, 15}), accordion->indexOfLeadingView(), 0.01)
            << rightToLeft;
        EXPECT_NEAR(accordion->indexAndOffsetOfPoint({150, 15}), 3.5, 0.01) << rightToLeft;
        EXPECT_EQ(accordion->viewAtPoint({150, 15}), accordion->viewAtIndex(3));
    }
}

}
}
