/*
 * Drives a GroupedTableViewController through two ways of organising rows, by a property the items
 * carry and by groups that list their items, and compares the outcome with a line of text. A Thing
 * plays item or group and hands out its fields by key; rowsOf reads the controller row by row and
 * gives the string to compare. The first fixture questions the controller alone. The second makes
 * it data source and delegate of a real table view and works that with clicks and keys.
 */
#include "Dayloom/panels/GroupedTableViewController.h"
#include "basework/UxSystemLog.h"
#include "paneforge/controls/UxTableColumn.h"
#include "paneforge/text/UxTextField.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

}

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look inside an unnamed
// namespace, so this function stands between the two unnamed blocks. With it a failed comparison
// shows the description of a value.
void PrintTo(const UxValue& value, std::ostream* stream)
{
    *stream << value.description();
}

namespace {

/// A host object: a titled item in a group, or a group with items and an editability flag.
struct Thing : UxObject, UxKeyValueCoding {
    // Title and rank answer even when they hold their defaults. The other three answer only once
    // they are set, and otherwise fall through to the last return, so an item without a group
    // looks to the controller like an object that lacks the property.
    std::optional<UxValue> valueForKey(std::string_view key) const override
    {
        if (key == "title")
            return title;
        if (key == "rank")
            return rank;
        if (key == "group" && group)
            return *group;
        // The test is for presence, not content: a group made with an empty list answers with an
        // empty array, not with nullopt.
        if (key == "items" && items)
            return *items;
        // Presence again, so a flag set to false would be reported as false, while an unset one
        // gives nullopt.
        if (key == "editable" && editable)
            return *editable;
        return std::nullopt;
    }
    // Every Thing with the flag set lands on the same hash, while equality is left alone, so two
    // of them collide in a hashed lookup without being equal.
    std::size_t hash() const override { return sharedHash ? 7 : UxKeyValueCoding::hash(); }
    std::string description() const override { return title; }

    std::string title;
    double rank = 0;
    // Any value may be a group: a plain string such as "A" in some tests, another Thing in others.
    std::optional<UxValue> group;
    std::optional<UxValue::Array> items;
    std::optional<bool> editable;
    bool sharedHash = false;
};

Ref<Thing> item(std::string title, std::optional<UxValue> group = std::nullopt, double rank = 0)
{
    auto thing = make<Thing>();
    thing->title = std::move(title);
    thing->group = std::move(group);
    thing->rank = rank;
    return thing;
}

// The item list is set even when it is empty; the editable key stays unanswered unless the caller
// passes a flag.
Ref<Thing> groupOf(std::string title, UxValue::Array items, std::optional<bool> editable = std::nullopt)
{
    auto thing = make<Thing>();
    thing->title = std::move(title);
    thing->items = std::move(items);
    thing->editable = editable;
    return thing;
}

/// The rows as "[header]", "item", "-" for a blank and "=" for the summary row.
std::string rowsOf(const GroupedTableViewController& table)
{
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < table.numberOfRows(); ++row) {
        const auto& object = table.objectAtRow(row);
        // Summary and blank rows both carry the null object, so the row's kind has to come from
        // the controller and not from the object.
        if (table.isSummaryRow(row))
            rows.push_back("=");
        else if (table.isBlankRow(row))
            rows.push_back("-");
        else if (table.isGroupRow(row))
            rows.push_back("[" + object.description() + "]");
        else
            rows.push_back(object.description());
    }
    return joined(rows, " ");
}

struct GroupedTable : testing::Test {
    void organiseByGroup(std::vector<UxValue> items, std::vector<UxSortDescriptor> itemsSortedBy = {})
    {
        // The items go in first, because choosing the property already builds the rows; the tests
        // read them straight after this call. Groups are sorted by their own value, items within a
        // group by the descriptors passed in.
        table->setItems(std::move(items));
        table->setItemPropertyForGroup("group", "", {{"self"}}, std::move(itemsSortedBy));
    }

    Ref<GroupedTableViewController> table = make<GroupedTableViewController>();
};

