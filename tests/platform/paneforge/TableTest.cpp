/*
 * Simulated clicks, keys, drags and scrolls drive a table view in a test window, and the tests
 * check what it selects, lays out and asks of its delegate. The row structs act as both data
 * source and delegate and record the calls they get. A test empties such a record just before the
 * step it cares about, then compares what that step added. Columns, data source and delegate are
 * set before reloadData, which reads the row count afresh. The later tests use a thousand rows to
 * show that row views are made as they come into view or are asked for.
 */
#include "paneforge/accessibility/AccessibilityBridgePrivate.h"
#include "paneforge/controls/UxTableCellView.h"
#include "paneforge/controls/UxTableView.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxPasteboard.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>
#include <map>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Five rows, of which the third cannot be selected. The first column holds labels and the second values.
struct Rows : UxObject, UxTableViewDataSource, UxTableViewDelegate {
    int numberOfRowsInTableView(UxTableView&) override { return count; }
    // The value follows the selection, so the text is right only if the table asks again once a
    // row becomes selected. The restyling test reads "on" for row 1 this way.
    UxTableValue tableViewObjectValue(UxTableView& table, UxTableColumn&, int row) override
    {
        return std::string(table.selectedRow() == row ? "on" : "off");
    }
    // Null for the "state" column leaves the table to show the object value in a cell view of its
    // own. That is why viewAtColumn(1, 1) still has an accessibility value although no view was
    // given for it.
    Ref<UxView> tableViewViewForTableColumn(UxTableView&, UxTableColumn& column, int row) override
    {
        return column.identifier() == "name" ? UxTextField::labelWithString(std::to_string(row)) : nullptr;
    }
    // Writes how many rows the table hands over, so a drag of rows 0 and 3 reads "2 rows" and a
    // drag of the pulled row alone would read "1 rows".
    bool tableViewWriteRows(UxTableView&, const UxIndexSet& rows, UxPasteboard& pasteboard) override
    {
        return pasteboard.setString(std::to_string(rows.size()) + " rows");
    }
    bool tableViewShouldSelectRow(UxTableView&, int row) override { return row != 2; }
    void tableViewSelectionDidChange(UxTableView&) override { ++changes; }

    int count = 5;
    // Counts selection notifications, including those a reload causes. Set it to zero before the
    // step to be counted.
    int changes = 0;
};

struct Table : testing::Test, WindowFixture {
    // The reload comes after columns, source and delegate, since it builds the rows from them. The
    // label column takes whatever width the value column leaves.
    Table()
    {
        table->addTableColumn(make<UxTableColumn>("name"));
        table->addTableColumn(make<UxTableColumn>("state"));
        table->tableColumns()[0]->setFillsTable(true);
        table->setDataSource(rows);
        table->setDelegate(rows);
        table->setAllowsMultipleSelection(true);
        table->reloadData();
        showLoose(table);
    }

    void click(int row, UxEventModifierFlags modifiers = {}) { user.click(table->viewAtColumn(0, row), {}, modifiers); }

    Ref<Rows> rows = make<Rows>();
    Ref<UxTableView> table = make<UxTableView>(UxRect{0, 0, 300, 120});
};

// Row 2 is refused on every path. A click on it leaves row 1 selected, Shift from 1 to 4 gives 1,
// 3 and 4, and the arrow keys step over it from 1 to 3 and back. Ctrl+click on a selected row
// takes just that row out.
TEST_F(Table, ClicksAndKeysSelectWhatTheDelegateAllows)
{
    click(1);
    click(2);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(1));
    click(4, Shift);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(1, 3, 4));
    click(3, Ctrl);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(1, 4));
    click(1);
    user.press(Key::Down);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(3));
    user.press(Key::Up, Shift);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(1, 3));
    user.press('a', Ctrl);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(0, 1, 3, 4));
    // The five rows end above y 115, so this click lands on empty table and clears the selection.
    user.click(table, UxPoint{10, 115});
    EXPECT_THAT(table->selectedRowIndexes(), IsEmpty());
}

