/*
 * Drives a few small controls with simulated mouse and keyboard input and checks what they draw,
 * select and report. Pickers in a test share the fixture's delegate, which appends every picked
 * colour name in order, so picks add up until a test clears the record. Views go into the window
 * through showLoose before the simulated user acts on them.
 */
#include "Dayloom/DlmColorPicker.h"
#include "Dayloom/DlmColorPickerButton.h"
#include "Dayloom/DlmControlView.h"
#include "Dayloom/DlmEqualWidthsSegmentedControl.h"
#include "Dayloom/DlmResettingScrollViewController.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/controls/UxMenuItem.h"
#include "paneforge/text/UxAttributedString.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/Menus.h"
#include "support/ui/WindowFixture.h"
#include "zebcore/ZebColors.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PickedColors : UxObject, DlmColorPickerDelegate {
    void symbolicColorPicked(const std::string& symbolicColor) override { picked.push_back(symbolicColor); }
    std::vector<std::string> picked;
};

struct SmallControls : testing::Test, WindowFixture {
    std::vector<std::string> highlightedColors(const DlmColorPicker& picker) const
    {
        std::vector<std::string> names;
        for (const auto& button : picker.buttons()) {
            if (button->isHighlighted())
                names.push_back(button->symbolicColor());
        }
        return names;
    }

    /// A label of about this width, with the control's font and its padding.
    std::string labelOfWidth(double width, const UxSegmentedControl& control) const
    {
        std::string label;
        // Stops at the first label that reaches the width, so the result can be up to one letter
        // too wide. A caller that needs the exact width measures the label again.
        while (UxTextWidth(label, control.font()) + 10 < width)
            label += 'n';
        return label;
    }

    Ref<PickedColors> delegate = make<PickedColors>();
};

TEST_F(SmallControls, ThePickerShowsSevenColoursAndMarksTheSelectedOnes)
{
    const auto none = make<DlmColorPicker>(std::set<std::string, std::less<>>{}, delegate);
    EXPECT_THAT(highlightedColors(*none), IsEmpty());
    EXPECT_FALSE(none->colorSelected());
    EXPECT_EQ(none->frame(), (UxRect{22, 4, 214, 29}));
    // Buttons are 22 wide and start 26 apart from x = 18, so the seventh starts at 18 + 6 * 26 =
    // 174 and ends at 196, inside the picker's width of 214.
    EXPECT_EQ(none->buttons()[6]->frame(), (UxRect{18 + 6 * 26, 4, 22, 22}));

    const auto some = make<DlmColorPicker>(
        std::set<std::string, std::less<>>{std::string(kICSSymbolicColorRed), std::string(kICSSymbolicColorBlue)},
        delegate);
    // The names come in button order, so red stands before blue whatever order the set sorts them
    // in.
    EXPECT_THAT(highlightedColors(*some), ElementsAre(kICSSymbolicColorRed, kICSSymbolicColorBlue));
    EXPECT_TRUE(some->colorSelected());

    EXPECT_EQ(DlmColorPicker::displayColorFromSymbolicColor(kICSSymbolicColorRed), UxColor::systemPinkColor());
    EXPECT_EQ(DlmColorPicker::displayColorFromSymbolicColor("teal"), std::nullopt);
}

TEST_F(SmallControls, PickingAColourClosesTheMenuAndTellsTheDelegateWhereverThePickerIs)
{
    const auto loose = make<DlmColorPicker>(std::set<std::string, std::less<>>{}, delegate);
    showLoose(loose);
    user.click(loose->buttons()[1]);
    EXPECT_THAT(delegate->picked, ElementsAre(kICSSymbolicColorOrange));
    EXPECT_FALSE(loose->buttons()[1]->isOn() || loose->buttons()[1]->isHighlighted()) << "the picker stays as it was";
    // Space goes to the first responder, so the button needs the focus before the key is pressed.
    window->makeFirstResponder(loose->buttons()[2].get());
    user.press(Key::Space);
    EXPECT_THAT(delegate->picked, ElementsAre(kICSSymbolicColorOrange, kICSSymbolicColorYellow));
    EXPECT_FALSE(loose->buttons()[2]->isOn()) << "nor does a press from the keyboard mark the colour";
    // The picker in the menu reports to the same delegate; without this its pick would come after
    // orange and yellow in the record.
    delegate->picked.clear();

    struct Host : UxView {
        Ref<UxMenu> menuForEvent(const UxEvent&) override { return menu; }
        Ref<UxMenu> menu = make<UxMenu>();
    };
    const auto host = make<Host>(UxRect{0, 0, 200, 100});
    const auto inMenu =
        make<DlmColorPicker>(std::set<std::string, std::less<>>{std::string(kICSSymbolicColorGreen)}, delegate);
    host->menu->addItemWithTitle("")->setView(inMenu);
    showLoose(host);
    user.rightClick(host);
    ASSERT_TRUE(host->menu->isOpen());
    user.moveMouse(inMenu->buttons()[2]);
    EXPECT_EQ(inMenu->buttons()[2]->image(), inMenu->buttons()[2]->hoverImage()) << "the shade shows in the menu too";
    user.click(inMenu->buttons()[3]);
    EXPECT_FALSE(host->menu->isOpen());
    EXPECT_THAT(delegate->picked, ElementsAre(kICSSymbolicColorGreen));
    // Green was selected when the picker was made, so its highlight was there before the click and
    // must outlast it.
    EXPECT_TRUE(inMenu->buttons()[3]->isHighlighted());
}

