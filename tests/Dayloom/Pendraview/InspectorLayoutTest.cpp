/*
 * Lays the inspector out in real windows and measures frames, constraints and scroll state. The
 * first tests cover the two window modes: a fixed window whose body scrolls when it overflows, and
 * a resizable one that grows to a maximum height before it scrolls. The later ones, built on
 * ContainerSpacing, add a section of two rows and check its gaps and dividers. Settings are
 * changed before the inspector is made, and after a change to rows or rules the layout has to be
 * brought up to date, through settle or by updating constraints and laying out, before a frame is
 * read.
 */
#include "Dayloom/Pendraview/PnView.h"
#include "Dayloom/Pendraview/PnViewScrollView.h"
#include "SectionedInspector.h"
#include "basework/UxRunLoop.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct InspectorLayout : testing::Test, InspectorFixture {
    Ref<SectionedInspector> show(UxSize size = {300, 500})
    {
        inspector = make<SectionedInspector>(settings);
        showInspector(inspector, storedEvent("Lunch"), size);
        return inspector;
    }

    /// Rows that always show, enough to overflow any of these windows.
    PnUILayoutItem::Items addRows(const Ref<PnUIGadgetContainer>& container, int count)
    {
        PnUILayoutItem::Items rows;
        for (int index = 0; index < count; ++index) {
            // Every added row edits the title, so the rows are alike and show the same text; they
            // are here for their height.
            const auto row =
                make<TextRow>(inspector, PnChangedTitle, &PnCalendarItem::title, &PnCalendarItem::setTitle);
            row->alwaysShown = true;
            rows.push_back(row);
        }
        container->addSubitems(rows);
        // Returned in the order added, so a test can pick a row by its index or remove them all
        // again.
        return rows;
    }

    // The order matters: the containers settle which rows show, the run loop carries out what that
    // queued, and only then is the window laid out. The second idle run takes care of work queued
    // by the layout itself, so that scroll state and insets are final when a test reads them.
    void settle()
    {
        inspector->updateAllContainers();
        UxRunLoop::runUntilIdle();
        window->layoutIfNeeded();
        UxRunLoop::runUntilIdle();
    }

    // The first item of the bottom constraint is whichever view is currently tied to the bottom
    // edge, which changes as the footer comes and goes.
    Ref<UxView> bottomView() const { return as<UxView>(inspector->bottomConstraint()->firstItem()); }

    Ref<SectionedInspector> inspector;
};

TEST_F(InspectorLayout, FixedWindowScrollsItsBodyAndMovesTheBottomInsetWithIt)
{
    show();
    // With its line gone the footer has nothing to show, so the scroll view takes its place at the
    // bottom edge.
    inspector->footerLine->alwaysShown = false;
    settle();
    const auto& scrollView = inspector->scrollView();
    EXPECT_EQ(bottomView(), scrollView);
    EXPECT_EQ(inspector->bottomConstraint()->constant(), -12);
    EXPECT_FALSE(scrollView->isEnabled());
    // This tells which mode applies, not whether anything scrolls now: it holds here although the
    // scroll view is disabled because the body fits.
    EXPECT_TRUE(inspector->isTopLevelScrollEnabled());

    const auto rows = addRows(inspector->bodyContainer(), 30);
    settle();
    EXPECT_TRUE(scrollView->isEnabled());
    EXPECT_TRUE(scrollView->hasVerticalScroller());
    // While the body fits, an inset of 12 stays below it. Once it scrolls, the inset goes to 0 and
    // the scroll area reaches the edge.
    EXPECT_EQ(inspector->bottomConstraint()->constant(), 0);
    EXPECT_EQ(inspector->viewContainer()->frame().height, 500);

    inspector->bodyContainer()->removeSubitems(rows);
    settle();
    EXPECT_FALSE(scrollView->isEnabled());
    EXPECT_FALSE(scrollView->hasVerticalScroller());
    EXPECT_EQ(inspector->bottomConstraint()->constant(), -12);
}