// Runs one table of cases over the three settings that decide which headers appear: the header for
// a lone group, the header for the first group, and a named group for items that have none.
TEST_F(GroupedTable, HeadersFollowTheGroupCountAndTheFlags)
{
    struct Case {
        // One item is made for each entry: "A" gives a1 in group A, and an empty string gives x1
        // with no group at all.
        std::vector<std::string> groups;
        bool singular;
        bool first;
        bool namedEmptyGroup;
        const char* rows;
        // Not the number of headers in the row text. The case with [Other] and [A] shows two
        // headers and still expects 0, since items without a group do not count and A is then a
        // lone group.
        std::size_t visibleGroups;
    };
    const Case cases[] = {
        {{"A", "B"}, false, true, false, "[A] a1 [B] b1", 2},
        {{"A", "B"}, false, false, false, "a1 [B] b1", 1},
        {{"A"}, false, true, false, "a1", 0},
        {{"A"}, true, true, false, "[A] a1", 1},
        // Items without a group come first, without a header while the host has named no group for them.
        {{"", "A"}, false, true, false, "x1 a1", 0},
        {{"", "A"}, false, false, true, "x1 [A] a1", 0},
        {{"", "A"}, false, true, true, "[Other] x1 [A] a1", 0},
        {{"", "A", "B"}, false, false, false, "x1 [A] a1 [B] b1", 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rows);
        // A new controller for each case keeps the settings and the empty group of one case out of
        // the next.
        table = make<GroupedTableViewController>();
        table->setShowsHeaderForSingularGroup(test.singular);
        table->setShowsHeaderForFirstGroup(test.first);
        if (test.namedEmptyGroup)
            table->setEmptyGroup(UxValue("Other"));
        std::vector<UxValue> items;
        for (const auto& group : test.groups) {
            const auto name = group.empty() ? "x" : lowercased(group);
            // A missing group has to be nullopt; an empty string would be a group value of its
            // own.
            items.emplace_back(item(name + "1", group.empty() ? std::nullopt : std::optional<UxValue>(group)));
        }
        organiseByGroup(std::move(items));
        EXPECT_EQ(rowsOf(*table), test.rows);
        EXPECT_EQ(table->numberOfVisibleGroups(), test.visibleGroups);
    }
}

TEST_F(GroupedTable, SortsGroupsAndItemsAndNarrowsItemsByTheFilter)
{
    // The items arrive out of order in both respects, so the expected rows show the sorting of the
    // groups and of the ranks within them.
    organiseByGroup({item("b2", "B", 2), item("a3", "A", 3), item("b1", "B", 1), item("a1", "A", 1)}, {{"rank"}});
    EXPECT_EQ(rowsOf(*table), "[A] a1 a3 [B] b1 b2");
    EXPECT_THAT(table->groups(), UnorderedElementsAre(UxValue("A"), UxValue("B")));
    ASSERT_TRUE(table->itemsInGroup("B"));
    EXPECT_EQ(table->itemsInGroup("B")->size(), 2u);

    // Only a3 has a rank of 3, so it alone is dropped and three of the four items remain.
    table->updateItemFilter(
        [](const UxValue& object, std::size_t, bool&) { return object.valueForKey("rank")->number() < 3; });
    EXPECT_EQ(rowsOf(*table), "[A] a1 [B] b1 b2");
    EXPECT_EQ(table->items().size(), 3u);
    // The stored list stays narrowed, so a looser filter cannot bring back what an earlier one dropped.
    table->updateItemFilter([](const UxValue&, std::size_t, bool&) { return true; });
    EXPECT_EQ(table->items().size(), 3u);

    // At index 0 stop is false; at index 1 it becomes true while the item is still accepted. The
    // item that stops the walk is therefore kept, the ones after it are dropped, and two of the
    // three remain.
    table->updateItemFilter([](const UxValue&, std::size_t index, bool& stop) {
        stop = index == 1;
        return true;
    });
    EXPECT_EQ(table->items().size(), 2u);
    EXPECT_EQ(table->rowOfObject(table->items()[0]), 1);
    EXPECT_EQ(table->rowOfObject(item("stranger")), GroupedTableViewController::notFound);
    // A lookup of several objects leaves out the unknown ones instead of returning notFound for
    // them.
    EXPECT_THAT(table->rowsOfObjects({item("stranger"), table->items()[0]}), ElementsAre(1));
}

