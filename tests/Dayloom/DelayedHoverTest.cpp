/*
 * Moves a simulated pointer over a table cell with a hover button and checks when the button
 * counts as hovered. The fixture shows the cell in a window; the tests then move the pointer, let
 * time pass with user.wait and read the button through isShown. The button appears after the
 * pointer has rested for more than 0.1 and at most 0.2 seconds.
 */
#include "Dayloom/DlmDelayedHoverButton.h"
#include "Dayloom/DlmDelayedHoverButtonTableCellView.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct DelayedHover : testing::Test, WindowFixture {
    DelayedHover()
    {
        // As in a later column of a table, away from its row's origin.
        cell->setFrame({120, 30, 300, 40});
        cell->addButton(make<DlmDelayedHoverButton>(UxRect{260, 8, 24, 24}, cell));
        const auto content = make<UxView>();
        content->addSubview(cell);
        showInWindow(content);
    }

    bool isShown() const { return cell->button()->isHovered(); }

    Ref<DlmDelayedHoverButtonTableCellView> cell = make<DlmDelayedHoverButtonTableCellView>();
};

TEST_F(DelayedHover, APointerThatRestsShowsTheButtonAndLeavingHidesIt)
{
    user.moveMouse(cell, UxPoint{40, 20});
    user.wait(0.1);
    EXPECT_FALSE(isShown());
    user.wait(0.1);
    EXPECT_TRUE(isShown());
    EXPECT_TRUE(cell->cancelButtonTimer());

    user.moveMouseAway();
    EXPECT_FALSE(isShown());
}

TEST_F(DelayedHover, APointerThatCrossesQuicklyShowsItOnlyOnceItSlowsDown)
{
    user.moveMouse(cell, UxPoint{10, 20});
    user.moveMouse(cell, UxPoint{60, 20});
    user.wait(0.2);
    EXPECT_FALSE(isShown());
    // Two points from the last place, against 50 in the move before, so this counts as resting and
    // the next wait shows the button.
    user.moveMouse(cell, UxPoint{62, 20});
    user.wait(0.2);
    EXPECT_TRUE(isShown());
}

TEST_F(DelayedHover, AWaitingCheckEndsWhenThePointerLeaves)
{
    user.moveMouse(cell, UxPoint{40, 20});
    user.moveMouseAway();
    user.wait(0.2);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(cell->cancelButtonTimer());
}

}
}