TEST_F(InspectorLayout, BottomConstraintFollowsTheFooterAndAnswersWhetherItMoved)
{
    show();
    EXPECT_EQ(bottomView(), inspector->footerContainer()->view());
    // Showing the inspector has already put the constraint in place, so another update finds
    // nothing to move and answers false.
    EXPECT_FALSE(inspector->updateBottomConstraint());

    inspector->footerLine->alwaysShown = false;
    settle();
    EXPECT_EQ(bottomView(), inspector->scrollView());
    EXPECT_FALSE(inspector->updateBottomConstraint());

    inspector->footerLine->alwaysShown = true;
    settle();
    EXPECT_EQ(bottomView(), inspector->footerContainer()->view());
    const auto footer = inspector->footerContainer()->view()->frame();
    // The same inset of 12, now measured as the distance between the footer and the bottom of its
    // superview.
    EXPECT_EQ(footer.y, 12);
}

TEST_F(InspectorLayout, FlexibleItemTakesTheHeightThatTheBodyHasToSpare)
{
    show();
    settle();
    const auto flexible = inspector->flexible->view()->frame();
    const auto body = inspector->bodyContainer()->view()->frame();
    const auto scroll = inspector->scrollView()->frame();
    // The other rows need far less than the window's 500, and the flexible item takes up the rest.
    // The body is then exactly as high as the scroll area, so there is nothing to scroll.
    EXPECT_GT(flexible.height, 200);
    EXPECT_EQ(body.height, scroll.height);
    EXPECT_EQ(inspector->viewContainer()->frame().height, 500);

    inspector->flexible->setShouldDisplayBlock([](const auto&) { return false; });
    // The new block counts at once: the displayed items leave the flexible one out without a
    // settle in between.
    EXPECT_THAT(
        inspector->bodyContainer()->currentlyDisplayedItems(), testing::Not(testing::Contains(inspector->flexible)));
}

TEST_F(InspectorLayout, ResizableInspectorGrowsUpToTheScreenAndThenScrolls)
{
    settings->canResizeWindow = true;
    inspector = make<SectionedInspector>(settings);
    // A window that follows its content has no height to spare, so no flexible item is made in
    // this mode.
    EXPECT_EQ(inspector->flexible, nullptr);
    // Set before the inspector is in a window, so the cap comes from these numbers and not from
    // the screen of the machine running the test.
    inspector->screenOverride = UxScreen{.frame = {0, 0, 800, 400}, .visibleFrame = {0, 0, 800, 330}};
    inspector->recalculateMaxHeight();
    ASSERT_NE(inspector->maxHeightConstraint(), nullptr);
    EXPECT_EQ(inspector->maxHeightConstraint()->constant(), 200);

    showInspector(inspector, storedEvent("Lunch"), {300, 400});
    settle();
    const double fitted = inspector->viewContainer()->frame().height;
    // The window follows its content.
    EXPECT_LT(fitted, 200);
    EXPECT_EQ(window->frame().height, fitted);
    EXPECT_FALSE(inspector->scrollView()->isEnabled());
    EXPECT_FALSE(inspector->isTopLevelScrollEnabled());

    addRows(inspector->bodyContainer(), 30);
    settle();
    // Thirty rows would need more than the cap. The height stops at exactly 200 and the body
    // starts to scroll, while the footer stays tied to the bottom.
    EXPECT_EQ(inspector->viewContainer()->frame().height, 200);
    EXPECT_TRUE(inspector->scrollView()->isEnabled());
    EXPECT_TRUE(inspector->isTopLevelScrollEnabled());
    EXPECT_EQ(inspector->bottomConstraint()->firstItem(), inspector->footerContainer()->view());

    // A taller screen lifts the cap.
    inspector->screenOverride = UxScreen{.frame = {0, 0, 800, 600}, .visibleFrame = {0, 0, 800, 530}};
    inspector->recalculateMaxHeight();
    settle();
    // Both screen frames grew by 200, from 400 to 600 and from 330 to 530, and the cap rises by
    // the same amount, from 200 to 400.
    EXPECT_EQ(inspector->viewContainer()->frame().height, 400);
}