TEST_F(Table, ActionsNameTheClickedRow)
{
    std::vector<int> actions;
    table->setAction([&] { actions.push_back(table->clickedRow()); });
    // The minus sign tells the double action from the single one in the shared list. It works for
    // rows above 0 only, as -0 equals 0.
    table->setDoubleAction([&] { actions.push_back(-table->clickedRow()); });
    click(1);
    click(2);
    user.click(2, table->rowViewAtRow(3));
    // The click on row 2, which cannot be selected, sends nothing. The double click sends the
    // plain action once and then the double action, hence 3 before -3.
    EXPECT_THAT(actions, ElementsAre(1, 3, -3));
}

TEST_F(Table, PullingASelectedRowDragsTheWholeSelection)
{
    // Both rows are selected before the pull starts on row 3, so the drag has to take the existing
    // selection and not replace it with the pulled row.
    table->selectRowIndexes({0, 3});
    const auto load = user.dragOut(table->rowViewAtRow(3));
    ASSERT_TRUE(load);
    EXPECT_EQ(load->string(), "2 rows");
    // A cancelled drag must not count as a click on row 3, which would have reduced the selection
    // to that row.
    user.cancelDrag();
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(0, 3));
}

TEST_F(Table, SelectionRestylesItsRowAndOutlivesAReload)
{
    click(1);
    const auto label = as<UxTextField>(table->viewAtColumn(0, 1));
    EXPECT_EQ(label->cell()->backgroundStyle(), UxBackgroundStyle::Emphasized);
    EXPECT_EQ(table->viewAtColumn(1, 1)->accessibilityText(UxAccessibilityAttribute::Value), "on");
    // The point lies inside the row but well to the right of its one-digit label, so the colour
    // read is the row's background and not text.
    EXPECT_TRUE(looksLike(colorAt(table->rowViewAtRow(1), {150, 9}), UxColor::accentColor()));
    // The emphasized style belongs to a table that has the keyboard. Without it the row stays
    // selected but its label returns to the normal style, which is read after pending display work
    // is done.
    window->makeFirstResponder(nullptr);
    window->displayIfNeeded();
    EXPECT_EQ(label->cell()->backgroundStyle(), UxBackgroundStyle::Normal);

    // Row 4 no longer exists after the reload, so the selection shrinks from 1 and 4 to 1. The
    // counter is cleared after selecting, so the single change counted is the one the reload
    // reports.
    table->selectRowIndexes({1, 4});
    rows->count = 2;
    rows->changes = 0;
    table->reloadData();
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(1));
    EXPECT_TRUE(table->rowViewAtRow(1)->isSelected());
    EXPECT_EQ(rows->changes, 1);
}

// The filling column gets 300 less the 50 of the other and 3 of spacing for each column, which is
// 244. Each cell has 1 point of its spacing before it and 2 after, so the second starts at 1 + 244
// + 2 + 1 = 248.
TEST_F(Table, ColumnsShareTheWidthInReadingOrder)
{
    table->tableColumns()[1]->setWidth(50);
    EXPECT_EQ(table->viewAtColumn(0, 0)->frame(), (UxRect{1, 1, 244, 17}));
    EXPECT_EQ(table->viewAtColumn(1, 0)->frame(), (UxRect{248, 1, 50, 17}));
    UxApplication::setRightToLeft(true);
    user.wait(0);
    // Mirrored, the value column stands at the left. It ended at 298 of 300 before, so the 2
    // points that were on its right are now on its left.
    EXPECT_EQ(table->viewAtColumn(1, 0)->frame().x, 2);
}

