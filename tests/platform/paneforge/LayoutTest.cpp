/*
 * Builds small view trees, ties them together with constraints, mostly written as visual formats,
 * and compares the resulting frames with numbers worked out by hand. Views are registered by name
 * as they are added, the formats look them up by that name, and a layout pass has to run before a
 * frame is read. The vertical axis points up, so a distance from the top is subtracted from the
 * height of 100. Further cases cover mirroring, priorities, conflicts, the window's own size and
 * formats that cannot be parsed.
 */
#include "paneforge/windows/UxApplication.h"
#include "support/Surroundings.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

// Lets a test set what the layout asks a view for. The fields are plain, so a change after the
// first layout has to be announced with invalidateIntrinsicContentSize. A size of -1 means the
// view has no size of its own in that direction.
struct SizedView : UxView {
    UxSize intrinsicContentSize() const override { return size; }
    UxEdgeInsets alignmentRectInsets() const override { return insets; }
    double lastBaselineOffsetFromBottom() const override { return baseline; }

    UxSize size{-1, -1};
    UxEdgeInsets insets;
    double baseline = 0;
};

struct Layout : testing::Test, WindowFixture {
    // Adds to the root unless a superview is given. The name has to be registered here before a
    // format that uses it is installed.
    Ref<SizedView> add(const std::string& name, UxSize size = {-1, -1}, const Ref<UxView>& superview = nullptr)
    {
        const auto view = make<SizedView>();
        view->size = size;
        // Otherwise the view's frame would itself be turned into constraints and compete with
        // those of the test.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        (superview ? superview : root)->addSubview(view);
        views[name] = view;
        return view;
    }

    // In a format, "|" stands for the superview of the views it names, which need not be the root.
    // The constraints are already active when returned, so a test keeps them just to change or
    // deactivate them later.
    UxLayoutConstraints install(std::string_view format, UxLayoutFormatOptions options = {})
    {
        auto constraints =
            UxLayoutConstraint::constraintsWithVisualFormat(format, options, {{"gap", 5}, {"p", 499}}, views);
        UxLayoutConstraint::activateConstraints(constraints);
        return constraints;
    }

    // Frames change in a layout pass, so one is run first and the result reflects all changes made
    // up to this call.
    UxRect laidOut(const Ref<UxView>& view)
    {
        root->layoutSubtreeIfNeeded();
        return view->frame();
    }

    Ref<UxView> root = make<UxView>(UxRect{0, 0, 200, 100});
    UxLayoutViews views;
};

TEST_F(Layout, FormatsRunFromTheLeadingTopCornerAndMirror)
{
    const auto a = add("a", {40, 20});
    const auto b = add("b");
    install("H:|-gap-[a]-[b]-|", UxLayoutFormatOptions::AlignAllBottom);
    install("V:|-(10)-[a]");
    install("V:[b(==a)]");
    // x is the gap of 5, and y is 100 - 10 - 20 = 70.
    EXPECT_EQ(laidOut(a), (UxRect{5, 70, 40, 20}));
    // A plain "-" leaves 8 between siblings and 20 at the superview's edge: x is 5 + 40 + 8 = 53
    // and the width 200 - 20 - 53 = 127.
    EXPECT_EQ(laidOut(b), (UxRect{53, 70, 127, 20}));

    showInWindow(root, {200, 100});
    UxApplication::setRightToLeft(true);
    user.wait(0);
    // Mirrored in a width of 200: 200 - 5 - 40 = 155, and for the other view 200 - 53 - 127 = 20.
    // Widths and heights stay.
    EXPECT_EQ(laidOut(a), (UxRect{155, 70, 40, 20}));
    EXPECT_EQ(laidOut(b), (UxRect{20, 70, 127, 20}));
}

TEST_F(Layout, LeftAndRightDoNotMirror)
{
    UxApplication::setRightToLeft(true);
    const auto a = add("a", {40, 20});
    root->addConstraint(a->leftAnchor().constraintEqualTo(root->leftAnchor(), 10));
    // Measured from the leading edge it would be 200 - 10 - 40 = 150.
    EXPECT_EQ(laidOut(a).x, 10);
}

