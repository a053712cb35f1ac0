/*
 * Exercises a grid of selectable cells by mouse, keyboard and accessibility calls, then a tab view
 * that swaps its panes. The grid's fixture gives each cell a tag and notes which tags are on
 * whenever the action fires, so the recorded lists show both how often it fired and what state it
 * saw. Radio mode keeps a single cell on, and highlight mode flips cells one by one.
 */
#include "paneforge/accessibility/UxAccessibilityElement.h"
#include "paneforge/controls/UxMatrix.h"
#include "paneforge/views/UxTabView.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

struct Matrix : testing::Test, WindowFixture {
    Matrix()
    {
        // Cells are numbered row by row, so row 1, column 2 is index 1 * 3 + 2 = 5 with tag 15 and
        // title "5".
        for (int index = 0; index < 6; ++index) {
            matrix->cells()[index]->setTag(10 + index);
            matrix->cells()[index]->setStringValue(std::to_string(index));
        }
        matrix->setCellSize({30, 20});
        matrix->setIntercellSpacing({2, 2});
        // Takes the state at the moment of the action, so a cell that changed after its action
        // would show up as an outdated list.
        matrix->setAction([this] { actions.push_back(onTags()); });
        // The natural size depends on the cell size and spacing, so both have to be set before
        // this.
        matrix->setFrame(UxRect::withSize(matrix->intrinsicContentSize()));
    }

    std::vector<int> onTags() const
    {
        std::vector<int> tags;
        for (const auto& cell : matrix->cells()) {
            if (cell->isOn())
                tags.push_back(cell->tag());
        }
        return tags;
    }

    // Asks the matrix for the cell's place, so the click also lands right when the layout is
    // mirrored.
    void clickAt(int row, int column) { user.click(matrix, matrix->cellFrameAtRow(row, column).center()); }

    Ref<UxMatrix> matrix = make<UxMatrix>(2, 3);
    std::vector<std::vector<int>> actions;
};

TEST_F(Matrix, ACellChangesBeforeTheActionInEitherMode)
{
    showInWindow(make<UxView>(), {200, 100});
    window->contentView()->addSubview(matrix);
    // Three columns of 30 with two gaps of 2 make 94, two rows of 20 with one gap make 42.
    EXPECT_EQ(matrix->frame().size(), (UxSize{94, 42}));

    clickAt(0, 1);
    clickAt(1, 2);
    matrix->setMode(UxMatrixMode::Highlight);
    clickAt(0, 0);
    clickAt(1, 2);
    // The first two clicks happen in radio mode, where 15 replaces 11. In highlight mode 10 joins
    // 15, and the second click on 15 turns it off again.
    EXPECT_THAT(actions, ElementsAre(ElementsAre(11), ElementsAre(15), ElementsAre(10, 15), ElementsAre(10)));
    // The selected position is that of the cell clicked last, even though this click turned it
    // off.
    EXPECT_EQ(matrix->selectedRow(), 1);
    EXPECT_EQ(matrix->selectedColumn(), 2);

    matrix->cellWithTag(11)->setEnabled(false);
    clickAt(0, 1);
    // Still the four actions from above: neither a disabled cell nor a disabled matrix sends one.
    EXPECT_EQ(actions.size(), 4u);
    matrix->setEnabled(false);
    clickAt(0, 2);
    EXPECT_EQ(actions.size(), 4u);
}

TEST_F(Matrix, SelectsByTagAndKeepsOneCellInRadioMode)
{
    matrix->setMode(UxMatrixMode::Highlight);
    EXPECT_TRUE(matrix->selectCellWithTag(12));
    EXPECT_TRUE(matrix->selectCellWithTag(14));
    // An unknown tag reports failure and leaves the selection as it was.
    EXPECT_FALSE(matrix->selectCellWithTag(99));
    EXPECT_THAT(onTags(), ElementsAre(12, 14));
    matrix->setMode(UxMatrixMode::Radio);
    // Of the two cells that were on, the one selected last survives the change to radio mode.
    EXPECT_THAT(onTags(), ElementsAre(14));
    matrix->selectCellAtRow(0, 0);
    EXPECT_THAT(onTags(), ElementsAre(10));
    matrix->deselectAllCells();
    EXPECT_TRUE(onTags().empty());
    EXPECT_EQ(matrix->selectedRow(), -1);
    EXPECT_EQ(matrix->selectedCell(), nullptr);
    // There are just rows 0 and 1. A place outside the grid gives null.
    EXPECT_EQ(matrix->cellAtRow(2, 0), nullptr);
}