/// One column of labels, one a name, each made once and handed back for as long as the delegate keeps it.
struct NamedRows : UxObject, UxTableViewDataSource, UxTableViewDelegate {
    int numberOfRowsInTableView(UxTableView&) override { return static_cast<int>(names.size()); }
    Ref<UxView> tableViewViewForTableColumn(UxTableView&, UxTableColumn&, int row) override
    {
        // Looking up a new name adds a null entry, which the reference then fills. Later calls for
        // the same name return the same view object, and that identity is what lets the table
        // recognise a row after a reload.
        auto& view = views[names[row]];
        if (!view)
            view = UxTextField::labelWithString(names[row]);
        return view;
    }
    // Asked when the table needs a new row view and not when it keeps one, so the count is the
    // number of rows made. Null leaves the making to the table.
    Ref<UxTableRowView> tableViewRowViewForRow(UxTableView&, int) override
    {
        ++rowsMade;
        return nullptr;
    }
    void tableViewDidAddRowViewForRow(UxTableView&, UxTableRowView& view, int row) override
    {
        placed.emplace_back(&view, row);
    }

    std::vector<std::string> names;
    std::map<std::string, Ref<UxView>> views;
    int rowsMade = 0;
    // Each placement in the order it was reported. The pointers own nothing and serve for
    // comparison.
    std::vector<std::pair<UxTableRowView*, int>> placed;
};

// Rows are matched by the view the delegate hands back, not by their index. The references held to
// the first three rows keep those objects alive, so a new row cannot have the address of an old
// one and pass for it.
TEST(TableReload, KeepsTheRowsWhoseViewsComeBackAndSetsAsideWhatItWasAskedTo)
{
    const auto rows = make<NamedRows>();
    const auto table = make<UxTableView>(UxRect{0, 0, 200, 100});
    table->addTableColumn(make<UxTableColumn>());
    table->setDataSource(rows);
    table->setDelegate(rows);
    // Clears both records before reloading, so the returned count and the placements belong to
    // this reload alone.
    const auto reload = [&](std::vector<std::string> names) {
        rows->names = std::move(names);
        rows->rowsMade = 0;
        rows->placed.clear();
        table->reloadData();
        return rows->rowsMade;
    };
    EXPECT_EQ(reload({"a", "b", "c"}), 3);
    const auto rowOfA = table->rowViewAtRow(0);
    const auto rowOfB = table->rowViewAtRow(1);
    const auto rowOfC = table->rowViewAtRow(2);

    // The views of "c" and "a" come back, so their rows move to 0 and 1 and one row is made for
    // "d". Kept rows are reported as placed too, in row order, and the row of "b" leaves the
    // table.
    EXPECT_EQ(reload({"c", "a", "d"}), 1);
    EXPECT_EQ(table->rowViewAtRow(0), rowOfC);
    EXPECT_EQ(table->rowViewAtRow(1), rowOfA);
    EXPECT_EQ(table->rectOfRow(0).y, 0) << "a kept row moves to where it now stands";
    EXPECT_THAT(rows->placed,
        ElementsAre(testing::Pair(rowOfC.get(), 0), testing::Pair(rowOfA.get(), 1),
            testing::Pair(table->rowViewAtRow(2).get(), 2)));
    EXPECT_EQ(rowOfB->superview(), nullptr);

    // A row that went is made anew for its view, unless the table keeps some aside.
    EXPECT_EQ(reload({"c", "b"}), 1);
    EXPECT_NE(table->rowViewAtRow(1), rowOfB);
    table->setNumberOfRowsKeptAside(4);
    const auto rowOfBAgain = table->rowViewAtRow(1);
    // Dropping "b" now puts its row aside instead of letting it go, so the next reload that names
    // "b" makes nothing and finds the same row.
    EXPECT_EQ(reload({"c"}), 0);
    EXPECT_EQ(reload({"c", "b"}), 0);
    EXPECT_EQ(table->rowViewAtRow(1), rowOfBAgain);
    // Another view is another row.
    rows->views.erase("c");
    // Erasing the entry makes the delegate create a new label for "c", and the old row does not
    // match it. The row of "b" is kept, so one row is made and not two.
    EXPECT_EQ(reload({"c", "b"}), 1);
    EXPECT_NE(table->rowViewAtRow(0), rowOfC);
}

