/*
 * Drives a scroll view with simulated presses, moves, releases and wheel turns, and checks the
 * order of its delegate calls, the velocity it reports and where its content comes to rest. One
 * shared log takes both the delegate's calls and the releases that reach the view behind, so a
 * single list shows how the two interleave. The fixture puts the scroll view inside that backdrop,
 * in a window. Time passes through the simulated user's waits, which give the drags their speed
 * and let a coast run out.
 */
#include "paneforge/views/UxKineticScrollView.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// Writes down what the scroll view reports, and what reaches the view behind it.
struct Reports : UxObject, UxScrollViewDelegate {
    void didBeginScrollInScrollView(UxScrollView&) override { log.push_back("begin"); }
    void didEndScrollInScrollView(UxScrollView& scrollView) override
    {
        log.push_back("end");
        // Read inside the callback, so a test can tell that the content had already arrived when
        // the end was reported.
        offsetAtEnd = scrollView.contentView()->bounds().origin();
    }
    void scrollViewBeganMomentum(UxScrollView&, UxPoint velocity, UxPoint& target) override
    {
        log.push_back("coast");
        this->velocity = velocity;
        // The target is passed by reference and may be replaced below, so the scroll view's own
        // proposal has to be copied first.
        proposed = target;
        if (moveTarget)
            target = moveTarget(target);
    }

    std::vector<std::string> log;
    UxPoint velocity;
    UxPoint proposed;
    UxPoint offsetAtEnd;
    // While this is empty, the proposed target stands.
    std::function<UxPoint(UxPoint)> moveTarget;
};

class Backdrop : public UxView {
public:
    // The scroll view is a subview of this one, so a release logged here is one that it let
    // through.
    void mouseUp(const UxEvent&) override { reports->log.push_back("release"); }
    Ref<Reports> reports;
};

struct KineticScrollView : testing::Test, WindowFixture {
    KineticScrollView()
    {
        backdrop->reports = reports;
        backdrop->addSubview(scrollView);
        // A 2000 wide document in a 200 wide view gives offsets from 0 to 1800.
        scrollView->setDocumentView(make<UxView>(UxRect{0, 0, 2000, 30}));
        scrollView->setDelegate(reports);
        showInWindow(backdrop);
    }

    double offset() const { return scrollView->contentView()->bounds().x; }

    /// Presses in the middle and moves by the steps, one every hundredth of a second.
    void drag(const std::vector<double>& steps)
    {
        _x = 100;
        user.mouseDown(scrollView, UxPoint{_x, 15});
        moveBy(steps);
    }

    void moveBy(const std::vector<double>& steps)
    {
        for (const double step : steps) {
            // The wait comes before the move, so each step takes a hundredth of a second: 40
            // points in 0.01 s make 4000 points a second.
            user.wait(0.01);
            // The position carries on from the last step and may leave the view: three steps of
            // -40 end at 100 - 120 = -20.
            _x += step;
            user.moveMouse(scrollView, UxPoint{_x, 15});
        }
    }

    Ref<Reports> reports = make<Reports>();
    Ref<Backdrop> backdrop = make<Backdrop>();
    Ref<UxKineticScrollView> scrollView = make<UxKineticScrollView>(UxRect{0, 0, 200, 30});

private:
    double _x = 0;
};

TEST_F(KineticScrollView, AFlickFollowsTheFingerThenCoastsToTheRestingPointTheDelegateChose)
{
    scrollView->contentView()->scrollToPoint({500, 0});
    drag({-40, -40, -40});
    EXPECT_THAT(reports->log, ElementsAre("begin"));
    // The content goes against the finger: 500 + 3 * 40 = 620.
    EXPECT_EQ(offset(), 620);

    // Has to be in place before the release, because that is when the target is asked for.
    reports->moveTarget = [](UxPoint) { return UxPoint{1000, 0}; };
    user.mouseUp();
    EXPECT_THAT(reports->log, ElementsAre("begin", "release", "coast"));
    EXPECT_NEAR(reports->velocity.x, 4000, 1) << "the offset grows as the finger moves left";
    EXPECT_EQ(reports->proposed.x, 1800) << "it would have gone on past the end";
    EXPECT_TRUE(scrollView->isScrolling());
    EXPECT_TRUE(scrollView->isCoasting());

    // Long enough to have moved, too short to have arrived, so a jump straight to the target would
    // fail here.
    user.wait(0.05);
    EXPECT_GT(offset(), 620);
    EXPECT_LT(offset(), 1000);
    user.wait(2);
    EXPECT_THAT(reports->log, ElementsAre("begin", "release", "coast", "end"));
    EXPECT_EQ(reports->offsetAtEnd.x, 1000);
    EXPECT_FALSE(scrollView->isScrolling());
}