TEST_F(InspectorLayout, WithoutAScreenThereIsNoMaximumHeight)
{
    settings->canResizeWindow = true;
    show();
    inspector->screenOverride = std::optional<UxScreen>();
    inspector->recalculateMaxHeight();
    // With no screen to measure, the constraint is absent altogether, so code that uses it has to
    // allow for null.
    EXPECT_EQ(inspector->maxHeightConstraint(), nullptr);
    addRows(inspector->bodyContainer(), 5);
    settle();
    EXPECT_GT(inspector->viewContainer()->frame().height, 0);
}

TEST_F(InspectorLayout, TopLevelContainersStandAboveEachOtherAndTabWrapsFromTheFooterToTheHeader)
{
    show({300, 200});
    const auto header = inspector->headerContainer();
    const auto body = inspector->bodyContainer();
    const auto footer = inspector->footerContainer();
    EXPECT_EQ(header->nextContainer(), body);
    EXPECT_EQ(body->nextContainer(), footer);
    // The two directions differ on purpose of use: nextContainer closes a ring from footer to
    // header, while previousContainer tells what stands above and ends with null at the header.
    EXPECT_EQ(footer->nextContainer(), header);
    EXPECT_EQ(header->previousContainer(), nullptr) << "nothing stands above the header";
    EXPECT_EQ(body->previousContainer(), header);
    EXPECT_EQ(footer->previousContainer(), body);
}

TEST_F(InspectorLayout, MiniInspectorIsAHeaderTiedToTheBottom)
{
    settings->miniInspector = true;
    show({300, 80});
    // In this mode the body, footer and scroll view don't exist, so callers have to expect null
    // from all three.
    EXPECT_EQ(inspector->bodyContainer(), nullptr);
    EXPECT_EQ(inspector->footerContainer(), nullptr);
    EXPECT_EQ(inspector->scrollView(), nullptr);
    EXPECT_EQ(inspector->headerContainer()->nextContainer(), inspector->headerContainer());
    EXPECT_EQ(bottomView(), inspector->headerContainer()->view());
    EXPECT_EQ(inspector->bottomConstraint()->constant(), -12);
    // True even without a scroll view, so it can't be taken as proof that there is one.
    EXPECT_TRUE(inspector->isTopLevelScrollEnabled());
    // The ring of one leads Tab from the title back to itself.
    EXPECT_EQ(inspector->title->field->nextKeyView(), inspector->title->field);
}

/// A row whose content is taller than the height at which it starts to scroll inside itself.
struct TallRow : PnUISingleViewGadget {
    void init(const Ref<PnViewController>& controller)
    {
        PnUISingleViewGadget::init(controller);
        content = make<UxView>();
        // Three times the maximum height of 100 given below, so the row has something to scroll
        // whenever that limit is applied.
        content->heightAnchor().constraintEqualToConstant(300)->setActive(true);
    }
    double maxHeight() const override { return 100; }
    Ref<UxView> control() const override { return content; }
    // Without an item the row takes no part in the layout.
    bool shouldDisplay() const override { return item() != nullptr; }

    Ref<UxView> content;
};