TEST_F(Matrix, ArrowsMoveOverEnabledCellsAndSpaceFlipsInTheReadingDirection)
{
    showInWindow(make<UxView>(), {200, 100});
    window->contentView()->addSubview(matrix);
    matrix->setMode(UxMatrixMode::Highlight);
    matrix->cellWithTag(11)->setEnabled(false);
    window->makeFirstResponder(matrix.get());
    user.press(Key::Right);
    user.press(Key::Space);
    user.press(Key::Down);
    user.press(Key::Space);
    // Right passes over the disabled 11 to 12, and Down goes to 15 in the same column. The arrows
    // move without flipping anything, so the two presses of Space account for both actions.
    EXPECT_THAT(actions, ElementsAre(ElementsAre(12), ElementsAre(12, 15)));

    UxApplication::setRightToLeft(true);
    // The first column now lies at the right end, 94 - 30 = 64, so the point at 70 falls into cell
    // 0.
    EXPECT_EQ(matrix->cellFrameAtRow(0, 0).x, 64);
    EXPECT_EQ(matrix->cellIndexAtPoint({70, 5}), 0);
    UxApplication::setRightToLeft(false);
}

TEST_F(Matrix, EachCellIsAnElementThatAScreenReaderCanPress)
{
    matrix->setMode(UxMatrixMode::Highlight);
    const auto children =
        std::get<UxAccessibilityElements>(matrix->accessibilityAttributeValue(UxAccessibilityAttribute::Children));
    // Stops the test on a wrong count, as the children are indexed below.
    ASSERT_EQ(children.size(), 6u);
    // Index 4 is row 1, column 1, with tag 14.
    EXPECT_EQ(std::get<int>(children[4]->accessibilityAttributeValue(UxAccessibilityAttribute::RowIndex)), 1);
    EXPECT_EQ(std::get<std::string>(children[4]->accessibilityAttributeValue(UxAccessibilityAttribute::Title)), "4");
    EXPECT_TRUE(children[4]->accessibilityPerformAction(UxAccessibilityAction::Press));
    EXPECT_THAT(actions, ElementsAre(ElementsAre(14)));
    EXPECT_EQ(std::get<UxAccessibilityRole>(matrix->accessibilityAttributeValue(UxAccessibilityAttribute::Role)),
        UxAccessibilityRole::Grid);

    EXPECT_TRUE(matrix->accessibilityIsAttributeSettable(UxAccessibilityAttribute::SelectedChildren));
    EXPECT_TRUE(matrix->accessibilitySetValue(
        UxAccessibilityElements{children[0]}, UxAccessibilityAttribute::SelectedChildren));
    // Setting the selected children replaces the selection, so the pressed 14 is off again.
    EXPECT_THAT(onTags(), ElementsAre(10));
}

TEST(TabView, ShowsOnePaneAtATimeAndIgnoresOthers)
{
    const auto tabs = make<UxTabView>(UxRect{0, 0, 200, 100});
    std::vector<Ref<UxView>> panes;
    for (const auto* name : {"first", "second", "third"}) {
        panes.push_back(make<UxView>(UxRect{0, 0, 10, 10}));
        tabs->addTabViewItem(make<UxTabViewItem>(name, panes.back()));
    }
    // Nothing has been selected yet: the first item added becomes the selected one by itself.
    EXPECT_EQ(tabs->indexOfSelectedTabViewItem(), 0);
    EXPECT_EQ(panes[0]->superview(), tabs);
    // The pane was made 10 by 10 and takes the tab view's full size once shown.
    EXPECT_EQ(panes[0]->frame(), (UxRect{0, 0, 200, 100}));

    tabs->selectTabViewItemAtIndex(2);
    // Index 7 does not exist, so the third item stays selected.
    tabs->selectTabViewItemAtIndex(7);
    EXPECT_EQ(tabs->selectedTabViewItem()->identifier(), "third");
    EXPECT_EQ(tabs->indexOfTabViewItem(tabs->tabViewItems()[1]), 1);
    EXPECT_EQ(tabs->indexOfTabViewItem(make<UxTabViewItem>("other", nullptr)), -1);
    // Panes that are not shown are taken out of the view tree, not just hidden.
    EXPECT_FALSE(panes[0]->superview());
    EXPECT_THAT(tabs->subviews(), ElementsAre(panes[2]));
}

}
}
