/*
 * Builds small view trees and checks hit testing, frame notifications, redrawing, layer borders,
 * pointer tracking and the path of the keyboard. The view types override a few hooks to record
 * what reaches them, to claim it or to refuse it, and the fixture adds a root view of 200 by 100
 * and simulated input. Tests that draw or take input put a view in a window first; hit testing and
 * frame changes are checked without one.
 */
#include "basework/UxNotificationCenter.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct FlippedView : UxView {
    bool isFlipped() const override { return true; }
};

/// Takes the clicks meant for anything inside it.
struct Cover : UxView {
    // The base result is used only to learn whether the point is inside; any hit, even on a child,
    // becomes this view, and a miss stays null so that other views can be found.
    Ref<UxView> hitTest(UxPoint point) override { return UxView::hitTest(point) ? refTo(this) : nullptr; }
};

/// Remembers what it was asked to draw and what the pointer did.
struct Canvas : UxView {
    void drawRect(UxGraphicsContext&, UxRect dirtyRect) override { drawn.push_back(dirtyRect); }
    void mouseEntered(const UxEvent&) override { heard.push_back("entered"); }
    void mouseExited(const UxEvent&) override { heard.push_back("exited"); }

    std::vector<UxRect> drawn;
    std::vector<std::string> heard;
};

/// A responder that may not want the keyboard, or refuse it when offered, and counts the keys that reach it.
struct Field : UxView {
    // Two separate refusals: a view that does not accept is passed over by Tab, while one that
    // refuses on being asked makes makeFirstResponder fail.
    bool acceptsFirstResponder() const override { return accepts; }
    bool becomeFirstResponder() override { return !refuses; }
    void keyDown(const UxEvent& event) override
    {
        // Counted and then passed on, so that the base class's handling of Tab still moves the
        // focus.
        ++keys;
        UxView::keyDown(event);
    }
    bool accepts = true;
    bool refuses = false;
    int keys = 0;
};

struct Views : testing::Test, WindowFixture {
    Ref<UxView> root = make<UxView>(UxRect{0, 0, 200, 100});
};

TEST_F(Views, HitTestingFindsTheDeepestViewThroughFlippedAndUnflippedParents)
{
    // The flipped view fills the top half of its unflipped parent; its child sits at its own top left corner.
    const auto flipped = make<FlippedView>(UxRect{0, 50, 100, 50});
    const auto corner = make<UxView>(UxRect{0, 0, 20, 10});
    const auto cover = make<Cover>(UxRect{120, 0, 80, 100});
    root->addSubview(flipped);
    flipped->addSubview(corner);
    root->addSubview(cover);
    cover->addSubview(make<UxView>(UxRect{0, 0, 10, 10}));

    // In the flipped view y is 100 - 95 = 5, within the child's 0 to 10; the next point gives 45,
    // below the child, so the flipped view itself answers. An x of 110 lies between the flipped
    // view and the cover, which leaves the root.
    EXPECT_EQ(root->hitTest({5, 95}), corner);
    EXPECT_EQ(root->hitTest({5, 55}), flipped);
    EXPECT_EQ(root->hitTest({150, 5}), cover);
    EXPECT_EQ(root->hitTest({110, 5}), root);
    // The child is not flipped, so its origin is its lower left corner, which is 10 below the
    // flipped view's top and so at 100 - 10 = 90 in the root.
    EXPECT_EQ(corner->convertPointToView({0, 0}, root), (UxPoint{0, 90}));

    // Hidden means the flag: a hidden view is out of the way, and its children with it, but keeps its own flag.
    flipped->setHidden(true);
    EXPECT_EQ(root->hitTest({5, 95}), root);
    EXPECT_FALSE(corner->isHidden());
    EXPECT_TRUE(corner->isHiddenOrHasHiddenAncestor());
}

TEST_F(Views, FrameChangesArePostedUnlessTheViewSaysNot)
{
    const auto view = make<UxView>(UxRect{0, 0, 10, 10});
    root->addSubview(view);
    int posts = 0;
    const auto observation = UxNotificationCenter::defaultCenter().addObserver(
        UxViewFrameDidChangeNotification, view.get(), [&](const UxNotification&) { ++posts; });
    view->setFrame({5, 5, 10, 10});
    // The same frame again changes nothing and posts nothing, so the new origin and the new size
    // account for the two posts.
    view->setFrame({5, 5, 10, 10});
    view->setFrameSize({20, 10});
    EXPECT_EQ(posts, 2);
    view->setPostsFrameChangedNotifications(false);
    view->setFrameOrigin({0, 0});
    EXPECT_EQ(posts, 2);
}

TEST_F(Views, OnlyTheDirtyRectangleOfAVeryWideViewIsDrawn)
{
    const auto wide = make<Canvas>(UxRect{0, 0, 187000, 100});
    root->addSubview(wide);
    showInWindow(root, {200, 100});
    ASSERT_FALSE(wide->drawn.empty());
    for (const auto& rect : wide->drawn)
        EXPECT_LE(rect.width, 200) << "drew " << rect.width << " points";

    // Forgets the first drawing, so that only the redraw caused by the small rectangle is counted.
    wide->drawn.clear();
    wide->setNeedsDisplayInRect({40, 10, 5, 5});
    user.wait(0);
    ASSERT_EQ(wide->drawn.size(), 1u);
    // Equal only if the drawn rectangle covers the marked one entirely; it may be somewhat larger,
    // but not wider than 20.
    EXPECT_EQ(wide->drawn[0].intersection({40, 10, 5, 5}), (UxRect{40, 10, 5, 5}));
    EXPECT_LE(wide->drawn[0].width, 20);
}