TEST_F(InspectorLayout, RowWithAMaximumHeightScrollsInsideItselfOnlyWhileTheBodyDoesNot)
{
    for (const bool resizable : {false, true}) {
        settings->canResizeWindow = resizable;
        // Made anew in each pass, as the window mode is taken from the settings given here.
        inspector = make<SectionedInspector>(settings);
        const auto tall = make<TallRow>(inspector);
        inspector->bodyContainer()->addSubitem(tall);
        showInspector(inspector, storedEvent("Lunch"), {300, 600});
        settle();
        ASSERT_NE(tall->scrollView(), nullptr);
        // A row with a maximum height is wrapped: its view is the scroll view, and the control
        // sits inside.
        EXPECT_EQ(tall->view(), tall->scrollView());
        // In a fixed window the body does the scrolling, so the row takes its full 300. In a
        // resizable one it stops at 100 and scrolls the remaining 200 itself.
        EXPECT_EQ(tall->view()->frame().height, resizable ? 100 : 300) << resizable;
        EXPECT_EQ(tall->isScrolling(), resizable) << resizable;
        EXPECT_EQ(tall->scrollView()->hasVerticalScroller(), resizable) << resizable;

        // A row outside the body scrolls by itself in either mode.
        tall->setGadgetScrollsOutsideMainScrollArea(true);
        settle();
        EXPECT_EQ(tall->view()->frame().height, 100) << resizable;
        EXPECT_TRUE(tall->isScrolling()) << resizable;
    }
}

TEST_F(InspectorLayout, WheelScrollsTheRowOnlyWhileTheBodyDoesNot)
{
    for (const bool resizable : {false, true}) {
        SCOPED_TRACE(resizable);
        settings->canResizeWindow = resizable;
        inspector = make<SectionedInspector>(settings);
        const auto tall = make<TallRow>(inspector);
        inspector->bodyContainer()->addSubitem(tall);
        // The fixed window needs the extra rows so that its body really overflows. The resizable
        // one goes without them, so its body stays still and the row is left to scroll.
        if (!resizable)
            addRows(inspector->bodyContainer(), 30);
        showInspector(inspector, storedEvent("Lunch"), {300, 400});
        settle();
        ASSERT_EQ(inspector->scrollView()->isEnabled(), !resizable);

        const auto body = inspector->scrollView()->contentView()->bounds();
        const auto row = tall->scrollView()->contentView()->bounds();
        user.scroll(tall->view(), -3);
        // Moved bounds show who took the wheel event. In each mode exactly one of the two scroll
        // views moves, though the event is aimed at the row both times.
        EXPECT_EQ(inspector->scrollView()->contentView()->bounds() != body, !resizable);
        EXPECT_EQ(tall->scrollView()->contentView()->bounds() != row, resizable);
    }
}

struct ContainerSpacing : InspectorLayout {
    // The divider margins go into the settings before show makes the inspector. The section is
    // filled first and then added to the body, below the inspector's own sections.
    void SetUp() override
    {
        settings->leftDividerMargin = 10;
        settings->rightDividerMargin = 6;
        show();
        section = make<PnUIGadgetContainer>(inspector);
        const auto rows = addRows(section, 2);
        upper = rows[0];
        lower = rows[1];
        // The values come in pairs, collapsed then expanded, for top, bottom and between. So 5, 3
        // and 2 apply while the section is collapsed, and 7, 9 and 11 while it is expanded.
        section->setSpacing(5, 7, 3, 9, 2, 11);
        inspector->bodyContainer()->addSubitem(section);
        settle();
    }

    struct Gaps {
        double top, between, bottom;
        bool operator==(const Gaps&) const = default;
    };

    // Constraints are updated before the layout so that spacing conditions are asked again on each
    // call. Within the section y grows downwards, so the top gap is the upper row's y, and the
    // bottom gap is what is left of the section's height below the lower row.
    Gaps gaps()
    {
        section->updateConstraints();
        window->layoutIfNeeded();
        const auto above = upper->view()->frame();
        const auto below = lower->view()->frame();
        return {above.y, below.y - above.maxY(), section->view()->frame().height - below.maxY()};
    }