// Only Work is editable, so only it ends in a blank row, and although it is passed twice it
// appears once. The rows are 0 summary, 1 [Home], 2 h1, 3 [Work], 4 w1, 5 w2, 6 blank; the checks
// below use these numbers.
TEST_F(GroupedTable, ListedGroupsGiveTheirItemsAndBlankRowsWhereEditable)
{
    const auto work = groupOf("Work", {item("w2", {}, 2), item("w1", {}, 1)}, true);
    const auto home = groupOf("Home", {item("h1")});
    table->setGroupPropertyForItemArray("items", "editable", {{"title"}}, {{"rank"}});
    EXPECT_EQ(table->numberOfRows(), 0u) << "the rows wait for the next update";
    table->setShowsSummaryRow(true, false);
    table->updateGroups({work, home, work});

    EXPECT_EQ(rowsOf(*table), "= [Home] h1 [Work] w1 w2 -");
    EXPECT_EQ(table->items().size(), 3u);
    EXPECT_TRUE(table->isSummaryRow(0));
    EXPECT_FALSE(table->isItemRow(0));
    EXPECT_FALSE(table->isBlankRow(0));
    EXPECT_TRUE(table->isBlankRow(6));
    // Row 7 is one past the end. A row outside the table, on either side, belongs to no kind.
    EXPECT_FALSE(table->isItemRow(7));
    EXPECT_FALSE(table->isGroupRow(-1));
    // The null object stands for both the summary and the blank row; the table keeps the last of them.
    EXPECT_EQ(table->rowOfObject(UxNull()), 6);

    EXPECT_EQ(table->groupOwningRow(0), std::nullopt);
    EXPECT_EQ(table->groupOwningRow(2), UxValue(home));
    EXPECT_EQ(table->groupOwningRow(5), UxValue(work));
    EXPECT_EQ(table->groupOwningRow(6), UxValue(work)) << "a blank row belongs to the group above it";
    // A row past the end is given to the last group, whereas a negative one has no owner.
    EXPECT_EQ(table->groupOwningRow(99), UxValue(work));
    EXPECT_EQ(table->groupOwningRow(-1), std::nullopt);

    // Of the proposed rows, 0 is the summary, 1 a header, 6 blank and 40 past the end, which
    // leaves only row 2.
    EXPECT_THAT(table->indexesWithoutGroupRowsForProposedIndexes({0, 1, 2, 6, 40}), ElementsAre(2));
    table->setShowsSummaryRow(true, true);
    // With the second argument true the summary row may be selected as well, so row 0 now passes.
    EXPECT_THAT(table->indexesWithoutGroupRowsForProposedIndexes({0, 1, 2}), ElementsAre(0, 2));

    // With this type a refresh builds neither headers nor items; only the summary row, which
    // depends on no group, is left.
    table->setOrganizationType(3);
    table->refreshItemsWithGroups();
    EXPECT_EQ(rowsOf(*table), "=");
}

TEST_F(GroupedTable, OwningGroupsInTheFirstOrganisation)
{
    organiseByGroup({item("x1"), item("a1", "A")});
    EXPECT_EQ(rowsOf(*table), "x1 a1");
    EXPECT_EQ(table->groupOwningRow(0), std::nullopt) << "a group-less item";
    // A has no header here, being the only named group, yet its item still knows its owner.
    EXPECT_EQ(table->groupOwningRow(1), UxValue("A"));

    table->updateItems({item("a1", "A")});
    EXPECT_EQ(table->groupOwningRow(0), UxValue("A")) << "the only group owns row 0";
    EXPECT_EQ(table->groupForItem(UxValue("plain")), std::nullopt);
}

TEST_F(GroupedTable, UnequalGroupsThatShareAHashStayApart)
{
    const auto first = item("First");
    const auto second = item("Second");
    first->sharedHash = second->sharedHash = true;
    organiseByGroup({item("f1", first), item("s1", second)});
    // Without group descriptors the headers are expected in the order in which the items bring
    // their groups, so no sort decides the outcome.
    table->setGroupSortDescriptors({});
    table->refreshItemsWithGroups();
    EXPECT_EQ(rowsOf(*table), "[First] f1 [Second] s1");

    // The second half moves the collision from the groups to the items, where the lookup from
    // object to row must tell f1 at row 1 from s1 at row 3.
    const auto f1 = item("f1");
    const auto s1 = item("s1");
    f1->sharedHash = s1->sharedHash = true;
    table->setGroupPropertyForItemArray("items", "", {}, {});
    table->updateGroups({groupOf("One", {f1}), groupOf("Two", {s1})});
    EXPECT_EQ(rowsOf(*table), "[One] f1 [Two] s1");
    EXPECT_EQ(table->rowOfObject(f1), 1);
    EXPECT_EQ(table->rowOfObject(s1), 3);
}