TEST_F(Layout, OneStrongerConstraintOutweighsAnyNumberOfWeakerOnes)
{
    const auto a = add("a");
    for (int count = 0; count < 50; ++count)
        install("[a(10@498)]");
    // The metric p is 499, just one above the fifty others. Priorities are ranks, not weights that
    // add up, so 90 wins over 10 outright.
    const auto stronger = install("[a(90@p)]");
    EXPECT_EQ(laidOut(a).width, 90);

    // Without a priority the limit is required. The wish for 90 is not dropped but met as closely
    // as allowed, which gives 60, and 70 once the limit is raised.
    const auto limit = install("[a(<=60)]");
    EXPECT_EQ(laidOut(a).width, 60) << "An unmet constraint comes as near as it can";
    limit[0]->setConstant(70);
    EXPECT_EQ(laidOut(a).width, 70);
    UxLayoutConstraint::deactivateConstraints(stronger);
    EXPECT_EQ(laidOut(a).width, 10);
}

TEST_F(Layout, AlignmentRectsAndBaselinesAreWhatLinesUp)
{
    const auto a = add("a", {40, 20});
    const auto b = add("b", {30, 10});
    a->insets = {.top = 1, .left = 2, .bottom = 3, .right = 4};
    a->baseline = 6;
    b->baseline = 2;
    install("H:|[a][b]", UxLayoutFormatOptions::AlignAllLastBaseline);
    install("V:|[a]");
    // The insets widen the frame around the aligned 40 by 20: the width is 40 + 2 + 4, the height
    // 20 + 1 + 3. The aligned top sits at 100, so the frame reaches to 101 and starts at 77.
    EXPECT_EQ(laidOut(a), (UxRect{-2, 77, 46, 24}));
    // The baseline of a is 6 above its aligned bottom, 77 + 3 + 6 = 86, and b needs 2 below that,
    // so 84. Its x follows the aligned right edge, -2 + 46 - 4 = 40.
    EXPECT_EQ(laidOut(b), (UxRect{40, 84, 30, 10}));

    b->baseline = 0;
    b->invalidateIntrinsicContentSize();
    EXPECT_EQ(laidOut(b).y, 86);
}

TEST_F(Layout, ConstraintsLeaveWithTheirViewAndCanComeBack)
{
    const auto outer = add("outer");
    const auto inner = add("inner", {30, 10}, outer);
    // Here "|" is outer, which becomes 7 + 30 = 37 wide and holds both constraints itself.
    install("H:|-7-[inner]|");
    const auto across = inner->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -3);
    across->setActive(true);
    // inner ends at 200 - 3 = 197, so outer starts at 197 - 37 = 160.
    EXPECT_EQ(laidOut(outer).x, 160);

    outer->removeFromSuperview();
    // This constraint reaches outside the removed subtree and goes inactive, while the two inside
    // outer stay with it.
    EXPECT_FALSE(across->isActive());
    EXPECT_EQ(outer->constraints().size(), 2u);

    root->addSubview(outer);
    // Adding the same constraint twice must leave one, as the count below checks.
    root->addConstraints({across, across});
    outer->setHidden(true);
    root->setFrameSize({300, 100});
    EXPECT_EQ(root->constraints().size(), 1u);
    EXPECT_EQ(laidOut(outer).x, 260) << "A hidden view keeps its constraints";
}

/// Sets the offset of its content in its own layout, by a flag that constraints come and go with.
struct BandedView : UxView {
    void layout() override
    {
        // The constant has to be set before the base class lays out, or this pass would still use
        // the old one. The offset must be assigned before the first pass, since it is used
        // unchecked.
        offset->setConstant(hasBand ? 20 : 0);
        UxView::layout();
    }

    bool hasBand = true;
    Ref<UxLayoutConstraint> offset;
};