TEST_F(Views, ALayersBorderCoversItsWidthInsideTheEdgeAndFollowsTheRoundedCorners)
{
    const auto view = make<UxView>(UxRect{0, 0, 60, 40});
    view->layer()->setBackgroundColor(UxColor::whiteColor());
    view->layer()->setBorderColor(UxColor::systemRedColor());
    view->layer()->setBorderWidth(2);
    view->layer()->setCornerRadius(8);
    const auto ground = make<UxView>(UxRect{0, 0, 100, 80});
    ground->layer()->setBackgroundColor(UxColor::blackColor());
    ground->addSubview(view);
    showInWindow(ground, {100, 80});
    // Points of the lower left quarter, which the other three mirror; the corner's centre is at 8, 8.
    struct Case {
        UxPoint point;
        UxColor color;
    };
    // On the straight edges the border takes 0 to 2. In the corner it lies between 6 and 8 from
    // the centre: {2.5, 2.5} is about 7.8 away and red, {4, 4} about 5.7 and white, {0, 0} about
    // 11.3 and so outside, where the black ground shows.
    for (const auto& [point, color] :
        {Case{{0, 20}, UxColor::systemRedColor()}, Case{{1, 20}, UxColor::systemRedColor()},
            Case{{2, 20}, UxColor::whiteColor()}, Case{{30, 1}, UxColor::systemRedColor()},
            Case{{30, 2}, UxColor::whiteColor()}, Case{{2.5, 2.5}, UxColor::systemRedColor()},
            Case{{4, 4}, UxColor::whiteColor()}, Case{{0, 0}, UxColor::blackColor()},
            Case{{59, 20}, UxColor::systemRedColor()}, Case{{57, 20}, UxColor::whiteColor()}}) {
        EXPECT_TRUE(looksLike(colorAt(view, point), color)) << point.x << ", " << point.y;
    }
}

TEST_F(Views, TrackingAreasTellOfThePointerComingAndGoing)
{
    const auto canvas = make<Canvas>(UxRect{20, 20, 50, 50});
    root->addSubview(canvas);
    // The rectangle can stay empty because InVisibleRect makes the area follow the visible part of
    // the view.
    canvas->addTrackingArea({{}, UxTrackingAreaOptions::MouseEnteredAndExited | UxTrackingAreaOptions::InVisibleRect});
    showInWindow(root, {200, 100});
    user.moveMouse(canvas);
    user.moveMouse(canvas, UxPoint{5, 5});
    user.moveMouse(root, UxPoint{150, 50});
    EXPECT_THAT(canvas->heard, testing::ElementsAre("entered", "exited"));
}

TEST_F(Views, TheKeyboardFollowsTheKeyViewLoopPastAViewThatTakesNone)
{
    const auto first = make<Field>(UxRect{0, 0, 50, 20});
    const auto passive = make<Field>(UxRect{60, 0, 50, 20});
    const auto last = make<Field>(UxRect{120, 0, 50, 20});
    const auto refusing = make<Field>(UxRect{0, 50, 50, 20});
    passive->accepts = false;
    refusing->refuses = true;
    for (const auto& field : {first, passive, last, refusing})
        root->addSubview(field);
    first->setNextKeyView(passive);
    passive->setNextKeyView(last);
    last->setNextKeyView(first);
    showInWindow(root, {200, 100});

    EXPECT_FALSE(window->makeFirstResponder(refusing));
    // After a refusal the window itself is the first responder.
    EXPECT_EQ(window->firstResponder(), window);
    EXPECT_TRUE(window->makeFirstResponder(first));
    int updates = 0;
    const auto observation = UxNotificationCenter::defaultCenter().addObserver(
        UxWindowDidUpdateNotification, window.get(), [&](const UxNotification&) { ++updates; });
    user.press(Key::Tab);
    EXPECT_EQ(window->firstResponder(), last);
    EXPECT_EQ(first->keys + last->keys, 1);
    EXPECT_GE(updates, 1);
    user.press(Key::Tab, UxEventModifierFlags::Shift);
    EXPECT_EQ(window->firstResponder(), first);
}

TEST_F(Views, KeyEquivalentsTakeCtrlAsThePrimaryModifier)
{
    int presses = 0;
    const auto button = UxButton::buttonWithTitle("Save", [&] {
        ++presses;
        EXPECT_NE(UxApplication::currentEvent(), nullptr);
    });
    button->setFrame({0, 0, 80, 24});
    button->setKeyEquivalent("s", UxEventModifierFlags::Command);
    root->addSubview(button);
    showInWindow(root, {200, 100});
    // The Option press goes first to show that the letter with another modifier does nothing, so
    // the one press counted later belongs to Command.
    user.press('s', UxEventModifierFlags::Option);
    EXPECT_EQ(presses, 0);
    user.press('s', UxEventModifierFlags::Command);
    EXPECT_EQ(presses, 1);
}

}
}