TEST_F(SmallControls, AColourButtonShadesWhileThePointerIsOverItAndDarkerWhilePressed)
{
    const auto picker = make<DlmColorPicker>(std::set<std::string, std::less<>>{}, delegate);
    showLoose(picker);
    const auto button = picker->buttons()[4];
    user.moveMouse(button);
    EXPECT_EQ(button->image(), button->hoverImage());
    user.mouseDown(button);
    EXPECT_EQ(button->image(), button->mouseDownImage());
    // The pointer is still over the button here, yet the image goes back to the default one and
    // not to the hover shade.
    user.mouseUp();
    EXPECT_EQ(button->image(), button->defaultImage());
    EXPECT_EQ(button->alternateImage(), button->selectedImage());
    user.moveMouse(picker->buttons()[0]);
    EXPECT_EQ(button->image(), button->defaultImage());
    EXPECT_THAT(delegate->picked, ElementsAre(kICSSymbolicColorBlue));
}

TEST_F(SmallControls, SegmentsShareAWidthBetweenSixtyAndNinetyUnlessALabelNeedsMore)
{
    const auto control = make<DlmEqualWidthsSegmentedControl>();
    const struct {
        double first;
        double second;
    } cases[] = {{30, 50}, {30, 75}, {30, 120}};
    // Labels near 50 are below the minimum, so both segments get 60; near 75 both take the wider
    // label's width; near 120 the second passes 90 and widens alone, while the first falls back to
    // 60.
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(second);
        const auto short_ = labelOfWidth(first, *control);
        const auto other = labelOfWidth(second, *control);
        control->setSegmentLabels({short_, other});
        const double secondWidth = UxTextWidth(other, control->font()) + 10;
        ASSERT_EQ(control->segmentCount(), 2);
        EXPECT_EQ(control->selectedSegment(), 0);
        EXPECT_EQ(control->widthForSegment(0), secondWidth > 90 ? 60 : std::max(60.0, secondWidth));
        EXPECT_EQ(control->widthForSegment(1), std::max(60.0, secondWidth));
    }

    control->setSegmentLabels({});
    EXPECT_EQ(control->segmentCount(), 0);
    // With no segments there is nothing to select, so the selection must not stay at 0 from the
    // last round.
    EXPECT_EQ(control->selectedSegment(), UxSegmentedControl::noSegment);
}

TEST_F(SmallControls, AControlViewIsHighlightedWhileFocusedOrHeldDown)
{
    struct Option : DlmControlView {};
    const auto option = make<Option>(UxRect{0, 0, 80, 30});
    option->setTranslatesAutoresizingMaskIntoConstraints(true);
    showLoose(option);
    EXPECT_FALSE(option->highlighted());
    window->makeFirstResponder(option.get());
    EXPECT_TRUE(option->highlighted());
    user.mouseDown(option);
    // Focus had already highlighted the view, so this shows that a press doesn't turn the
    // highlight off.
    EXPECT_TRUE(option->highlighted());
    user.mouseUp();
    EXPECT_FALSE(option->highlighted()) << "a release clears it even with the keyboard still here";
    EXPECT_TRUE(option->isFirstResponder());
    // Takes the focus away so that the highlight below can come from the press alone.
    window->makeFirstResponder(nullptr);
    user.mouseDown(option);
    EXPECT_TRUE(option->highlighted());
    user.mouseUp();
}

TEST_F(SmallControls, AResettingScrollViewShowsTheLeadingEndEachTimeItAppears)
{
    for (const bool isRightToLeft : {false, true}) {
        SCOPED_TRACE(isRightToLeft);
        UxApplication::setRightToLeft(isRightToLeft);
        const auto scrollView = make<UxScrollView>(UxRect{0, 0, 100, 40});
        scrollView->setTranslatesAutoresizingMaskIntoConstraints(true);
        const auto document = make<UxView>(UxRect{0, 0, 400, 40});
        scrollView->setDocumentView(document);
        const auto controller = make<DlmResettingScrollViewController>(scrollView);
        // The document is 400 wide and the scroll view 100, so from right to left the leading end
        // lies at 400 - 100 = 300.
        const auto leadingEnd = isRightToLeft ? 300 : 0;
        showLoose(scrollView);
        EXPECT_EQ(scrollView->contentView()->bounds().x, leadingEnd);

        // 150 is neither 0 nor 300, so in both directions a return to the leading end shows as a
        // change.
        document->scrollPoint({150, 0});
        ASSERT_EQ(scrollView->contentView()->bounds().x, 150);
        // The superview is fetched before the removal, after which the scroll view no longer has
        // one. Taking the view out and putting it back makes it appear a second time.
        const auto host = scrollView->superview();
        scrollView->removeFromSuperview();
        host->addSubview(scrollView);
        UxRunLoop::runPending();
        EXPECT_EQ(scrollView->contentView()->bounds().x, leadingEnd) << "shown again";
    }
    // The direction belongs to the application, and the loop leaves it at true.
    UxApplication::setRightToLeft(false);
}

}
}
