/*
 * Checks where weak constraints put a view when required ones limit it, and how little of a very
 * wide view is drawn. The fixture keeps two sibling layers under one root; the first test puts an
 * item in one and a range in the other, and ties them through a guide in the root. Frames are read
 * through a helper that lays out first. The second test scrolls a wide view in a window and looks
 * at the rectangles it was asked to draw.
 */
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/UxScrollView.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

struct PlacedByWeakConstraints : testing::Test, WindowFixture {
    Ref<UxView> add(const Ref<UxView>& superview)
    {
        auto view = make<UxView>();
        // Otherwise the view's own frame would be turned into constraints that compete with those
        // the test adds.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        superview->addSubview(view);
        return view;
    }

    UxRect inRoot(const Ref<UxView>& view)
    {
        // Changed constraints reach the frames only with a layout pass, so frames are compared
        // after this call.
        root->layoutSubtreeIfNeeded();
        return view->convertRectToView(view->bounds(), root);
    }

    // Members are initialised in the order they are declared, so the root has to come before the
    // two layers that are added to it.
    Ref<UxView> root = make<UxView>(UxRect{0, 0, 400, 30});
    // Two subtrees, as a strip keeps its items apart from the controls drawn over them.
    Ref<UxView> items = add(root);
    Ref<UxView> controls = add(root);
};

TEST_F(PlacedByWeakConstraints, AWeakPinAcrossSubtreesHoldsUntilItsGuideOrItemLeaves)
{
    for (const auto& layer : {items, controls}) {
        UxLayoutConstraint::activateConstraints({layer->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
            layer->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
            layer->topAnchor().constraintEqualTo(root->topAnchor()),
            layer->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
    }
    const auto item = add(items);
    UxLayoutConstraint::activateConstraints({item->leadingAnchor().constraintEqualTo(items->leadingAnchor(), 100),
        item->widthAnchor().constraintEqualToConstant(60)});
    const auto range = add(controls);
    range->leadingAnchor().constraintGreaterThanOrEqualTo(controls->leadingAnchor(), 20)->setActive(true);
    range->trailingAnchor().constraintLessThanOrEqualTo(controls->trailingAnchor(), -20)->setActive(true);
    UxLayoutConstraint::activateConstraints({range->topAnchor().constraintEqualTo(controls->topAnchor()),
        range->bottomAnchor().constraintEqualTo(controls->bottomAnchor())});

    // A guide from the item's leading edge to a fraction of it; a fraction of 0 leaves the item's width out.
    const auto pin = [&](double fraction) {
        // The item starts at 100 and is 60 wide, so a fraction of 0.5 ends the guide at 100 + 30 =
        // 130.
        auto guide = make<UxLayoutGuide>();
        root->addSubview(guide, UxWindowOrderingMode::Below);
        UxLayoutConstraint::activateConstraints({guide->leadingAnchor().constraintEqualTo(item->leadingAnchor()),
            make<UxLayoutConstraint>(guide.get(), UxLayoutAttribute::Width, UxLayoutRelation::Equal, item.get(),
                UxLayoutAttribute::Width, fraction)});
        // Nobody keeps this constraint: taking the guide out of its superview is what ends it, and
        // the steps below rely on that.
        range->trailingAnchor().constraintEqualTo(guide->trailingAnchor(), 0, 49)->setActive(true);
        return guide;
    };
    const auto weakStart = range->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 60, 49);
    weakStart->setActive(true);
    auto guide = pin(0.5);
    // The range runs from the weak start at 60 to the guide's end at 130, which makes it 70 wide.
    EXPECT_EQ(inRoot(range), (UxRect{60, 0, 70, 30})) << "Priority 49 outweighs the pull towards small sizes";

    guide->removeFromSuperview();
    guide = pin(0);
    EXPECT_EQ(inRoot(range).maxX(), 100);
    EXPECT_EQ(inRoot(guide).width, 0);

    // Made again and again, the same constraints give the same frame.
    for (int round = 0; round < 20; ++round) {
        // The old guide goes first, since two guides at once would pull the same edge with equal
        // priority.
        guide->removeFromSuperview();
        guide = pin(0.25);
    }
    // A quarter of 60 is 15, so the range ends at 115 and is 115 - 60 = 55 wide.
    EXPECT_EQ(inRoot(range), (UxRect{60, 0, 55, 30}));

    // The item leaves its subtree, and the guide's ties to it go with it; the range keeps what is left.
    item->removeFromSuperview();
    // Nothing names the range's end any more, so only its limits are checked: a width that is not
    // negative, and an end no further than 400 - 20 = 380.
    const auto frame = inRoot(range);
    EXPECT_EQ(frame.x, 60);
    EXPECT_GE(frame.width, 0);
    EXPECT_LE(frame.maxX(), 380);

    guide->removeFromSuperview();
    // The pin to 60 is switched off before the pin to 0 comes, or two pins of priority 49 would
    // compete for one edge.
    weakStart->setActive(false);
    range->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 0, 49)->setActive(true);
    EXPECT_EQ(inRoot(range).x, 20) << "The required limit cuts what the weak pin asks";
}

/// Notes the rectangles it is asked to draw.
struct WideTrack : UxView {
    void drawRect(UxGraphicsContext&, UxRect dirtyRect) override { drawn.push_back(dirtyRect); }
    std::vector<UxRect> drawn;
};

TEST_F(PlacedByWeakConstraints, AVeryWideViewIsAskedToDrawOnlyWhatShows)
{
    const auto track = make<WideTrack>();
    track->setFrame({0, 0, 187000, 30});
    const auto scrollView = make<UxScrollView>(UxRect{0, 0, 400, 30});
    scrollView->setDocumentView(track);
    showInWindow(scrollView, {400, 30});
    window->displayIfNeeded();
    // Showing the window has drawn the track already; only what the scroll asks for should count.
    track->drawn.clear();
    track->scrollPoint({90000, 0});
    window->displayIfNeeded();
    ASSERT_FALSE(track->drawn.empty());
    for (const auto& rect : track->drawn) {
        EXPECT_LE(rect.width, 400);
        // One point is left for rounding outwards; anything further left is out of sight.
        EXPECT_GE(rect.x, 90000 - 1);
    }

    track->drawn.clear();
    // The visible part runs from 90000 to 90400, so this strip lies within it and has to be drawn.
    track->setNeedsDisplayInRect({90100, 0, 10, 30});
    window->displayIfNeeded();
    ASSERT_FALSE(track->drawn.empty());
    EXPECT_LE(track->drawn.back().width, 20) << "A pixel or two of room at each side at most";
}

}
}
