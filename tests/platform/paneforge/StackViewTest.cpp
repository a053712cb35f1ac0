/*
 * Lays out stack views inside a root of 200 by 100 and checks the resulting frames, the lists the
 * stack keeps and what is drawn or hit. The views are boxes with a fixed natural size, so the
 * expected frames can be worked out by hand. A test fills the stack, pins it to the root with
 * place, and reads frames through laidOut, which runs the layout first. Since y runs up, distances
 * from the top are subtracted from the height.
 */
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

// A view whose natural size the test sets and which fills itself with one colour, so that it can
// be found both by its frame and by its pixels.
struct Box : UxView {
    UxSize intrinsicContentSize() const override { return size; }
    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        context.fill(UxBezierPath::withRect(bounds()), color);
    }
    UxSize size;
    UxColor color = UxColor::systemRedColor();
};

struct StackView : testing::Test, WindowFixture {
    Ref<Box> box(double width, double height)
    {
        const auto view = make<Box>();
        view->size = {width, height};
        // High hugging in both directions keeps a box at its natural size unless something else in
        // the layout must stretch.
        view->setContentHuggingPriority(UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Horizontal);
        view->setContentHuggingPriority(UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Vertical);
        return view;
    }

    /// Puts the stack in the top left corner of the root, and lets it fill the root where asked.
    void place(bool fills)
    {
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(stack);
        const UxLayoutViews views{{"s", stack}};
        // An empty format stands for an edge that is not pinned and is skipped below. Without the
        // right and bottom edges, the stack's size comes from its contents.
        for (const auto* format : {"H:|[s]", "V:|[s]", fills ? "H:[s]|" : "", fills ? "V:[s]|" : ""}) {
            if (*format)
                UxLayoutConstraint::activateConstraints(
                    UxLayoutConstraint::constraintsWithVisualFormat(format, {}, {}, views));
        }
    }

    UxRect laidOut(const Ref<UxView>& view)
    {
        root->layoutSubtreeIfNeeded();
        return view->frame();
    }

    Ref<UxView> root = make<UxView>(UxRect{0, 0, 200, 100});
    Ref<UxStackView> stack = make<UxStackView>();
};

TEST_F(StackView, AColumnHugsItsViewsAndClosesUpOverAHiddenOne)
{
    const auto a = box(40, 20);
    const auto b = box(60, 10);
    const auto c = box(30, 10);
    stack = UxStackView::stackViewWithViews({a, b, c});
    stack->setOrientation(UxLayoutOrientation::Vertical);
    stack->setAlignment(UxLayoutAttribute::Leading);
    stack->setSpacing(5);
    stack->setEdgeInsets({.top = 5, .bottom = 7});
    stack->setHuggingPriority(UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Vertical);
    // The custom gap comes after b, so it is 5 from a to b and 8 from b to c.
    stack->setCustomSpacing(8, b);
    // The height is 5 + 20 + 5 + 10 + 8 + 10 + 7 = 65 and the width that of the widest box, 60.
    // Pinned to the top of the root, the stack starts at y = 100 - 65 = 35.
    place(false);

    // y runs up in the root and in the stack.
    EXPECT_EQ(laidOut(stack), (UxRect{0, 35, 60, 65}));
    // Down from the stack's top: 65 - 5 - 20 = 40 for a, 40 - 5 - 10 = 25 for b, and 25 - 8 - 10 =
    // 7 for c, which is the bottom inset.
    EXPECT_EQ(laidOut(a), (UxRect{0, 40, 40, 20}));
    EXPECT_EQ(laidOut(b), (UxRect{0, 25, 60, 10}));
    EXPECT_EQ(laidOut(c), (UxRect{0, 7, 30, 10}));

    b->setHidden(true);
    // The gap after b goes with it: 5 + 20 + 5 + 10 + 7 = 47, so y = 53, and a is now the widest
    // at 40.
    EXPECT_EQ(laidOut(stack), (UxRect{0, 53, 40, 47}));
    EXPECT_EQ(laidOut(c), (UxRect{0, 7, 30, 10}));
    EXPECT_THAT(stack->detachedViews(), testing::ElementsAre(b));

    b->setHidden(false);
    EXPECT_EQ(laidOut(stack), (UxRect{0, 35, 60, 65}));
    EXPECT_TRUE(stack->detachedViews().empty());
}