/// A thousand rows, each a view that needs a height of its own: 20, 30 or 40.
struct LongRows : UxObject, UxTableViewDataSource, UxTableViewDelegate {
    struct Block : UxView {
        // Only the height is asked for. The width is left open, so the column decides it.
        UxSize intrinsicContentSize() const override { return {UxViewNoIntrinsicMetric, height}; }
        double height = 0;
    };

    // Heights repeat every three rows: 20, 30, 40, then 20 again. Row 700 needs 30, as 700 % 3 is
    // 1, and row 999 needs 20.
    static double neededHeight(int row) { return 20 + 10 * (row % 3); }

    int numberOfRowsInTableView(UxTableView&) override { return count; }
    // Makes a new view on every call and keeps none, so a reload cannot match an earlier row. The
    // record shows which rows were asked for and in what order.
    Ref<UxView> tableViewViewForTableColumn(UxTableView&, UxTableColumn&, int row) override
    {
        made.push_back(row);
        const auto block = make<Block>();
        block->height = neededHeight(row);
        return block;
    }
    // No value leaves the row to be measured from its view. With asksPlaces set, the table is
    // called back in the middle of its own height pass, and the false argument asks for a row view
    // without making one.
    std::optional<double> tableViewHeightOfRow(UxTableView& table, int row) override
    {
        if (asksPlaces) {
            table.rectOfRow(row);
            table.rowViewAtRow(row, false);
        }
        return givesHeights ? std::optional(neededHeight(row)) : std::nullopt;
    }

    int count = 1000;
    bool givesHeights = false;
    /// Asks the table where a row is while the table asks for its height.
    bool asksPlaces = false;
    std::vector<int> made;
};

/// The table in a scroll view a hundred points tall.
struct LongTable : testing::Test, WindowFixture {
    // The reload comes last, when the table already sits in a scroll view on screen, so the clip
    // limits which rows are made. The spacing adds 2 points to each row's height and nothing to
    // its width.
    LongTable()
    {
        table->addTableColumn(make<UxTableColumn>());
        table->tableColumns()[0]->setFillsTable(true);
        table->setIntercellSpacing({0, 2});
        table->setUsesAutomaticRowHeights(true);
        table->setAutoresizingMask(UxAutoresizingMask::WidthSizable);
        table->setDataSource(rows);
        table->setDelegate(rows);
        scrollView->setDocumentView(table);
        showLoose(scrollView);
        table->reloadData();
    }

    /// What the clip view shows, in the table's coordinates.
    UxRect shown() const
    {
        const auto clip = scrollView->contentView();
        return table->convertRectFromView(clip->bounds(), clip);
    }
    // True for a row that is wholly in view. A row cut off by the clip gives an intersection
    // smaller than itself.
    bool shows(int row) const { return shown().intersection(table->rectOfRow(row)) == table->rectOfRow(row); }

    Ref<LongRows> rows = make<LongRows>();
    Ref<UxScrollView> scrollView = make<UxScrollView>(UxRect{0, 0, 200, 100});
    Ref<UxTableView> table = make<UxTableView>(UxRect{0, 0, 200, 100});
};

