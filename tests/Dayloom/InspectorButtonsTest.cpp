/*
 * Checks the inspector's buttons: when a pop-up shortens its title, how it styles and draws it,
 * where it takes clicks, which buttons Tab can reach, and the smallest size of a button cell. The
 * pop-up tests share one pop-up with two items. They set its room first and then select an item,
 * because the selection is what decides between the full and the short title.
 */
#include "Dayloom/PnUIButton.h"
#include "Dayloom/PnUIPlusButton.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/UxMinimumSizeButtonCell.h"
#include "paneforge/controls/UxMenu.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

struct InspectorButtons : testing::Test, WindowFixture {
    InspectorButtons()
    {
        popUp->addItemWithTitle("Every weekday", {}, 1);
        popUp->addItemWithTitle("Every week", {}, 2);
        // Just the first item gets a short form, so the second can show that a title without one
        // stays whole in any room.
        popUp->setAbbreviatedTitles({{"Every weekday", "Weekdays"}});
        popUp->setFrame({10, 10, 200, 24});
    }

    // Measured through the cell itself, so the widths below follow its font and are not fixed
    // numbers.
    double titleWidth(const std::string& title) const { return popUp->cell()->styledTitle(title, {}).size().width; }

    Ref<PnUIPopUpButton> popUp = make<PnUIPopUpButton>(nullptr);
};

TEST_F(InspectorButtons, ATitleIsAbbreviatedOnlyWhenItIsWiderThanItsRoomAtSelection)
{
    const double full = titleWidth("Every weekday");
    // One point less than the full width shortens the title, while an exact fit keeps it. Tag 2
    // has no short form to change to. A target of 0 means that none is set, so the frame's 200
    // points count and the title fits.
    const struct {
        long tag;
        double targetWidth;
        bool isAbbreviated;
    } cases[] = {
        {1, full - 1, true},
        {1, full, false},
        {2, 1, false},
        {1, 0, false},
    };
    for (const auto& [tag, targetWidth, isAbbreviated] : cases) {
        popUp->setTargetWidth(targetWidth);
        EXPECT_TRUE(popUp->selectItemWithTag(tag));
        EXPECT_EQ(popUp->cell()->useAlternateTitle(), isAbbreviated) << tag << " in " << targetWidth;
    }

    // The last case left the title whole and the target at 0, so the frame is now too narrow by
    // one point, and still nothing changes before the next selection.
    popUp->setFrameSize({full - 1, 24});
    EXPECT_FALSE(popUp->cell()->useAlternateTitle()) << "a resize does not decide again";
    popUp->selectItemWithTag(1);
    EXPECT_TRUE(popUp->cell()->useAlternateTitle()) << "with no target width, the frame's counts";
    EXPECT_FALSE(popUp->selectItemWithTag(9));
}

TEST_F(InspectorButtons, APopUpsTitleAttributesAreMadeOnceAndItsEdgesBelongToItsNeighbours)
{
    // Read before the font changes: the equality below shows that the first result is kept, so a
    // font set afterwards does not alter it.
    const auto first = popUp->cell()->currentTitleAttributesWithColor();
    popUp->setTitleFont(UxFont::boldSystemFontOfSize(20));
    EXPECT_EQ(popUp->cell()->currentTitleAttributesWithColor(), first);

    popUp->setDeemphasizedString("week");
    const auto title = popUp->cell()->styledTitle("Every weekday", popUp->deemphasizedString());
    // "week" starts at index 6 of "Every weekday", so index 6 is light while index 0 keeps the
    // normal colour.
    EXPECT_EQ(title.attributesAtIndex(6).foregroundColor, popUp->cell()->lightTextColor());
    EXPECT_EQ(title.attributesAtIndex(0).foregroundColor, popUp->cell()->textColor());

    const auto frame = popUp->frame();
    // The points are in the parent's coordinates. The frame runs from y 10 to 34, so 32 and 12 are
    // near its edges and miss, while 22 hits.
    EXPECT_EQ(popUp->hitTest({frame.midX(), frame.maxY() - 2}), nullptr);
    EXPECT_EQ(popUp->hitTest({frame.midX(), frame.y + 2}), nullptr);
    EXPECT_EQ(popUp->hitTest({frame.midX(), frame.midY()}), popUp);
}

TEST_F(InspectorButtons, ALightDesignatorGivesWayBeforeTheTitleIsCut)
{
    popUp->addItemWithTitle("15 minutes before travel time (default)", {}, 3);
    popUp->setAbbreviatedTitles({{"15 minutes before travel time (default)", "15 min before travel (default)"}});
    popUp->setDeemphasizedString("(default)");
    // The part of a cell's width that the title cannot use. A frame as wide as a text plus this
    // inset just fits that text.
    const double inset = 1000 - popUp->cell()->titleRectForBounds({0, 0, 1000, 24}).width;
    const double full = titleWidth("15 minutes before travel time (default)");
    const double abbreviated = titleWidth("15 min before travel (default)");
    // The room shrinks from case to case: first the full title fits, then the short one, and one
    // point below that "(default)" is dropped. With 10 points left the text is too wide even so,
    // but it is returned without a further cut.
    const struct {
        double width;
        const char* shown;
    } cases[] = {
        {full + inset, "15 minutes before travel time (default)"},
        {full - 1, "15 min before travel (default)"},
        {abbreviated + inset - 1, "15 min before travel"},
        {inset + 10, "15 min before travel"},
    };
    for (const auto& [width, shown] : cases) {
        // The frame has to be set before the selection, since with a target of 0 its width is what
        // the selection looks at.
        popUp->setFrameSize({width, 24});
        popUp->setTargetWidth(0);
        popUp->selectItemWithTag(3);
        const auto drawn = popUp->cell()->shownTitle(popUp->selectedItem()->title(), popUp->bounds(), "(default)");
        EXPECT_EQ(drawn.string(), shown) << width;
    }
}

TEST_F(InspectorButtons, TabSkipsPlusButtonsAndButtonsInHiddenContainers)
{
    const auto content = make<UxView>(UxRect{0, 0, 300, 100});
    const auto container = make<UxView>(UxRect{0, 0, 300, 50});
    const auto hidden = make<PnUIButton>(UxRect{0, 0, 80, 24});
    const auto shown = make<PnUIButton>(UxRect{100, 60, 80, 24});
    const auto plus = make<PnUIPlusButton>();
    container->addSubview(hidden);
    content->addSubview(container);
    content->addSubview(shown);
    content->addSubview(plus);
    showInWindow(content);
    EXPECT_TRUE(hidden->canBecomeKeyView());
    // The button's own hidden flag stays untouched, so the refusal must come from looking at the
    // views around it.
    container->setHidden(true);
    EXPECT_FALSE(hidden->canBecomeKeyView());
    EXPECT_TRUE(shown->canBecomeKeyView());
    EXPECT_FALSE(plus->canBecomeKeyView());
    EXPECT_FALSE(plus->isBordered());
}

TEST(MinimumSizeButtonCell, IsTwoHundredWideAndAtLeastFortyHigh)
{
    const auto cell = make<UxMinimumSizeButtonCell>();
    cell->setStringValue("OK");
    EXPECT_EQ(cell->cellSize(), (UxSize{200, 40}));
    // Four lines need more than the minimum height, so the cell grows downwards and keeps its
    // width.
    cell->setStringValue("One\nTwo\nThree\nFour");
    EXPECT_EQ(cell->cellSize().width, 200);
    EXPECT_GT(cell->cellSize().height, 40);
}

}
}
