/*
 * Drives an inspector with two collapsible sections through simulated clicks, keys and waits, and
 * checks which section is open, where the focus is and what the animator is doing. The helpers
 * read the inspector member, so show() or an equal set-up has to come first; openWhere() then
 * gives a start with one section open. A section's state changes at once on a click while its
 * animation runs on, so checks made before a wait see the start of the movement and checks after a
 * wait of 0.3 see its end.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainerAnimator.h"
#include "Dayloom/UxViewAdditions.h"
#include "SectionedInspector.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxWindow.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct InspectorSections : testing::Test, InspectorFixture {
    // Builds the inspector from the fixture's settings record and shows it in one step. Settings
    // must therefore be changed before the call, and rows that need preparing before they are
    // shown need a set-up of their own.
    Ref<SectionedInspector> show()
    {
        inspector = make<SectionedInspector>(settings);
        for (const auto& section : {inspector->where, inspector->notesSection})
            section->setSelectsFirstKeyViewOnClick(true);
        showInspector(inspector, storedEvent("Lunch"));
        return inspector;
    }

    // Rows are asked through hasFocus on their field, while a collapsed section is compared with
    // focus(), because there the section's own view is the first responder.
    bool isFocused(const Ref<TextRow>& row) const { return hasFocus(*row->field); }
    Ref<UxResponder> focus() const { return window->firstResponder(); }
    const Ref<PnUIGadgetContainerAnimator>& animator() const { return inspector->animator(); }

    // The wait outlasts the opening animation, so callers start from a section at rest. The ASSERT
    // leaves only this helper when it fails; the calling test goes on.
    void openWhere()
    {
        user.click(inspector->placeSummary->view());
        user.wait(0.3);
        ASSERT_TRUE(inspector->where->isExpanded());
    }

    Ref<SectionedInspector> inspector;
};

TEST_F(InspectorSections, ClickOnASummaryOpensItsSectionWithAnAnimation)
{
    show();
    EXPECT_FALSE(inspector->place->isVisible());
    EXPECT_TRUE(inspector->placeSummary->isVisible());
    // Taken before the click, for the comparison once the section has stopped moving.
    const double collapsed = inspector->where->view()->frame().height;

    user.click(inspector->placeSummary->view());
    EXPECT_TRUE(inspector->where->isExpanded());
    // No time has passed since the click: the section already counts as expanded, and focus and
    // visibility have moved from the summary to the field, while the animation is still under way.
    EXPECT_TRUE(inspector->where->isAnimating());
    EXPECT_FALSE(inspector->where->backgroundView()->isHidden());
    EXPECT_TRUE(isFocused(inspector->place));
    EXPECT_TRUE(inspector->placeSummary->view()->isHidden());
    EXPECT_FALSE(inspector->place->view()->isHidden());

    user.wait(0.3);
    EXPECT_FALSE(animator()->hasAnimations());
    EXPECT_GT(inspector->where->view()->frame().height, collapsed);
    // One opening reports one height change, not one for each frame of the animation.
    EXPECT_EQ(inspector->heightChanges.size(), 1u);

    // A click on an open section that needs it open leaves it so.
    user.click(inspector->place->view(), UxPoint{2, 2});
    user.wait(0.3);
    EXPECT_TRUE(inspector->where->isExpanded());
}

TEST_F(InspectorSections, OpeningASectionClosesTheOtherInOneAnimationAndRefusesInputMeanwhile)
{
    show();
    openWhere();
    // openWhere() has left an entry of its own here. Without the clear, the count of 1 below could
    // not stand for the swap alone.
    inspector->heightChanges.clear();

    user.click(inspector->notesSummary->view());
    EXPECT_TRUE(inspector->notesSection->isExpanded());
    EXPECT_FALSE(inspector->where->isExpanded());
    // Both containers are in the same animator at the same time, which is how closing one and
    // opening the other comes to a single height change.
    EXPECT_TRUE(animator()->containsAnimationForGadgetContainer(*inspector->where));
    EXPECT_TRUE(animator()->containsAnimationForGadgetContainer(*inspector->notesSection));
    EXPECT_EQ(inspector->heightChanges.size(), 1u);
    EXPECT_FALSE(inspector->where->isExpansionAllowed());

    // Neither a click nor a key opens a section while the body animates.
    user.wait(0.1);
    user.click(inspector->placeSummary->view());
    EXPECT_FALSE(inspector->where->isExpanded());
    EXPECT_FALSE(inspector->where->containerViewDidReceiveOpenEvent());

    // With the 0.1 above this makes 0.3 since the click on the notes, enough for the swap to
    // finish.
    user.wait(0.2);
    EXPECT_FALSE(animator()->hasAnimations());
    EXPECT_TRUE(inspector->where->isExpansionAllowed());
    EXPECT_TRUE(inspector->notesSection->isExpanded());
    // Still 1: the click and the open event refused in mid-animation have queued nothing that
    // would change the height later.
    EXPECT_EQ(inspector->heightChanges.size(), 1u);
    user.click(inspector->placeSummary->view());
    EXPECT_TRUE(inspector->where->isExpanded());
}

TEST_F(InspectorSections, TabRingStopsOnceAtEachCollapsedSection)
{
    show();
    // A known start for the ring, which runs title, place section, notes section, footer line and
    // back to the title. The fields inside a closed section are not stops.
    user.click(inspector->title->field);
    ASSERT_TRUE(isFocused(inspector->title));

    user.press(Key::Tab);
    EXPECT_EQ(focus(), inspector->where->view());
    EXPECT_TRUE(inspector->where->hasKeyboardFocus());
    user.press(Key::Tab);
    EXPECT_EQ(focus(), inspector->notesSection->view());
    EXPECT_FALSE(inspector->where->hasKeyboardFocus());
    EXPECT_TRUE(inspector->notesSection->hasKeyboardFocus());
    user.press(Key::Tab);
    EXPECT_TRUE(isFocused(inspector->footerLine));
    EXPECT_FALSE(inspector->notesSection->hasKeyboardFocus());
    user.press(Key::Tab);
    EXPECT_TRUE(isFocused(inspector->title));

    // Backwards from the title the ring wraps to the footer line first, so the same stops come in
    // reverse.
    user.press(Key::Tab, Shift);
    EXPECT_TRUE(isFocused(inspector->footerLine));
    user.press(Key::Tab, Shift);
    EXPECT_EQ(focus(), inspector->notesSection->view());
}

TEST_F(InspectorSections, ClickNeverFocusesTheSectionItself)
{
    show();
    EXPECT_TRUE(inspector->where->view()->acceptsFirstResponder());
    // The view says that it accepts the focus, yet a direct request is refused. Tab does reach it,
    // as the tests of the key ring show, so the two ways in must stay distinct.
    EXPECT_FALSE(window->makeFirstResponder(inspector->where->view()));
    EXPECT_NE(focus(), inspector->where->view());
}

TEST_F(InspectorSections, SpaceAndReturnOpenTheFocusedSectionAtItsFirstField)
{
    show();
    struct Case {
        Key key;
        Ref<PnUIGadgetContainer> section;
        Ref<TextRow> field;
        int tabs;
    };
    // The order of the cases matters. The first pass leaves the place section open, so the second
    // also covers reaching the notes by two tabs while another section is open.
    for (const auto& [key, section, field, tabs] : {Case{Key::Space, inspector->where, inspector->place, 1},
             Case{Key::Return, inspector->notesSection, inspector->notes, 2}}) {
        user.click(inspector->title->field);
        for (int tab = 0; tab < tabs; ++tab)
            user.press(Key::Tab);
        // Focus on the notes section has closed the place's, which animates first.
        user.wait(0.3);
        SCOPED_TRACE(section->accessibilityDescription());
        ASSERT_EQ(focus(), section->view());
        // An ordinary letter must not open the section; only the key of the case may do so, which
        // the next press shows.
        user.type("x");
        EXPECT_FALSE(section->isExpanded());

        user.press(key);
        EXPECT_TRUE(section->isExpanded());
        user.wait(0.3);
        EXPECT_TRUE(isFocused(field));
        EXPECT_FALSE(section->hasKeyboardFocus());
    }
    // The second case opened the notes, and the place section from the first case must not have
    // come back.
    EXPECT_FALSE(inspector->where->isExpanded());
}

TEST_F(InspectorSections, KeyboardFocusOnAnotherSectionClosesTheOpenOne)
{
    show();
    openWhere();
    // The click puts the focus on the place field of the open section, so that a single Tab leaves
    // it for the closed notes section.
    user.click(inspector->place->field);
    user.press(Key::Tab);
    EXPECT_EQ(focus(), inspector->notesSection->view());
    EXPECT_FALSE(inspector->where->isExpanded());
}

TEST_F(InspectorSections, FocusEnteringAnotherSectionClosesTheOpenOne)
{
    // show() is not used here, because the notes row has to be marked as always shown before the
    // inspector appears. The row can then take the focus while its section is closed.
    inspector = make<SectionedInspector>(settings);
    inspector->notes->alwaysShown = true;
    showInspector(inspector, storedEvent("Lunch"));
    openWhere();

    user.click(inspector->notes->field);
    ASSERT_TRUE(isFocused(inspector->notes));
    EXPECT_FALSE(inspector->where->isExpanded());
    // Focus inside the notes section closes the other one but does not open the notes.
    EXPECT_FALSE(inspector->notesSection->isExpanded());
}

TEST_F(InspectorSections, ClickOnSectionThatNeedsNoOpeningClosesTheOthers)
{
    // Set before show(), since the inspector copies this setting when it is made.
    settings->isReadOnly = true;
    show();
    EXPECT_FALSE(inspector->notesSection->needsExpansion());
    inspector->where->setExpanded(true);
    user.wait(0.3);
    ASSERT_TRUE(inspector->where->isExpanded());

    // The clicked section has nothing to open for, so it stays closed, yet the click still counts
    // as a move to it and closes the place section.
    user.click(inspector->notesSummary->view());
    user.wait(0.3);
    EXPECT_FALSE(inspector->notesSection->isExpanded());
    EXPECT_FALSE(inspector->where->isExpanded());
}

TEST_F(InspectorSections, ClickBetweenTheSectionsClosesThemAll)
{
    show();
    openWhere();
    // The flexible item belongs to no section: the click lands on the body's own view.
    user.click(inspector->flexible->view());
    user.wait(0.3);
    EXPECT_FALSE(inspector->where->isExpanded());
}

TEST_F(InspectorSections, SectionWithNothingToShowWhenOpenStaysClosed)
{
    show();
    inspector->place->alwaysShown = false;
    // A section whose single row is a summary, so that opening it would leave nothing to see.
    const auto lonely =
        inspector->section("Lonely section", {make<SummaryRow>(inspector, "Only a summary", std::nullopt)}, nullptr);
    inspector->bodyContainer()->addSubitem(lonely);
    inspector->updateAllContainers();
    bool isCompleted = false;
    lonely->setExpandedWithCompletionBlock(true, [&] { isCompleted = true; });
    EXPECT_FALSE(lonely->isExpanded());

    // Top-level containers and open sections never change, and say nothing when asked to.
    isCompleted = false;
    // Opened and left to settle first, so that the next call asks for the state that the section
    // already has.
    inspector->where->setExpanded(true);
    user.wait(0.3);
    inspector->where->setExpandedWithCompletionBlock(true, [&] { isCompleted = true; });
    inspector->bodyContainer()->setExpandedWithCompletionBlock(true, [&] { isCompleted = true; });
    EXPECT_FALSE(inspector->bodyContainer()->isExpanded());
    user.wait(0.3);
    EXPECT_FALSE(isCompleted);
}

TEST_F(InspectorSections, SummariesAreButtonsThatOpenTheirSection)
{
    show();
    const auto& summary = inspector->placeSummary->textField();
    EXPECT_FALSE(summary->accessibilityIsIgnored());
    EXPECT_EQ(std::get<UxAccessibilityRole>(summary->accessibilityAttributeValue(UxAccessibilityAttribute::Role)),
        UxAccessibilityRole::Button);
    EXPECT_EQ(std::get<std::string>(summary->accessibilityAttributeValue(UxAccessibilityAttribute::Description)),
        "Add Location");
    EXPECT_EQ(inspector->gadgetContainerForAccessibilityDescription("Where section"), inspector->where);
    EXPECT_EQ(inspector->gadgetContainerForAccessibilityDescription(""), nullptr);

    // The accessibility press has to do what a mouse click does: open the section and, after the
    // animation, leave the focus in its field.
    EXPECT_TRUE(summary->accessibilityPerformAction(UxAccessibilityAction::Press));
    EXPECT_TRUE(inspector->where->isExpanded());
    user.wait(0.3);
    EXPECT_TRUE(isFocused(inspector->place));
    // An open section hides its summary, so the button must vanish for accessibility too.
    EXPECT_TRUE(summary->accessibilityIsIgnored());
}

TEST_F(InspectorSections, NewObjectStartsWithEverySectionClosed)
{
    show();
    openWhere();
    // No wait follows: the sections have to be closed as soon as the new object is set, not at the
    // end of an animation.
    inspector->setObject(storedEvent("Dinner"));
    EXPECT_FALSE(inspector->where->isExpanded());
    EXPECT_EQ(inspector->title->field->stringValue(), "Dinner");
    EXPECT_TRUE(inspector->placeSummary->isVisible());
}

TEST_F(InspectorSections, ReleasingTheInspectorInMidAnimationFreesAllOfIt)
{
    show();
    // Weak references to the inspector, its animator, a view and a row, taken while all are alive.
    // A reference cycle through one of them would keep its pointer from expiring.
    const Weak<PnViewController> weakInspector = inspector;
    const Weak<PnUIGadgetContainerAnimator> weakAnimator = animator();
    const Weak<UxView> weakSection = inspector->where->view();
    const Weak<PnUILayoutItem> weakRow = inspector->place;
    user.click(inspector->placeSummary->view());
    // Without a running animation the release below would not test what its name says, so the test
    // stops here.
    ASSERT_TRUE(animator()->hasAnimations());

    // The window gives up its content before the last reference of the test goes. The wait of 0.5
    // is longer than the animation, which lets timers that still hold something run out.
    window->setContentView(make<UxView>());
    inspector = nullptr;
    user.wait(0.5);
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(weakInspector.expired());
    EXPECT_TRUE(weakAnimator.expired());
    EXPECT_TRUE(weakSection.expired());
    EXPECT_TRUE(weakRow.expired());
}

}
}
