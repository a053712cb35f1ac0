/*
 * Drives a control of three 60-wide segments through simulated clicks, arrow keys and
 * accessibility calls, and checks which segment is selected and when the action is sent. The
 * fixture builds the control before the test body runs, and the tests put it in a window before
 * they send input. Where an action is set, it appends the current selection to a list, so the list
 * shows both the order and the number of sends. Two of the tests switch the application to
 * right-to-left, which mirrors the segments and swaps the meaning of the arrows.
 */
#include "paneforge/accessibility/UxAccessibilityElement.h"
#include "paneforge/controls/UxSegmentedControl.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

struct SegmentedControl : testing::Test, WindowFixture {
    Ref<UxSegmentedControl> control = [] {
        auto made = make<UxSegmentedControl>();
        made->setTranslatesAutoresizingMaskIntoConstraints(false);
        made->setSegmentCount(3);
        for (int segment = 0; segment < 3; ++segment) {
            made->setLabel(std::vector<std::string>{"Day", "Week", "Month"}[segment], segment);
            made->setWidth(60, segment);
        }
        return made;
    }();
    std::vector<int> actions;
};

TEST_F(SegmentedControl, ClicksAndArrowsSelectASegmentAndSendTheAction)
{
    control->setAction([&] { actions.push_back(control->selectedSegment()); });
    showLoose(control);
    EXPECT_EQ(control->frame().size(), (UxSize{180, 22}));
    EXPECT_EQ(control->selectedSegment(), UxSegmentedControl::noSegment);

    // With 60 per segment, x = 90 falls in 60 to 120, which is segment 1.
    user.click(control, UxPoint{90, 11});
    window->makeFirstResponder(control.get());
    user.press(Key::Right);
    // The selection already stands on the last segment and does not wrap. The action is sent all
    // the same, which is why 2 appears twice in the list.
    user.press(Key::Right);
    user.press(Key::Left);
    EXPECT_THAT(actions, ElementsAre(1, 2, 2, 1));

    // An index outside 0 to 2 clears the selection. Setting it from code sends no action, as the
    // unchanged count of 4 at the end shows.
    control->setSelectedSegment(7);
    EXPECT_EQ(control->selectedSegment(), UxSegmentedControl::noSegment);
    control->setSegmentCount(0);
    user.click(control, UxPoint{1, 1});
    EXPECT_EQ(actions.size(), 4u);
}

TEST_F(SegmentedControl, SegmentsRunInTheReadingDirection)
{
    UxApplication::setRightToLeft(true);
    showLoose(control);
    // Segment 0 is now the rightmost: 180 - 60 = 120.
    EXPECT_EQ(control->rectForSegment(0), (UxRect{120, 0, 60, 22}));
    user.click(control, UxPoint{150, 11});
    EXPECT_EQ(control->selectedSegment(), 0);
    window->makeFirstResponder(control.get());
    // Left follows the reading direction here, so it moves forward from 0 to 1.
    user.press(Key::Left);
    EXPECT_EQ(control->selectedSegment(), 1);
}

TEST_F(SegmentedControl, EachSegmentSpeaksAsARadioButtonThatAPressChooses)
{
    using enum UxAccessibilityAttribute;
    UxApplication::setRightToLeft(true);
    control->setAction([&] { actions.push_back(control->selectedSegment()); });
    control->setSelectedSegment(1);
    showLoose(control);

    const auto segments = control->accessibilityChildren();
    ASSERT_EQ(segments.size(), 3u);
    std::vector<std::string> titles;
    for (const auto& segment : segments) {
        EXPECT_EQ(segment->accessibilityRole(), UxAccessibilityRole::RadioButton);
        EXPECT_EQ(segment->accessibilityParent(), control);
        titles.push_back(segment->accessibilityText(Title));
    }
    EXPECT_THAT(titles, ElementsAre("Day", "Week", "Month"));
    const auto whole = control->accessibilityFrame();
    EXPECT_EQ(segments[0]->accessibilityFrame(), UxRect::at({whole.x + 120, whole.y}, {60, 22}));
    EXPECT_EQ(segments[1]->accessibilityAttributeValue(Selected), UxAccessibilityValue(true));
    // Mirrored, the segments start at 120, 60 and 0, so a point 10 from the left edge belongs to
    // segment 2.
    EXPECT_EQ(control->accessibilityHitTest({whole.x + 10, whole.y + 10}), segments[2]);

    EXPECT_TRUE(segments[2]->accessibilityPerformAction(UxAccessibilityAction::Press));
    EXPECT_THAT(actions, ElementsAre(2));
    EXPECT_EQ(segments[1]->accessibilityAttributeValue(Selected), UxAccessibilityValue(false));
    control->setEnabled(false);
    EXPECT_FALSE(segments[0]->accessibilityPerformAction(UxAccessibilityAction::Press));

    // A segment keeps its element while it lasts, so that a reader keeps its place.
    control->setSegmentCount(2);
    EXPECT_EQ(control->accessibilityChildren(), UxAccessibilityElements(segments.begin(), segments.begin() + 2));
    // The list still holds the third element after its segment has gone, so that element must cope
    // with being asked and answer an empty title.
    EXPECT_EQ(segments[2]->accessibilityText(Title), "");
}

}
}