TEST_F(LongTable, MakesAndMeasuresOnlyTheRowsInView)
{
    // Rows of 20 to 40 points under a clip of 100 points: the first four show, and no more are made.
    EXPECT_THAT(rows->made, ElementsAre(0, 1, 2, 3));
    // With spacing the first rows are 22, 32 and 42 high, so row 3 starts at 96, just inside the
    // clip of 100, and row 4 would start at 118.
    EXPECT_EQ(table->rectOfRow(3), (UxRect{0, 96, 200, 22}));
    EXPECT_FALSE(table->rowViewAtRow(4, false));
    EXPECT_EQ(table->rowAtPoint({5, 95}), 2);
    EXPECT_EQ(table->rowAtPoint({5, 97}), 3);

    // A row scrolled to is made and measured, and shows whole, with the rows that come into view on the way.
    rows->made.clear();
    // Rows above 700 differ in height, so the scroll has to settle after measuring those it
    // uncovers. It stops once 700 is whole at the lower edge, which is why 701 is not made, and
    // 699 must end exactly where 700 begins.
    table->scrollRowToVisible(700);
    const auto row = table->rowViewAtRow(700, false);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->frame().height, LongRows::neededHeight(700) + 2);
    EXPECT_EQ(table->viewAtColumn(0, 700)->frame().height, LongRows::neededHeight(700));
    EXPECT_TRUE(shows(700)) << "the rows above it were measured on the way";
    EXPECT_LE(rows->made.size(), 10u);
    EXPECT_FALSE(table->rowViewAtRow(600, false));
    EXPECT_FALSE(table->rowViewAtRow(701, false));
    EXPECT_EQ(table->rowViewAtRow(699, false)->frame().maxY(), row->frame().y);

    // A reader finds the rows it scrolls to among the table's children, and is told of all of them.
    const auto children = table->accessibilityChildren();
    EXPECT_NE(std::ranges::find(children, Ref<UxAccessibilityElement>(row)), children.end());
    EXPECT_EQ(table->accessibilityAttributeValue(UxAccessibilityAttribute::RowCount), UxAccessibilityValue(1000));

    // Walking the table, it reaches every row, and only the one it asks for is made.
    auto* walked = accessibleInterfaceFor(table);
    ASSERT_TRUE(walked);
    EXPECT_EQ(walked->childCount(), 1000);
    rows->made.clear();
    auto* far = walked->child(300);
    ASSERT_TRUE(far);
    EXPECT_THAT(rows->made, ElementsAre(300));
    EXPECT_EQ(far->role(), QAccessible::Row);
    EXPECT_EQ(walked->indexOfChild(far), 300);
    EXPECT_EQ(walked->indexOfChild(walked->child(700)), 700);
    EXPECT_EQ(far->rect().height(), LongRows::neededHeight(300) + 2) << "made and measured where it stands";
    // An index past the last row gives no child, and an element that is not a child gives -1.
    EXPECT_FALSE(walked->child(1000));
    EXPECT_EQ(walked->indexOfChild(walked), -1);

    // Scrolling by hand makes what it uncovers.
    rows->made.clear();
    user.scroll(scrollView, -3);
    // Without this check the loop below could pass on rows that were already there.
    ASSERT_FALSE(rows->made.empty());
    // The last point asked for is one above the clip's lower end, since the end itself may belong
    // to a row that does not show.
    for (int index = table->rowAtPoint(shown().origin()); index <= table->rowAtPoint({5, shown().maxY() - 1}); ++index)
        EXPECT_TRUE(table->rowViewAtRow(index, false)) << index;
}

TEST_F(LongTable, ATableThatKeepsNoRowsAsideLetsThoseOfEarlierReloadsGo)
{
    // Weak references let the test see whether a row is gone without keeping it alive.
    std::vector<Weak<UxTableRowView>> earlier;
    for (const int row : {100, 300, 500, 700}) {
        table->scrollRowToVisible(row);
        for (int index = 0; index < rows->count; ++index) {
            // Asks without making, so just the rows this round produced are collected.
            if (const auto made = table->rowViewAtRow(index, false))
                earlier.emplace_back(made);
        }
        table->reloadData();
    }
    // Makes sure enough rows were collected for the count of zero below to mean something.
    ASSERT_GT(earlier.size(), 20u);
    EXPECT_EQ(std::ranges::count_if(earlier, [](const auto& row) { return row.lock() != nullptr; }), 0)
        << "its delegate makes every view anew, so no earlier row can come back";
}

