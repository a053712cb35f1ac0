/*
 * A stack view is filled, emptied and changed at its ends and in the middle, and the resulting
 * frames are compared with sums worked out from the item widths. The stack is 30 high by
 * constraint and its width is left to its contents. Positions are read through a helper that
 * finishes the layout first.
 */
#include "Dayloom/keystrip/DlmFastStackView.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

struct FastStackView : testing::Test, WindowFixture {
    FastStackView()
    {
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        stack->heightAnchor().constraintEqualToConstant(30)->setActive(true);
    }

    // Without a width the view has no horizontal size of its own, which suits a distribution that
    // supplies one.
    Ref<UxView> item(std::optional<double> width = {})
    {
        auto view = make<UxView>();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        if (width)
            view->widthAnchor().constraintEqualToConstant(*width)->setActive(true);
        return view;
    }

    // Left edges in the order of the stack's views, not from left to right on screen.
    std::vector<double> lefts()
    {
        window->layoutIfNeeded();
        std::vector<double> found;
        for (const auto& view : stack->views())
            found.push_back(view->frame().x);
        return found;
    }

    Ref<DlmFastStackView> stack = make<DlmFastStackView>();
};

TEST_F(FastStackView, EqualSizesFollowTheFirstAndTheEndsArePinned)
{
    // The first view is 40 wide and the two without a width take the same, so they start at 0, 40
    // and 80 and the stack is 120 wide.
    stack->setDistribution(DlmFastStackView::Distribution::EqualSizes);
    showLoose(stack);
    for (const auto& view : {item(40), item(), item()})
        stack->appendView(view);
    // Each append lays the stack out at once.
    EXPECT_EQ(stack->views().back()->frame(), (UxRect{80, 0, 40, 30}));
    EXPECT_EQ(stack->frame().width, 120);
    EXPECT_EQ(lefts(), (std::vector<double>{0, 40, 80}));
    for (const auto& view : stack->views())
        EXPECT_EQ(view->frame().height, 30);
}

TEST_F(FastStackView, AChangeAtAnEndRelinksOnlyItsNeighbour)
{
    showLoose(stack);
    const auto old = item(30);
    stack->appendView(old);
    // The constraint that holds the last view to the stack's end. Putting a view in front must
    // leave this very object in place and active.
    const auto pin = stack->lastConstraint();
    const auto first = item(20);
    stack->prependView(first);
    EXPECT_EQ(stack->views().front(), first);
    EXPECT_EQ(stack->lastConstraint(), pin);
    EXPECT_TRUE(pin->isActive());
    EXPECT_EQ(lefts(), (std::vector<double>{0, 20}));

    stack->removeFirstView();
    EXPECT_EQ(stack->views(), std::vector{old});
    EXPECT_EQ(lefts(), std::vector<double>{0});
    stack->removeLastView();
    EXPECT_TRUE(stack->views().empty());
    EXPECT_TRUE(stack->subviews().empty());
    EXPECT_EQ(stack->firstConstraint(), nullptr);
    // Removing from an empty stack is allowed from both ends and does nothing.
    stack->removeFirstView();
    stack->removeLastView();
}

TEST_F(FastStackView, RemovingFromTheMiddleJoinsTheNeighbours)
{
    showLoose(stack);
    std::vector<Ref<UxView>> views;
    for (int index = 0; index < 5; ++index) {
        views.push_back(item(10 + index));
        stack->appendView(views.back());
    }
    // The widths are 10, 11, 12, 13 and 14. Without the 12 the views start at 0, 10, 21 and 34,
    // and the stack is 48 wide.
    stack->removeView(views[2]);
    // This view was never in the stack, so asking to remove it changes nothing.
    stack->removeView(item(5));
    EXPECT_EQ(stack->views(), (std::vector{views[0], views[1], views[3], views[4]}));
    EXPECT_EQ(lefts(), (std::vector<double>{0, 10, 21, 34}));
    EXPECT_EQ(stack->frame().width, 48);
}

TEST_F(FastStackView, RowsRunFromTheRightInRightToLeftLayout)
{
    UxApplication::setRightToLeft(true);
    stack->setSpacing(2);
    showLoose(stack, {300, 100});
    stack->appendView(item(40));
    stack->appendView(item(40));
    window->layoutIfNeeded();
    // The first view is at the right, behind the second one's 40 and the spacing of 2.
    EXPECT_EQ(stack->views()[0]->frame().x, 42);
    EXPECT_EQ(stack->views()[1]->frame().x, 0);
    // The direction belongs to the whole application, so it is put back for the tests that follow.
    UxApplication::setRightToLeft(false);
}

}
}
