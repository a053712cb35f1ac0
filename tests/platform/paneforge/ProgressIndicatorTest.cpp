/*
 * Checks the progress indicator in its two styles, each with a fixture that shows one of them in a
 * small window. State is read directly, while drawing is judged by the colour at chosen points,
 * such as a spoke or a place along the bar. Waiting through the simulated user lets the animation
 * go on.
 */
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

struct ProgressIndicator : testing::Test, WindowFixture {
    ProgressIndicator()
    {
        spinner->setControlSize(UxControlSize::Small);
        spinner->setFrame({10, 10, 16, 16});
        root->addSubview(spinner);
        showInWindow(root, {40, 40});
    }

    /// The middle of the spoke that points up.
    RwColor topSpoke() { return colorAt(spinner, {8, 3}); }

    Ref<UxView> root = make<UxView>();
    Ref<UxProgressIndicator> spinner = make<UxProgressIndicator>();
};

TEST_F(ProgressIndicator, TurnsOnTheClockOnlyWhileAnimating)
{
    EXPECT_EQ(spinner->intrinsicContentSize(), (UxSize{16, 16}));
    EXPECT_EQ(spinner->accessibilityRole(), UxAccessibilityRole::BusyIndicator);
    spinner->startAnimation();
    EXPECT_TRUE(spinner->isAnimating());
    // Half a turn, and a little: six twelfths of a second add up to half a second only within rounding.
    user.wait(0.5 + 1.0 / 24);
    // A step comes every twelfth of a second, so the wait covers 6.5 steps: enough for the sixth
    // and too short for the seventh.
    EXPECT_EQ(spinner->phase(), 6);

    spinner->stopAnimation();
    user.wait(0.5);
    EXPECT_FALSE(spinner->isAnimating());
    // Stopping keeps the phase where it was and does not set it back to 0.
    EXPECT_EQ(spinner->phase(), 6);
}

TEST_F(ProgressIndicator, IsDrawnWhenStoppedOnlyIfAsked)
{
    // The spinner starts at 10, so this corner shows the bare ground.
    const auto background = colorAt(root, {1, 1});
    EXPECT_NE(topSpoke(), background);
    spinner->setDisplayedWhenStopped(false);
    EXPECT_EQ(topSpoke(), background);
    spinner->startAnimation();
    EXPECT_NE(topSpoke(), background);
}

TEST_F(ProgressIndicator, ReleasingItWhileItTurnsEndsItsTimer)
{
    spinner->startAnimation();
    spinner->removeFromSuperview();
    // Out of its superview, the spinner loses its last known holder here while still turning. The
    // test has no expectation: a timer that went on would fire into a released object during the
    // wait.
    spinner = nullptr;
    user.wait(1);
}

}
}

namespace dayloom {
namespace {

struct ProgressBar : testing::Test, WindowFixture {
    ProgressBar()
    {
        bar->setStyle(UxProgressIndicatorStyle::Bar);
        bar->setFrame({0, 10, 200, 6});
        root->addSubview(bar);
        showInWindow(root, {200, 30});
    }

    // The bar is 6 high, so 3 is the middle of its height.
    bool isFilledAt(double x) { return looksLike(colorAt(bar, {x, 3}), UxColor::accentColor()); }

    Ref<UxView> root = make<UxView>();
    Ref<UxProgressIndicator> bar = make<UxProgressIndicator>();
};

TEST_F(ProgressBar, FillsAsFarAsItsValueWithinItsRange)
{
    bar->setIndeterminate(false);
    struct Case {
        double value;
        bool isHalfFilled;
        bool isFull;
    };
    // On a bar 200 wide a value of 60 fills 120 points, which covers the probe at 90 but not the
    // one at 196. Values beyond the range count as its nearest end, and one that is not a number
    // as empty.
    for (const auto& [value, half, full] : {Case{0, false, false}, Case{60, true, false}, Case{100, true, true},
             Case{250, true, true}, Case{-5, false, false}, Case{std::nan(""), false, false}}) {
        bar->setDoubleValue(value);
        bar->display();
        EXPECT_EQ(isFilledAt(90), half) << value;
        EXPECT_EQ(isFilledAt(196), full) << value;
    }
    bar->setDoubleValue(30);
    // From right to left a value of 30 fills the last 60 points, from 140 to 200.
    UxApplication::setRightToLeft(true);
    bar->display();
    EXPECT_TRUE(isFilledAt(190));
    EXPECT_FALSE(isFilledAt(10));
    // The direction belongs to the whole application, so it is set back for whatever runs next.
    // The checks above do not end the test when they fail, so this line is still reached.
    UxApplication::setRightToLeft(false);
}

TEST_F(ProgressBar, AnIndeterminateBarRunsAStripeWhileAnimating)
{
    bar->display();
    EXPECT_FALSE(isFilledAt(10) || isFilledAt(100)) << "at rest it is empty";
    bar->startAnimation();
    std::vector<bool> seenAt100;
    // Twelve looks spread over a second have to catch the middle of the bar both with and without
    // the stripe.
    for (int step = 0; step < 12; ++step) {
        user.wait(1.0 / 12);
        bar->display();
        seenAt100.push_back(isFilledAt(100));
    }
    EXPECT_TRUE(std::ranges::count(seenAt100, true) > 0 && std::ranges::count(seenAt100, false) > 0);
}

}
}