TEST_F(Layout, AddingOrRemovingAConstraintLaysItsViewOutAgain)
{
    const auto banded = make<BandedView>();
    banded->setFrame({0, 0, 200, 100});
    root->addSubview(banded);
    const auto content = add("content", {50, 10}, banded);
    banded->offset = content->topAnchor().constraintEqualTo(banded->topAnchor());
    banded->addConstraint(banded->offset);
    install("H:|[content]");
    // Equals the content's own width of 50, so it changes no frame whether present or not.
    const auto band = content->widthAnchor().constraintEqualToConstant(50);
    banded->addConstraint(band);
    EXPECT_EQ(laidOut(content).maxY(), 80);

    // Taking the band's constraint away moves nothing by itself, so only the view's layout can bring the change.
    banded->hasBand = false;
    // Nobody is told of the changed flag. Removing the constraint has to mark the view for layout,
    // and its layout then sets the offset from 20 to 0, moving the top from 80 to 100.
    banded->removeConstraint(band);
    EXPECT_EQ(laidOut(content).maxY(), 100);
    banded->hasBand = true;
    banded->addConstraint(band);
    EXPECT_EQ(laidOut(content).maxY(), 80);
}

TEST_F(Layout, ConstraintsFollowViewsThatArePlacedByFrame)
{
    const auto placed = make<UxView>(UxRect{10, 60, 50, 30});
    placed->setAutoresizingMask(UxAutoresizingMask::WidthSizable | UxAutoresizingMask::MinYMargin);
    root->addSubview(placed);
    const auto follower = add("follower", {10, 10});
    // Not made by add, so it keeps its autoresizing and has to be registered by hand.
    views["placed"] = placed;
    install("H:[placed][follower]", UxLayoutFormatOptions::AlignAllTop);
    EXPECT_EQ(laidOut(follower), (UxRect{60, 80, 10, 10}));

    root->setFrameSize({240, 150});
    // The root grew by 40 and 50: the width takes the 40, the margin below takes the 50, and the
    // follower moves with the new edges.
    EXPECT_EQ(laidOut(placed), (UxRect{10, 110, 90, 30}));
    EXPECT_EQ(laidOut(follower), (UxRect{100, 130, 10, 10}));
}

TEST_F(Layout, FittingSizeLooksOnlyInside)
{
    const auto box = add("box");
    add("content", {33, 12}, box);
    install("H:|-gap-[content]-gap-|");
    install("V:|[content]-(>=4)-|");
    install("H:|[box]|");
    EXPECT_EQ(laidOut(box).width, 200);
    // The width is 5 + 33 + 5 = 43 and the height 12 + 4 = 16. The constraints that stretch the
    // box to 200 lie outside it and do not count.
    EXPECT_EQ(box->fittingSize(), (UxSize{43, 16}));
}

TEST_F(Layout, AWindowYieldsOnlyToContentAbove500)
{
    add("a");
    install("V:|[a]|");
    // The view is pinned to the root's top and bottom, so its height is that of the window's
    // content.
    const auto height = install("V:[a(160@490)]")[0];
    showInWindow(root, {200, 100});
    const double top = window->frame().maxY();
    EXPECT_EQ(window->frame().height, 100);

    height->setPriority(510);
    user.wait(0);
    EXPECT_EQ(window->frame().size(), (UxSize{200, 160}));
    // The window grows downwards, so its top edge stays and its origin drops by 60.
    EXPECT_EQ(window->frame().maxY(), top);
}

TEST_F(Layout, AConflictIsLoggedOnceAndSurvived)
{
    const CapturedLog log;
    const auto a = add("a");
    install("[a(30)]");
    const auto rival = install("[a(50)]");
    // Both widths are required and cannot both hold. Which one gives way is left open, so either
    // is accepted.
    EXPECT_THAT(laidOut(a).width, testing::AnyOf(30, 50));
    // Forces a second pass over the same conflict, which must not log it again.
    root->setNeedsLayout();
    laidOut(a);
    EXPECT_EQ(log.entries.size(), 1u);

    UxLayoutConstraint::deactivateConstraints(rival);
    EXPECT_EQ(laidOut(a).width, 30);
}

TEST_F(Layout, AMalformedFormatIsQuoted)
{
    add("a");
    // The expected text is a regular expression matched against the dying process's error output,
    // hence the escaped bar and bracket.
    EXPECT_DEATH(install("H:|-[a"), "\"H:\\|-\\[a\"");
    EXPECT_DEATH(install("H:|-nothing-[a]"), "no metric \"nothing\"");
}

}
}
