/*
 * The helper functions that build strip controls are called one by one, and what they return is
 * checked for its settings, its laid-out size and, for tints, its drawn pixels. Most controls
 * share one action that counts presses. Frames and colours mean something only after a view has
 * been shown in the window, so the tests that need them put their views into a row first.
 */
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmKeystripUtilities.h"
#include "basework/UxUserDefaults.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/views/UxStackView.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dayloom {
namespace {

using Utilities = DlmKeystripUtilities;

struct KeystripUtilities : testing::Test, WindowFixture {
    /// Shows the views in a row at the top left of the window, laid out by their constraints.
    void showInRow(const std::vector<Ref<UxView>>& views)
    {
        // Views are placed 100 apart by their leading and top edges alone. Their widths stay with
        // their own constraints, which is what the width tests measure; four of them fit into the
        // row.
        const auto row = make<UxView>(UxRect{0, 0, 400, 40});
        double x = 0;
        for (const auto& view : views) {
            row->addSubview(view);
            view->leadingAnchor().constraintEqualTo(row->leadingAnchor(), x)->setActive(true);
            view->topAnchor().constraintEqualTo(row->topAnchor())->setActive(true);
            x += 100;
        }
        showInWindow(row);
        window->layoutIfNeeded();
    }

    Ref<UxImage> plus = Utilities::imageNamed("Plus");
    int presses = 0;
    // Adds to the fixture's counter, so a test can tell that a button ran this action and how
    // often.
    Utilities::Action press = [this] { ++presses; };
};

TEST_F(KeystripUtilities, ButtonsNeedATitleOrAnImageAndKeepTheirWidthAsAsked)
{
    // With neither title nor image there is nothing to show, and the result is null whether or not
    // a width is given.
    EXPECT_EQ(Utilities::buttonWithTitle({}, nullptr, press), nullptr);
    EXPECT_EQ(Utilities::buttonWithTitle({}, nullptr, press, 72), nullptr);
    EXPECT_EQ(Utilities::expandingButtonWithTitle({}, nullptr, press, 72), nullptr);

    const auto both = Utilities::buttonWithTitle("Location", plus, press);
    EXPECT_EQ(both->imagePosition(), UxImagePosition::ImageLeft);
    EXPECT_TRUE(both->cell()->imageHugsTitle());
    EXPECT_EQ(Utilities::buttonWithTitle({}, plus, press)->imagePosition(), UxImagePosition::ImageOnly);

    // Three cases for the same width: a fixed button stays at 72 although its title does not fit,
    // an expanding one with a short title is held at 72 as its least width, and one with a long
    // title grows beyond it.
    const auto fixed = Utilities::buttonWithTitle("A title far too long for its room", nullptr, press, 72);
    const auto roomy = Utilities::expandingButtonWithTitle("Now", nullptr, press, 72);
    const auto expanding = Utilities::expandingButtonWithTitle("A title far too long for its room", nullptr, press, 72);
    showInRow({fixed, roomy, expanding});
    // The width asked for is that of the alignment rectangle, so the frame is converted before the
    // comparison.
    EXPECT_EQ(fixed->alignmentRectForFrame(fixed->frame()).width, 72);
    EXPECT_EQ(roomy->alignmentRectForFrame(roomy->frame()).width, 72);
    EXPECT_GT(expanding->alignmentRectForFrame(expanding->frame()).width, 72);
}

TEST_F(KeystripUtilities, AnImageThatHugsItsTitleStaysBesideItInAWideButton)
{
    // The width of 200 is far more than image and title need, so it makes a difference where the
    // spare room goes.
    const auto button = Utilities::buttonWithTitle("Map", plus, press, 200);
    showInRow({button});
    const auto bounds = button->bounds();
    const auto image = button->cell()->imageRectForBounds(bounds);
    const auto title = button->cell()->titleRectForBounds(bounds);
    EXPECT_GT(image.x, bounds.width / 4) << "the pair is centred, not the image at the edge";
    // The title starts about 5 after the image's right edge; half a point is allowed for rounding.
    EXPECT_NEAR(title.x - image.maxX(), 5, 0.5);

    // With hugging off the image leaves the title and moves into the left quarter, which shows
    // that the centring above came from this setting.
    button->cell()->setImageHugsTitle(false);
    EXPECT_LT(button->cell()->imageRectForBounds(bounds).x, bounds.width / 4);
}

TEST_F(KeystripUtilities, DoneItemsAreNewEachTimeAndAnswerReturn)
{
    const auto first = Utilities::doneButtonItemWithTargetAction(press);
    const auto second = Utilities::doneButtonItemWithTargetAction(press);
    // Two calls give two items under the same identifier, so one can be placed in a strip without
    // being taken from another.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->identifier(), keystripIdentifierDoneButton);
    EXPECT_EQ(second->identifier(), keystripIdentifierDoneButton);
    const auto button = as<UxButton>(first->view());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->title(), "Done");
    EXPECT_EQ(button->keyEquivalent(), "\r");

    // A key press needs the button in the window. The second item's button stays outside, so one
    // press of Return counts once.
    showInRow({button});
    user.press(Key::Return);
    EXPECT_EQ(presses, 1);
}