TEST_F(KineticScrollView, ATapIsNoScrollAndAFingerThatRestedThrowsNothing)
{
    // Two points are too few to begin a scroll, so no begin, coast or end is expected, yet the
    // release still gets through.
    drag({2});
    user.mouseUp();
    EXPECT_THAT(reports->log, ElementsAre("release")) << "a press that has hardly moved is no scroll";
    EXPECT_EQ(offset(), 0);

    reports->log.clear();
    // Moving right at offset 0 has nowhere to scroll to, but it still counts as a scroll and
    // begins one.
    drag({30, 30});
    user.wait(0.2);
    user.mouseUp();
    EXPECT_THAT(reports->log, ElementsAre("begin", "release", "coast", "end"));
    EXPECT_EQ(reports->velocity, UxPoint{}) << "the finger lay still before it let go";
}

TEST_F(KineticScrollView, APressCatchesTheCoastingDocumentWithinTheSameScroll)
{
    scrollView->contentView()->scrollToPoint({500, 0});
    drag({-40, -40});
    user.mouseUp();
    user.wait(0.1);
    const double caught = offset();

    // Set after the first release, so it steers just the second one. It rounds to multiples of 16:
    // a document caught at 700 would settle at round(43.75) * 16 = 704.
    reports->moveTarget = [](UxPoint target) { return UxPoint{std::round(target.x / 16) * 16, 0}; };
    user.mouseDown(scrollView);
    user.wait(1);
    // A second of holding must not move the document: the press has stopped the coast for good,
    // not merely paused it.
    EXPECT_EQ(offset(), caught);
    user.mouseUp();
    user.wait(1);
    // There is no end and no second begin between the two releases, because the catch belongs to
    // the scroll already under way.
    EXPECT_THAT(reports->log, ElementsAre("begin", "release", "coast", "release", "coast", "end"));
    EXPECT_EQ(reports->velocity, UxPoint{});
    EXPECT_EQ(offset(), std::round(caught / 16) * 16);
}

TEST_F(KineticScrollView, TheWheelScrollsSidewaysAndComesToRestOnceItIsStill)
{
    scrollView->contentView()->scrollToPoint({500, 0});
    user.scroll(scrollView, -1);
    // The second turn comes before the pause is over, so both belong to one scroll and begin is
    // logged once.
    user.scroll(scrollView, -1);
    EXPECT_THAT(reports->log, ElementsAre("begin"));
    EXPECT_GT(offset(), 500) << "turning down goes on towards the end";
    const double turned = offset();

    // A wheel has no release, so the scroll ends after a stretch without turns. The delegate is
    // still asked for a target, with no velocity, and as none is chosen here the offset stays.
    user.wait(UxKineticScrollView::wheelPause + 1);
    EXPECT_THAT(reports->log, ElementsAre("begin", "coast", "end"));
    EXPECT_EQ(reports->velocity, UxPoint{});
    EXPECT_EQ(offset(), turned);

    // From right to left the start lies at the right end, and turning down goes on towards the left.
    UxApplication::setRightToLeft(true);
    reports->log.clear();
    user.scroll(scrollView, -1);
    EXPECT_LT(offset(), turned);
    user.wait(1);
    EXPECT_THAT(reports->log, ElementsAre("begin", "coast", "end"));
}

TEST_F(KineticScrollView, ReleasingTheDelegateOrTheViewWhileItCoastsIsSafe)
{
    drag({-40, -40});
    user.mouseUp();
    reports->log.clear();
    // The test keeps no reference to this delegate, so it may be gone before the coast ends. The
    // scroll has to finish all the same.
    scrollView->setDelegate(make<Reports>());
    user.wait(2);
    EXPECT_FALSE(scrollView->isScrolling());

    scrollView->setDelegate(reports);
    drag({-40, -40});
    user.mouseUp();
    EXPECT_TRUE(scrollView->isCoasting());
    scrollView->removeFromSuperview();
    // The superview has let go already, so this gives up the fixture's own reference in the middle
    // of the coast. The log below has no end, as nothing may be reported afterwards.
    scrollView = nullptr;
    user.wait(2);
    EXPECT_THAT(reports->log, ElementsAre("begin", "release", "coast"));
}

}
}