TEST_F(StackView, GravitiesHoldTheStartTheMiddleAndTheEndAndMirror)
{
    const auto start = box(20, 10);
    const auto middle = box(30, 10);
    const auto end = box(40, 10);
    // Added in reverse, to show that the order of the list comes from the gravities and not from
    // the calls.
    stack->addView(end, UxStackViewGravity::Trailing);
    stack->addView(middle, UxStackViewGravity::Center);
    stack->addView(start, UxStackViewGravity::Leading);
    place(true);
    EXPECT_THAT(stack->arrangedSubviews(), testing::ElementsAre(start, middle, end));

    EXPECT_EQ(laidOut(start), (UxRect{0, 45, 20, 10}));
    // Centred in the whole width, not between its neighbours: (200 - 30) / 2 = 85. Across the row,
    // y is (100 - 10) / 2 = 45.
    EXPECT_EQ(laidOut(middle), (UxRect{85, 45, 30, 10}));
    EXPECT_EQ(laidOut(end), (UxRect{160, 45, 40, 10}));

    showInWindow(root, {200, 100});
    UxApplication::setRightToLeft(true);
    user.wait(0);
    // Mirrored, the leading box ends at the right edge, 200 - 20 = 180, and the trailing one
    // starts at 0. The middle one stays where it was.
    EXPECT_EQ(laidOut(start).x, 180);
    EXPECT_EQ(laidOut(middle).x, 85);
    EXPECT_EQ(laidOut(end).x, 0);
}

TEST_F(StackView, DistributionsShareOutTheRoom)
{
    struct Case {
        UxStackViewDistribution distribution;
        std::vector<UxRect> frames;
    };
    for (const auto& [distribution, frames] : {
             // Fill leaves the last box 200 - 2 * 20 - 2 * 10 = 140. FillEqually gives each (200 -
             // 2 * 10) / 3 = 60. EqualSpacing keeps the boxes at 20 and widens the gaps to (200 -
             // 3 * 20) / 2 = 70, so the spacing of 10 is only a minimum there.
             Case{UxStackViewDistribution::Fill, {{0, 45, 20, 10}, {30, 45, 20, 10}, {60, 45, 140, 10}}},
             Case{UxStackViewDistribution::FillEqually, {{0, 45, 60, 10}, {70, 45, 60, 10}, {140, 45, 60, 10}}},
             Case{UxStackViewDistribution::EqualSpacing, {{0, 45, 20, 10}, {90, 45, 20, 10}, {180, 45, 20, 10}}},
         }) {
        SCOPED_TRACE(static_cast<int>(distribution));
        // A new root and stack for each case, so that no constraints carry over from the one
        // before.
        root = make<UxView>(UxRect{0, 0, 200, 100});
        stack = make<UxStackView>();
        std::vector<Ref<UxView>> views;
        for (int index = 0; index < 3; ++index) {
            views.push_back(box(20, 10));
            stack->addArrangedSubview(views.back());
        }
        // The last one gives way first.
        views.back()->setContentHuggingPriority(10, UxLayoutOrientation::Horizontal);
        stack->setDistribution(distribution);
        stack->setSpacing(10);
        place(true);
        for (std::size_t index = 0; index < views.size(); ++index)
            EXPECT_EQ(laidOut(views[index]), frames[index]);
    }
}