TEST_F(LongTable, ADelegateMayAskWhereRowsAreWhileItGivesTheirHeights)
{
    // A table that knows ten rows is told of a thousand, so asking for the place of row 999 during
    // the height pass reaches far beyond the old layout.
    rows->count = 10;
    table->reloadData();
    // More rows than the table had: each has a place while the heights are asked for.
    rows->count = 1000;
    rows->givesHeights = true;
    rows->asksPlaces = true;
    table->reloadData();
    // The last row has to end at the table's own height, so places asked for halfway through have
    // not left wrong sums behind.
    EXPECT_EQ(table->rectOfRow(999).maxY(), table->frame().height);
    EXPECT_EQ(table->rectOfRow(1).y, LongRows::neededHeight(0) + 2);
}

TEST_F(LongTable, HeightsSumRightWhetherTheDelegateGivesThemOrTheViewsNeedThem)
{
    // Three rows take 22 + 32 + 42 = 96, so a thousand take 333 * 96 + 22 = 31990. These are whole
    // numbers, which a double holds exactly, so the comparisons need no tolerance.
    double sum = 0;
    for (int index = 0; index < rows->count; ++index)
        sum += LongRows::neededHeight(index) + 2;

    // Given heights hold before the rows are made; no view is asked for what is out of view.
    rows->givesHeights = true;
    rows->made.clear();
    table->reloadData();
    EXPECT_EQ(table->frame().height, sum);
    EXPECT_EQ(table->intrinsicContentSize().height, sum);
    EXPECT_EQ(table->rectOfRow(999), (UxRect{0, sum - 22, 200, 22}));
    EXPECT_THAT(rows->made, ElementsAre(0, 1, 2, 3));
    table->scrollRowToVisible(999);
    EXPECT_EQ(table->rowViewAtRow(999, false)->frame(), (UxRect{0, sum - 22, 200, 22}));
    EXPECT_EQ(shown().maxY(), sum);

    // Needed heights replace the row height as the rows are made, and are summed once all are.
    rows->givesHeights = false;
    table->reloadData();
    // Asking for each row view makes and measures it, so afterwards no height is an estimate.
    for (int index = 0; index < rows->count; ++index)
        table->rowViewAtRow(index);
    EXPECT_EQ(table->frame().height, sum);
    double top = 0;
    for (int index = 0; index < rows->count; ++index) {
        // Each row must start where the one above ends. The assertion stops at the first gap, as
        // all rows after it would fail too.
        ASSERT_EQ(table->rectOfRow(index).y, top) << index;
        top += table->rectOfRow(index).height;
    }
}

TEST_F(LongTable, TheSelectionOfARowNotYetMadeSurvivesAReloadAndShowsOnceMade)
{
    // The selection is held by index, with no row view to carry it. The reload to 900 rows keeps
    // it because 800 is still in range.
    table->selectRowIndexes({800});
    EXPECT_FALSE(table->rowViewAtRow(800, false));
    rows->count = 900;
    table->reloadData();
    EXPECT_EQ(table->selectedRow(), 800);
    table->scrollRowToVisible(800);
    EXPECT_TRUE(table->rowViewAtRow(800)->isSelected());
    EXPECT_FALSE(table->rowViewAtRow(799)->isSelected());

    // The keys move the selection to rows out of view, which are made and shown.
    window->makeFirstResponder(table);
    user.press(Key::End);
    EXPECT_EQ(table->selectedRow(), 899);
    ASSERT_TRUE(table->rowViewAtRow(899, false));
    EXPECT_TRUE(table->rowViewAtRow(899, false)->isSelected());
    EXPECT_TRUE(shows(899));
    // Row 899 is now out of range, and the selection is dropped instead of moving to the new last
    // row.
    rows->count = 500;
    table->reloadData();
    EXPECT_EQ(table->selectedRow(), UxTableView::noRow);
}

}
}