// A replacement changes what a row shows and adds an entry for the new object. The entry of the
// old object, the item list and the group's list stay as they were.
TEST_F(GroupedTable, ReplacingARowKeepsTheOldEntries)
{
    const auto a1 = item("a1", "A");
    organiseByGroup({a1, item("a2", "A")});
    const auto stand = item("stand-in");
    table->replaceObjectAtIndex(0, stand);
    EXPECT_EQ(rowsOf(*table), "stand-in a2");
    EXPECT_EQ(table->rowOfObject(stand), 0);
    EXPECT_EQ(table->rowOfObject(a1), 0);
    EXPECT_EQ(table->itemsInGroup("A")->front(), UxValue(a1));

    // Many replacements of one row: each object put there keeps its entry, the first one and the last one alike.
    std::vector<Ref<Thing>> standIns;
    // With 40 objects put at row 1 in turn, the last one is shown, but the lookup still gives 1
    // for the first as well.
    for (int count = 0; count < 40; ++count) {
        standIns.push_back(item("stand-in " + std::to_string(count)));
        table->replaceObjectAtIndex(1, standIns.back());
    }
    EXPECT_EQ(rowsOf(*table), "stand-in stand-in 39");
    EXPECT_EQ(table->rowOfObject(standIns.front()), 1);
    EXPECT_EQ(table->rowOfObject(standIns.back()), 1);
    EXPECT_EQ(table->rowOfObject(stand), 0);
    EXPECT_THAT(*table->itemsInGroup("A"), ElementsAre(UxValue(a1), table->items()[1]));
    // The rebuild works from the items, which never changed, so a1 and a2 return.
    table->refreshItemsWithGroups();
    EXPECT_EQ(rowsOf(*table), "a1 a2");
    EXPECT_EQ(table->rowOfObject(stand), GroupedTableViewController::notFound) << "a rebuild forgets replacements";
}

TEST_F(GroupedTable, PrintsItsRowsOnlyForItsOwnName)
{
    std::vector<std::string> lines;
    const auto redirect = UxSystemLogRedirect([&](std::string_view line) { lines.emplace_back(line); });
    table->setShowsSummaryRow(true, false);
    organiseByGroup({item("a1", "A"), item("b1", "B")});
    table->print("SomethingElse");
    EXPECT_THAT(lines, IsEmpty());
    table->print("GroupedTableViewController");
    // After the dotted line and the title comes one line per row, beginning with its number. Items
    // are indented by two spaces more than headers, and the summary row appears as dashes at the
    // items' indent.
    EXPECT_THAT(lines,
        ElementsAre(std::string(41, '.'), "GroupedTableViewController CONTENTS", "0     [-----------]", "1   A",
            "2     a1", "3   B", "4     b1"));
}

/// The controller behind a real table, with one text column.
struct GroupedTableView : testing::Test, WindowFixture {
    GroupedTableView()
    {
        table->addTableColumn(make<UxTableColumn>("title"));
        table->tableColumns()[0]->setFillsTable(true);
        // The controller plays both parts: as data source it supplies the rows, as delegate it has
        // a say in what a click or key selects.
        table->setDataSource(groups);
        table->setDelegate(groups);
        groups->setItems({item("a1", "A"), item("a2", "A"), item("b1", "B")});
        groups->setItemPropertyForGroup("group", "", {{"self"}}, {});
        // Items and organisation are set before this call, which makes the table read the finished
        // rows.
        table->reloadData();
        showLoose(table);
    }

    void click(int row) { user.click(table->rowViewAtRow(row)); }

    Ref<GroupedTableViewController> groups = make<GroupedTableViewController>();
    Ref<UxTableView> table = make<UxTableView>(UxRect{0, 0, 200, 120});
};

// The rows are 0 [A], 1 a1, 2 a2, 3 [B], 4 b1. A click on header 3 selects row 4, while clickedRow
// still reports 3, the row that was hit.
TEST_F(GroupedTableView, AClickOnAHeaderSelectsTheItemBelowIt)
{
    ASSERT_EQ(rowsOf(*groups), "[A] a1 a2 [B] b1");
    click(2);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(2));
    click(3);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(4));
    EXPECT_EQ(table->clickedRow(), 3);
    click(0);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(1));
    EXPECT_THAT(groups->selectedItemsInTableView(*table), ElementsAre(groups->objectAtRow(1)));

    // Keys skip the headers, and no row counts as clicked.
    user.press(Key::Down);
    // The first press went from row 1 to 2; this one passes over header 3 and lands on 4.
    user.press(Key::Down);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(4));
    EXPECT_EQ(table->clickedRow(), UxTableView::noRow);
}

// The rows are 0 [Empty], 1 [Full], 2 f1, 3 blank, 4 [Last]. Below header 0 comes another header
// and below header 4 nothing, so neither click finds an item to select; the blank row refuses as
// well, and row 2 stays selected.
TEST_F(GroupedTableView, AClickOnAHeaderWithoutItemsKeepsTheSelection)
{
    groups->setGroupPropertyForItemArray("items", "editable", {}, {});
    groups->updateGroups({groupOf("Empty", {}), groupOf("Full", {item("f1")}, true), groupOf("Last", {})});
    table->reloadData();
    ASSERT_EQ(rowsOf(*groups), "[Empty] [Full] f1 - [Last]");
    click(2);
    click(0);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(2));
    click(3);
    click(4);
    EXPECT_THAT(table->selectedRowIndexes(), ElementsAre(2));
}

}
}