    Ref<PnUIGadgetContainer> section;
    Ref<PnUILayoutItem> upper;
    Ref<PnUILayoutItem> lower;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints gaps such as
// {5, 2, 3} in the order top, between, bottom.
void PrintTo(const ContainerSpacing::Gaps& gaps, std::ostream* stream)
{
    *stream << "{" << gaps.top << ", " << gaps.between << ", " << gaps.bottom << "}";
}

TEST_F(ContainerSpacing, EachStateHasItsOwnSet)
{
    EXPECT_EQ(gaps(), (Gaps{5, 2, 3}));
    section->setExpanded(true);
    // Gives the expansion time to finish; gaps measured earlier could belong to a state in
    // between.
    user.wait(0.3);
    EXPECT_EQ(gaps(), (Gaps{7, 11, 9}));

    section->setExpanded(false);
    user.wait(0.3);
    // The short form takes top, bottom and between for the collapsed state, so 4, 1, 6 reads back
    // as {4, 6, 1}. It also resets the expanded set to zero, as the last check shows.
    section->setSpacing(4, 1, 6);
    EXPECT_EQ(gaps(), (Gaps{4, 6, 1}));
    section->setExpanded(true);
    user.wait(0.3);
    EXPECT_EQ(gaps(), (Gaps{0, 0, 0}));
}

TEST_F(ContainerSpacing, ConditionalValuesApplyToTopAndBottomWhileTheirConditionHolds)
{
    bool holds = true;
    // Captures holds by reference, so flipping the variable changes the answer without setting the
    // spacing again.
    const auto condition = [&](const Ref<PnCalendarItem>& item) { return holds && item; };
    section->setConditionalSpacing(20, PnUIGadgetContainerTopSpacing, condition);
    section->setConditionalSpacing(14, PnUIGadgetContainerBottomSpacing, condition);
    // Has no effect on the gaps: between stays 2 below, even while the condition holds.
    section->setConditionalSpacing(30, PnUIGadgetContainerBetweenSpacing, condition);
    EXPECT_EQ(gaps(), (Gaps{20, 2, 14}));
    holds = false;
    EXPECT_EQ(gaps(), (Gaps{5, 2, 3}));
}

TEST_F(ContainerSpacing, PairValueAppliesToThatOrderedPairOnly)
{
    bool holds = true;
    section->setSpacingBetween(15, *upper, *lower, [&](const auto&) { return holds; });
    EXPECT_EQ(gaps().between, 15);
    holds = false;
    EXPECT_EQ(gaps().between, 2);

    // The upper row never follows the lower one, so this pair doesn't occur and 16 isn't used.
    section->setSpacingBetween(16, *lower, *upper);
    EXPECT_EQ(gaps().between, 2);
    // holds is still false here, so a result of 17 shows that this call replaced the earlier value
    // together with its condition.
    section->setSpacingBetween(17, *upper, *lower);
    EXPECT_EQ(gaps().between, 17);
    section->setExpanded(true);
    user.wait(0.3);
    // The pair's value also wins over the 11 set for the expanded state.
    EXPECT_EQ(gaps().between, 17);
}

TEST_F(ContainerSpacing, LastRowOfTheInspectorTakesTheLastBottomSpacing)
{
    section->setConditionalSpacing(13, PnUIGadgetContainerBottomSpacingLast, PnUIGadgetContainer::always);
    // The condition is met, but other rows still show below this section, so the ordinary 3
    // applies.
    EXPECT_EQ(gaps().bottom, 3);

    inspector->footerLine->alwaysShown = false;
    inspector->flexible->setShouldDisplayBlock([](const auto&) { return false; });
    settle();
    EXPECT_EQ(inspector->lastVisibleGadget(), lower);
    EXPECT_EQ(gaps().bottom, 13);
    section->setExpanded(true);
    user.wait(0.3);
    // Being last also outranks the expanded bottom spacing of 9.
    EXPECT_EQ(gaps().bottom, 13);
}

TEST_F(ContainerSpacing, EmptyContainerHasNoHeightButKeepsItsDividers)
{
    section->setShouldDisplayDividerBelowBlock(PnUIGadgetContainer::always);
    // The cast holds because the section contains nothing but the rows made by addRows, which are
    // all TextRows.
    for (const auto& row : section->subItems())
        static_cast<TextRow&>(*row).alwaysShown = false;
    // The rows have to be asked again, since clearing their flags alone hides nothing.
    section->updateGadgetVisibility();
    EXPECT_TRUE(section->currentlyDisplayedItems().empty());
    section->updateConstraints();
    window->layoutIfNeeded();
    EXPECT_EQ(section->view()->frame().height, 0);
    EXPECT_EQ(section->bottomDivider()->frame().height, 1);
    EXPECT_TRUE(section->shouldDrawBottomDivider());
}

TEST_F(ContainerSpacing, DividersFollowTheirRules)
{
    // Dividers are shown or hidden while the view draws, so pending drawing is carried out before
    // isHidden is read.
    const auto drawn = [&](const Ref<UxView>& divider) {
        window->displayIfNeeded();
        return !divider->isHidden();
    };
    // A new section: none above while collapsed, one above while expanded, none below.
    EXPECT_FALSE(drawn(section->topDivider()));
    EXPECT_FALSE(drawn(section->bottomDivider()));
    section->setExpanded(true);
    user.wait(0.3);
    EXPECT_TRUE(drawn(section->topDivider()));
    EXPECT_EQ(section->topDivider()->frame().width, section->view()->frame().width);

    bool holds = false;
    section->setShouldDisplayDividerExpandedAboveBlock([&](const auto&) { return holds; });
    section->setShouldDisplayDividerBelowBlock([&](const auto&) { return holds; });
    section->setShouldDisplayDividerAboveBlock([&](const auto&) { return holds; });
    // A changed block or captured variable doesn't mark the view for drawing, so without this the
    // divider would keep its earlier state.
    section->view()->setNeedsDisplay();
    EXPECT_FALSE(drawn(section->topDivider()));
    holds = true;
    section->view()->setNeedsDisplay();
    EXPECT_TRUE(drawn(section->topDivider()));
    EXPECT_TRUE(drawn(section->bottomDivider()));

    // Collapsed, the section keeps its divider margins.
    section->setExpanded(false);
    user.wait(0.3);
    section->updateConstraints();
    window->layoutIfNeeded();
    EXPECT_TRUE(drawn(section->topDivider()));
    // The left margin of 10 moves the divider in, and both margins, 10 and 6, take 16 off its
    // width. Expanded, it spanned the whole section.
    EXPECT_EQ(section->topDivider()->frame().x, 10);
    EXPECT_EQ(section->topDivider()->frame().width, section->view()->frame().width - 16);
}

TEST_F(ContainerSpacing, SectionBelowAnOpenOneShowsItsTopDividerAtFullWidth)
{
    // The notes section lies directly below the one that holds the place.
    const auto& notes = inspector->notesSection;
    EXPECT_FALSE(notes->shouldDrawTopDivider());
    inspector->where->setExpanded(true);
    user.wait(0.3);
    EXPECT_TRUE(inspector->bodyContainer()->itemIsAdjacentlyBelowExpandedContainer(*notes));
    EXPECT_TRUE(inspector->bodyContainer()->itemIsAdjacentToExpandedContainer(*notes));
    EXPECT_TRUE(notes->shouldDrawTopDivider());
    notes->updateConstraints();
    window->layoutIfNeeded();
    // Collapsed itself, the notes section would use the margins, but beside an open neighbour its
    // divider starts at 0 and spans the full width.
    EXPECT_EQ(notes->topDivider()->frame().x, 0);
    EXPECT_EQ(notes->topDivider()->frame().width, notes->view()->frame().width);
    // The first section of the body lies below the header's title, which is no section.
    EXPECT_FALSE(inspector->bodyContainer()->itemIsAdjacentlyBelowExpandedContainer(*inspector->where));
}

}
}
