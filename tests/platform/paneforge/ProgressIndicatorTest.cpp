#include "paneforge/controls/UxProgressIndicator.h"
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
    EXPECT_EQ(spinner->phase(), 6);

    spinner->stopAnimation();
    user.wait(0.5);
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_EQ(spinner->phase(), 6);
}

TEST_F(ProgressIndicator, IsDrawnWhenStoppedOnlyIfAsked)
{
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
    spinner = nullptr;
    user.wait(1);
}

}
}