TEST_F(StackView, ListsFollowInsertionsRemovalsAndVisibility)
{
    const auto a = box(10, 10);
    const auto b = box(10, 10);
    const auto c = box(10, 10);
    stack->addArrangedSubview(b);
    stack->insertArrangedSubview(a, 0);
    // An index past the end appends.
    stack->insertArrangedSubview(c, 5);
    EXPECT_THAT(stack->arrangedSubviews(), testing::ElementsAre(a, b, c));
    place(true);

    stack->setVisibilityPriority(UxStackViewVisibilityPriorityNotVisible, b);
    EXPECT_THAT(stack->detachedViews(), testing::ElementsAre(b));
    // With b out of the layout, one default gap of 8 separates a and c, not two.
    EXPECT_EQ(laidOut(c).x, laidOut(a).maxX() + 8);

    c->removeFromSuperview();
    EXPECT_THAT(stack->arrangedSubviews(), testing::ElementsAre(a, b));
    // This only takes a out of the arrangement; it stays a subview. Below, removeView takes it out
    // of the superview as well.
    stack->removeArrangedSubview(a);
    EXPECT_THAT(stack->arrangedSubviews(), testing::ElementsAre(b));
    EXPECT_EQ(a->superview(), stack);

    stack->setViews({c, a}, UxStackViewGravity::Top);
    EXPECT_THAT(stack->viewsInGravity(UxStackViewGravity::Top), testing::ElementsAre(c, a));
    stack->removeView(a);
    EXPECT_EQ(a->superview(), nullptr);
    EXPECT_EQ(laidOut(c).x, 0);
}

TEST_F(StackView, AViewThatIsNotVisibleIsNeitherDrawnNorHitUntilItsPriorityReturns)
{
    const auto a = box(40, 20);
    const auto b = box(40, 20);
    a->color = UxColor::systemBlueColor();
    stack->setViews({a, b}, UxStackViewGravity::Top);
    stack->setOrientation(UxLayoutOrientation::Vertical);
    place(true);
    showInWindow(root, {200, 100});
    const auto where = laidOut(b);
    // Let go of by the layout, b would be drawn and hit wherever its frame was left.
    const auto placesOfB = [&] {
        int count = 0;
        // The step of 12 is less than either side of a 40 by 20 box, so a box left anywhere inside
        // the area cannot slip between the sample points.
        for (double x = 2; x < 200; x += 12) {
            for (double y = 2; y < 100; y += 12) {
                const bool isHit = stack->hitTest(stack->convertPointToView({x, y}, root)) == b;
                // The other box is blue, so red can only come from b. A point counts if b is hit
                // or seen there, and zero therefore rules out both.
                count += isHit || looksLike(colorAt(stack, {x, y}), UxColor::systemRedColor());
            }
        }
        return count;
    };
    // Shows that the probe does find b while it is visible; without this, the zero below would
    // prove nothing.
    ASSERT_GT(placesOfB(), 0);

    stack->setVisibilityPriority(UxStackViewVisibilityPriorityNotVisible, b);
    root->layoutSubtreeIfNeeded();
    EXPECT_EQ(placesOfB(), 0);
    EXPECT_THAT(stack->detachedViews(), testing::ElementsAre(b));
    b->setHidden(false);
    EXPECT_TRUE(b->isHidden()) << "its owner cannot show it while it is not visible";

    stack->setVisibilityPriority(UxStackViewVisibilityPriorityMustHold, b);
    EXPECT_EQ(laidOut(b), where);
    EXPECT_GT(placesOfB(), 0);

    // What the owner hid stays hidden across the priority; what the stack hid shows when the stack lets it go.
    b->setHidden(true);
    stack->setVisibilityPriority(UxStackViewVisibilityPriorityNotVisible, b);
    stack->setVisibilityPriority(UxStackViewVisibilityPriorityMustHold, b);
    EXPECT_TRUE(b->isHidden());
    b->setHidden(false);
    // Here the stack, not the owner, hides a, so removing it from the arrangement must show it
    // again.
    stack->setVisibilityPriority(UxStackViewVisibilityPriorityNotVisible, a);
    stack->removeArrangedSubview(a);
    EXPECT_FALSE(a->isHidden());
    EXPECT_EQ(a->superview(), stack);
}

}
}
