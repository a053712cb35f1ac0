/*
 * Shows a DlmNewFeaturesView in a window and checks its continue button, its menu validation and
 * its layout and colours. The page is made first responder, so key presses and menu validation
 * reach it. Tests change the control tint for the whole process, and the fixture's destructor sets
 * it back to blue.
 */
#include "Dayloom/panels/DlmNewFeaturesView.h"
#include "jvkit/JvkSplashScreenStrings.h"
#include "paneforge/drawing/UxControlTint.h"
#include "paneforge/drawing/UxNamedAppearance.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct NewFeatures : testing::Test, WindowFixture {
    NewFeatures()
    {
        showInWindow(page, {620, 520});
        window->makeFirstResponder(page);
    }
    ~NewFeatures() { UxSetCurrentControlTint(UxControlTint::Blue); }

    // Compares the button's appearance with the two named ones and returns the name that matches;
    // a missing or different appearance gives "other".
    std::string buttonAppearance() const
    {
        const auto appearance = page->continueButton()->appearance();
        for (const auto* name : {"NwtxButtonBlue", "NwtxButtonGraphite"}) {
            if (appearance && appearance == UxAppearanceNamed(name, DlmLibraryBundleIdentifier))
                return name;
        }
        return "other";
    }

    double baselineInWindow(std::string_view text) const
    {
        const auto label = viewWithText(page, text);
        // The comma expression records the failure and returns 0, so the test fails even when both
        // labels are missing and the two zeros agree.
        if (!label)
            return ADD_FAILURE() << "no label " << text, 0;
        const auto frame = label->convertRectToView(label->bounds(), nullptr);
        // Window coordinates grow upwards, so the baseline lies below the top edge: with the top
        // at 300 and an offset of 15 it is 285. This lets labels of different heights be compared.
        return frame.maxY() - label->firstBaselineOffsetFromTop();
    }

    Ref<DlmNewFeaturesView> page = make<DlmNewFeaturesView>(UxRect{0, 0, 620, 520});
    int removals = 0;
};

TEST_F(NewFeatures, ContinueRunsTheRemovalBlockOnceByClickOrReturn)
{
    user.click(page->continueButton());
    EXPECT_EQ(buttonAppearance(), "NwtxButtonBlue") << "without a block a click changes nothing";

    page->setRemovalBlock([&] { ++removals; });
    ASSERT_TRUE(page->removalBlock());
    // Return and a click each run the block one time, which takes the count to 1 and then to 2.
    user.press(Key::Return);
    EXPECT_EQ(removals, 1);
    user.click(page->continueButton());
    EXPECT_EQ(removals, 2);

    const auto bare = make<DlmNewFeaturesView>(UxRect{0, 0, 620, 520});
    // A page without its button has nothing that could run the block, so it does not keep one.
    bare->setContinueButton(nullptr);
    bare->setRemovalBlock([&] { ++removals; });
    EXPECT_FALSE(bare->removalBlock());
}

TEST_F(NewFeatures, TheButtonFollowsTheTintUntilItIsUsed)
{
    EXPECT_EQ(buttonAppearance(), "NwtxButtonBlue");
    UxSetCurrentControlTint(UxControlTint::Graphite);
    EXPECT_EQ(buttonAppearance(), "NwtxButtonGraphite");
    const auto graphite = colorAt(page->continueButton(), page->continueButton()->bounds().center());
    UxSetCurrentControlTint(UxControlTint::Blue);
    EXPECT_EQ(buttonAppearance(), "NwtxButtonBlue");
    const auto blue = colorAt(page->continueButton(), page->continueButton()->bounds().center());
    // Blue is told by its channel standing well above red, graphite by the two being almost equal,
    // so no exact shade is needed.
    EXPECT_GT(blue.blue, blue.red + 0.3);
    EXPECT_NEAR(graphite.blue, graphite.red, 0.05);

    page->setRemovalBlock([&] { ++removals; });
    // From this click on the button keeps the appearance it has, and the change to graphite below
    // no longer reaches it.
    user.click(page->continueButton());
    UxSetCurrentControlTint(UxControlTint::Graphite);
    EXPECT_EQ(buttonAppearance(), "NwtxButtonBlue");
}

TEST_F(NewFeatures, OnlyAccountsSettingsAndFullScreenMayBeChosen)
{
    const auto menu = make<UxMenu>();
    for (const auto* action : {"openAccountsSettings:", "toggleFullScreen:", "newEvent:", "copy:"})
        menu->addItemWithTitle(action)->setActionName(action);
    // An item without an action is not the page's to judge and stays enabled.
    menu->addItemWithTitle("Host's own");
    UxValidateMenu(*menu);
    std::vector<bool> enabled;
    for (const auto& item : menu->items())
        enabled.push_back(item->isEnabled());
    EXPECT_THAT(enabled, testing::ElementsAre(true, true, false, false, true));

    // This window has only the Titled style. The same page in it must refuse the full screen item
    // that it accepted in the fixture's window.
    const auto fixed = make<UxWindow>(UxRect{0, 0, 620, 520}, UxWindowStyle::Titled);
    fixed->setContentView(page);
    fixed->makeKeyAndOrderFront();
    fixed->makeFirstResponder(page);
    EXPECT_EQ(UxValidateMenuItem(*menu->itemAtIndex(1)), false) << "full screen follows the window";
}

TEST_F(NewFeatures, ParagraphsShareABaselineAndStayWhiteInTheDark)
{
    EXPECT_DOUBLE_EQ(baselineInWindow(JvkSplashScreenStrings::suggestedEventsFeatureText()),
        baselineInWindow(JvkSplashScreenStrings::timeToLeaveAndAutomaticGeocodingFeatureText()));
    const auto button = page->continueButton()->frame();
    EXPECT_GE(button.width, 178);
    EXPECT_GE(button.height, 52);

    UxApplication::usePalette(UxPalette::Dark);
    // Draws the page again under the dark palette before the pixel near its corner is read.
    window->displayIfNeeded();
    EXPECT_TRUE(looksLike(colorAt(page, {5, 5}), UxColor::whiteColor()));
}

}
}
