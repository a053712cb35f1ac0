/*
 * Checks a text view with one clickable range and a button that looks like a link, using simulated
 * clicks and mouse moves. The text tests place a view with a given text and link range in a
 * window, turn a range of characters into a point on screen, and then read the click count or the
 * cursor. Ranges are a start and a length over the whole text, so a line break takes up one place
 * as well.
 */
#include "Dayloom/DlmHyperlinkButton.h"
#include "Dayloom/DlmHyperlinkTextView.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct Hyperlink : testing::Test, WindowFixture {
    Ref<DlmHyperlinkTextView> showText(const std::string& text, UxRange link)
    {
        auto view = make<DlmHyperlinkTextView>(UxFont::systemFontOfSize(13), UxTextAlignment::Natural);
        view->setFrame({0, 0, 300, 60});
        view->configureWithText(text, link);
        showLoose(view);
        return view;
    }

    UxPoint middleOf(const Ref<DlmHyperlinkTextView>& view, UxRange range) const
    {
        // Takes the first rectangle alone, so the range must not be empty and should stay on one
        // line.
        const auto rect = view->rectsForRange(range).front();
        return {rect.midX(), rect.midY()};
    }

    int clicks = 0;
};

TEST_F(Hyperlink, OnlyTheLinkSendsTheActionAndNothingIsOpened)
{
    // "Unknown sender." fills indexes 0 to 14 and the line break is 15, so {16, 9} covers exactly
    // "Report it".
    const auto view = showText("Unknown sender.\nReport it", {16, 9});
    EXPECT_EQ(view->attributedString().attributesAtIndex(17).link, std::string(DlmHyperlinkActionURL));
    EXPECT_FALSE(view->attributedString().attributesAtIndex(2).link);
    view->setAction([this](auto&) { ++clicks; });

    user.click(view, middleOf(view, {2, 3}));
    EXPECT_EQ(clicks, 0);
    user.click(view, middleOf(view, {18, 3}));
    EXPECT_EQ(clicks, 1);

    // With the action taken away, a click on the link must neither count nor fall back to opening
    // the link's URL.
    view->setAction({});
    user.click(view, middleOf(view, {18, 3}));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(workspace->openedURLs, testing::IsEmpty());
}

TEST_F(Hyperlink, AnEmptyRangeMakesNoLinkAndLongerTextGrowsTheSize)
{
    const auto view = showText("Short", {0, 0});
    view->setAction([this](auto&) { ++clicks; });
    EXPECT_FALSE(view->attributedString().attributesAtIndex(1).link);
    user.click(view, middleOf(view, {1, 2}));
    EXPECT_EQ(clicks, 0);

    const auto before = view->intrinsicContentSize();
    // The same view is configured a second time, so its size has to follow the new text and not
    // stay at the value read before.
    view->configureWithText("A much longer text that has to wrap onto a second line at this width", {0, 0});
    EXPECT_GT(view->intrinsicContentSize().height, before.height);
    EXPECT_FALSE(view->isEditable());
}

TEST_F(Hyperlink, TheTextTakesTheFontAndAlignmentAndShowsTheHandOverTheLinkAlone)
{
    const auto font = UxFont::boldSystemFontOfSize(15);
    auto view = make<DlmHyperlinkTextView>(font, UxTextAlignment::Center);
    view->setFrame({0, 0, 300, 60});
    view->configureWithText("Unknown sender. Report it", {16, 9});
    showLoose(view);
    // Index 0 lies before the link and 20 inside it (16 to 24), so this shows that the link's own
    // attributes leave font and paragraph style in place.
    for (const std::size_t index : {0, 20}) {
        const auto attributes = view->attributedString().attributesAtIndex(index);
        EXPECT_EQ(attributes.font, font);
        ASSERT_TRUE(attributes.paragraphStyle);
        EXPECT_EQ(attributes.paragraphStyle->alignment, UxTextAlignment::Center);
    }
    EXPECT_GT(view->rectsForRange({0, 1}).front().x, 20) << "the line is centred";

    user.moveMouse(view, middleOf(view, {18, 3}));
    EXPECT_EQ(user.cursor(), UxCursor::PointingHand);
    user.moveMouse(view, middleOf(view, {2, 3}));
    EXPECT_EQ(user.cursor(), UxCursor::IBeam);
}

TEST_F(Hyperlink, TheButtonShowsTheHandAnywhereOverItAndItsTitleTakesTheWholeCell)
{
    const auto button = make<DlmHyperlinkButton>(UxRect{0, 0, 120, 22});
    button->setTitle("Show availability");
    showLoose(button);
    // Two opposite corners, half a point inside the edge, and the middle.
    for (const UxPoint point : {UxPoint{0.5, 0.5}, UxPoint{60, 11}, UxPoint{119.5, 21.5}}) {
        user.moveMouse(button, point);
        EXPECT_EQ(user.cursor(), UxCursor::PointingHand) << point.x << ", " << point.y;
    }
    const UxRect bounds{0, 0, 120, 22};
    EXPECT_EQ(button->cell()->titleRectForBounds(bounds), bounds);
}

}
}