TEST_F(KeystripUtilities, AGroupButtonIsTheSameButtonMadeAgain)
{
    const auto original = Utilities::buttonWithTitle("Remove", plus, press);
    // Set after the button was made, so the copy has to read it from the button itself and cannot
    // get it from the arguments.
    original->setKeyEquivalent("\x1b");
    const auto copy = Utilities::buttonGroupButtonFromButton(*original, 144);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->title(), "Remove");
    EXPECT_EQ(copy->image(), plus);
    EXPECT_EQ(copy->keyEquivalent(), "\x1b");
    // Clicking the copy runs the action of the button it was made from.
    copy->performClick();
    EXPECT_EQ(presses, 1);
}

TEST_F(KeystripUtilities, ATintColoursTheButtonsTemplateImageUntilItIsRemoved)
{
    constexpr auto red = UxColor::withSRGB(1, 0, 0);
    const auto button = Utilities::buttonWithTitle({}, plus, press, 40);
    button->setBordered(false);
    // The tint is stored in an appearance of the button's own, under the keystrip appearance's
    // name, and the colour comes back from there.
    Utilities::applyTintToButton(*button, red);
    EXPECT_EQ(button->appearance()->name(), UxAppearanceNameKeystrip);
    EXPECT_EQ(button->appearance()->tintColor(), red);
    showInRow({button});
    // The plus sign's upright crosses the middle row of its rectangle.
    const auto isRedSomewhere = [&] {
        // Walks along the middle row of the image at pixel centres: an image starting at 12.3 is
        // sampled at 12.5, 13.5 and so on up to its right edge. The limits for red, green and blue
        // are loose, so a blended edge still counts as red.
        const auto image = button->cell()->imageRectForBounds(button->bounds());
        for (double x = std::floor(image.x) + 0.5; x < image.maxX(); ++x) {
            const auto color = colorAt(button, {x, image.midY()});
            if (color.red > 0.8 && color.green < 0.5 && color.blue < 0.5)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(isRedSomewhere());

    Utilities::removeTintFromButton(*button);
    EXPECT_EQ(button->appearance()->tintColor(), std::nullopt);
    // Draws the button again before the pixels are read; removing the tint changes the appearance,
    // not what has already been drawn.
    window->displayIfNeeded();
    EXPECT_FALSE(isRedSomewhere());
}

TEST_F(KeystripUtilities, ImagesAreTemplatesAndAMissingOneIsAProgrammingError)
{
    EXPECT_TRUE(plus->isTemplate());
    // The helper's image is not the object that UxImage gives out under the same name.
    EXPECT_NE(plus, UxImage::imageNamed("Plus"));
    // The failure ends the process, so the call runs as a death test, in a child process whose
    // message is compared with this text.
    EXPECT_DEATH(Utilities::imageNamed("NoSuchImage"), "Attempting to fetch a nil image 'NoSuchImage'");
}

TEST_F(KeystripUtilities, APopoversCollapsedFormCountsOnlyWhenItIsAButton)
{
    const auto item = make<UxPopoverKeystripItem>("com.example.popover");
    const auto button = Utilities::buttonWithTitle("Time", nullptr, press);
    item->setCollapsedRepresentation(button);
    EXPECT_EQ(Utilities::collapsedButtonFromPopoverItem(*item), button);
    // A plain view is a valid collapsed form, but it is not a button, and the helper then answers
    // null.
    item->setCollapsedRepresentation(make<UxView>());
    EXPECT_EQ(Utilities::collapsedButtonFromPopoverItem(*item), nullptr);
}

TEST_F(KeystripUtilities, TheStackSharesItsWidthAndTheScrollViewDoesNotBounce)
{
    const auto stack = Utilities::stackView();
    for (int view = 0; view < 3; ++view)
        stack->addArrangedSubview(make<UxView>());
    // Two gaps of 8 leave 228 of the 244, or 76 for each of the three views, which therefore start
    // at 0, 84 and 168.
    stack->widthAnchor().constraintEqualToConstant(244)->setActive(true);
    stack->heightAnchor().constraintEqualToConstant(30)->setActive(true);
    showInRow({stack});
    std::vector<UxRect> frames;
    for (const auto& view : stack->arrangedSubviews())
        frames.push_back(view->frame());
    EXPECT_EQ(frames, (std::vector<UxRect>{{0, 0, 76, 30}, {84, 0, 76, 30}, {168, 0, 76, 30}}));

    const auto document = make<UxView>(UxRect{0, 0, 500, 30});
    const auto scrollView = Utilities::scrollViewWithView(document);
    EXPECT_EQ(scrollView->documentView(), document);
    EXPECT_EQ(scrollView->verticalScrollElasticity(), UxScrollElasticity::None);
    EXPECT_FALSE(scrollView->translatesAutoresizingMaskIntoConstraints());
}

TEST_F(KeystripUtilities, TheDebugSwitchIsReadAfreshAndOffUnlessSet)
{
    // The switch follows the stored value at every call, with no restart between. Setting an empty
    // value takes it back to off, which also leaves the shared defaults as they were found.
    const auto defaults = UxUserDefaults::standardUserDefaults();
    EXPECT_FALSE(Utilities::isDebugEnabled());
    defaults.setObjectForKey(true, DlmKeystripDebugEnabledKey);
    EXPECT_TRUE(Utilities::isDebugEnabled());
    defaults.setObjectForKey({}, DlmKeystripDebugEnabledKey);
    EXPECT_FALSE(Utilities::isDebugEnabled());
}

}
}
