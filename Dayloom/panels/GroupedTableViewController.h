#pragma once

#include "Dayloom/panels/GroupedTableRowIndex.h"
#include "basework/UxKeyValueCoding.h"
#include "paneforge/controls/UxTableView.h"

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace dayloom {

/// Decides whether an object stays: given the object, its index and a flag that ends the search when set.
using GroupedTableTest = std::function<bool(const UxValue& object, std::size_t index, bool& stop)>;

/// Serves a table of objects under group header rows. The host gives either items and the name of the item
/// property that holds each item's group (organisation 0), or groups and the name of the group property that holds
/// each group's items (organisation 1). The rows are an optional summary row, then per group an optional header,
/// its items and an optional blank row. Objects are reached only through their properties' names.
/// Main thread only, like the table it serves.
class GroupedTableViewController : public UxObject, public UxTableViewDataSource, public UxTableViewDelegate {
public:
    /// What `rowOfObject` answers for an object without a row.
    static constexpr std::int64_t notFound = std::numeric_limits<std::int64_t>::max();
    /// Where items without a group are collected while no empty group is set.
    static constexpr std::string_view emptyGroupKey = "Empty Group - GroupedTableViewController";

    void init() {}

    // Configuration. None of these rebuilds the rows unless it says so.

    /// Organisation 0: stores the four values and rebuilds the rows.
    void setItemPropertyForGroup(std::string itemPropertyForGroup, std::string groupPropertyForEditability,
        std::vector<UxSortDescriptor> groupsSortedBy, std::vector<UxSortDescriptor> itemsSortedBy);
    /// Organisation 1: stores the four values; the rows follow at the next update.
    void setGroupPropertyForItemArray(std::string groupPropertyForItemArray, std::string groupPropertyForEditability,
        std::vector<UxSortDescriptor> groupsSortedBy, std::vector<UxSortDescriptor> itemsSortedBy);
    void setShowsSummaryRow(bool shows, bool selectable);

    bool showsHeaderForSingularGroup() const { return _showsHeaderForSingularGroup; }
    void setShowsHeaderForSingularGroup(bool shows) { _showsHeaderForSingularGroup = shows; }
    /// Yes at first.
    bool showsHeaderForFirstGroup() const { return _showsHeaderForFirstGroup; }
    void setShowsHeaderForFirstGroup(bool shows) { _showsHeaderForFirstGroup = shows; }
    bool showsSummaryRow() const { return _showsSummaryRow; }
    void setShowsSummaryRow(bool shows) { _showsSummaryRow = shows; }
    bool summaryRowIsSelectable() const { return _summaryRowIsSelectable; }
    void setSummaryRowIsSelectable(bool selectable) { _summaryRowIsSelectable = selectable; }
    /// 0 and 2 group items, 1 lists groups; any other value gives only the summary row.
    int organizationType() const { return _organizationType; }
    void setOrganizationType(int type) { _organizationType = type; }
    const std::vector<UxSortDescriptor>& itemSortDescriptors() const { return _itemSortDescriptors; }
    void setItemSortDescriptors(std::vector<UxSortDescriptor> descriptors);
    const std::vector<UxSortDescriptor>& groupSortDescriptors() const { return _groupSortDescriptors; }
    void setGroupSortDescriptors(std::vector<UxSortDescriptor> descriptors);
    const std::string& itemPropertyForGroup() const { return _itemPropertyForGroup; }
    void setItemPropertyForGroup(std::string name) { _itemPropertyForGroup = std::move(name); }
    const std::string& groupPropertyForItemArray() const { return _groupPropertyForItemArray; }
    void setGroupPropertyForItemArray(std::string name) { _groupPropertyForItemArray = std::move(name); }
    const std::string& groupPropertyForEditability() const { return _groupPropertyForEditability; }
    void setGroupPropertyForEditability(std::string name) { _groupPropertyForEditability = std::move(name); }

    /// The input of organisations 0 and 2, the output of organisation 1.
    const std::vector<UxValue>& items() const { return _items; }
    void setItems(std::vector<UxValue> items) { _items = std::move(items); }
    /// The input of organisation 1, the output of the others; each group once, in the order first given.
    const std::vector<UxValue>& groups() const { return _groups; }
    void setGroups(std::vector<UxValue> groups);
    /// The group of items without one; none collects them under `emptyGroupKey`, without a header.
    const std::optional<UxValue>& emptyGroup() const { return _emptyGroup; }
    void setEmptyGroup(std::optional<UxValue> group) { _emptyGroup = std::move(group); }
    const GroupedTableTest& itemFilter() const { return _itemFilter; }
    void setItemFilter(GroupedTableTest filter) { _itemFilter = std::move(filter); }
    /// Kept for the host; the rows do not read it.
    const GroupedTableTest& groupFilter() const { return _groupFilter; }
    void setGroupFilter(GroupedTableTest filter) { _groupFilter = std::move(filter); }

    // Updates: each stores its value, then rebuilds the rows.

    void updateItems(std::vector<UxValue> items);
    void updateGroups(std::vector<UxValue> groups);
    void updateEmptyGroup(std::optional<UxValue> group);
    /// In organisations 0 and 2 the filter also narrows `items`, so a later, looser filter sees only what passed.
    void updateItemFilter(GroupedTableTest filter);
    void refreshItemsWithGroups();

    // Queries

    /// The rows in table order.
    const std::vector<UxValue>& itemsWithGroups() const { return _itemsWithGroups; }
    std::size_t numberOfRows() const { return _itemsWithGroups.size(); }
    /// The header rows that groups would get.
    std::size_t numberOfVisibleGroups() const;
    bool isGroupRow(std::int64_t row) const;
    bool isItemRow(std::int64_t row) const;
    bool isBlankRow(std::int64_t row) const;
    bool isSummaryRow(std::int64_t row) const;
    /// The row must exist.
    const UxValue& objectAtRow(std::size_t row) const;
    std::optional<UxValue> itemAtRow(std::int64_t row) const;
    std::optional<UxValue> groupAtRow(std::int64_t row) const;
    /// Rows that do not exist are left out.
    std::vector<UxValue> objectsAtRows(const UxIndexSet& rows) const;
    std::optional<std::vector<UxValue>> itemsInGroup(const UxValue& group) const;
    std::optional<UxValue> groupForItem(const UxValue& item) const;
    /// The group under which the row lies; none above the first header.
    std::optional<UxValue> groupOwningRow(std::int64_t row) const;
    std::int64_t rowOfObject(const UxValue& object) const;
    UxIndexSet rowsOfObjects(const std::vector<UxValue>& objects) const;
    std::vector<UxValue> selectedItemsInTableView(UxTableView& table) const;
    /// Keeps item rows, and the summary row while it is selectable.
    UxIndexSet indexesWithoutGroupRowsForProposedIndexes(const UxIndexSet& indexes) const;

    /// Puts the object in the row until the next rebuild; what the row held keeps its entries.
    void replaceObjectAtIndex(std::size_t row, UxValue object);

    /// Writes the rows to the system log, when the name is this class's.
    void print(std::string_view className) const;

    int numberOfRowsInTableView(UxTableView&) override { return static_cast<int>(numberOfRows()); }
    bool tableViewIsGroupRow(UxTableView&, int row) override { return isGroupRow(row); }
    bool tableViewShouldSelectRow(UxTableView&, int row) override;
    /// A click on a header selects the item below it.
    UxIndexSet tableViewSelectionIndexesForProposedSelection(UxTableView& table, UxIndexSet rows) override;

private:
    /// The items' groups as first met: each group once, and for each item the place of its group.
    struct Grouping {
        std::vector<UxValue> groups;
        std::vector<std::size_t> groupOfItem;
        std::optional<std::size_t> emptyGroup;
    };
    /// Where a group's items stand among the rows as built.
    struct GroupRows {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    bool _isInRange(std::int64_t row) const { return row >= 0 && row < static_cast<std::int64_t>(numberOfRows()); }
    UxValue _emptyGroupKey() const { return _emptyGroup.value_or(UxValue(std::string(emptyGroupKey))); }
    void _appendPassing(const std::vector<UxValue>& objects, std::size_t group, Grouping& grouping);
    Grouping _collectGroupsListed();
    Grouping _collectGroupsOfItems(const UxValue& emptyKey);
    std::vector<std::size_t> _groupsInRowOrder(const Grouping& grouping) const;
    bool _addsBlankRowAfter(const UxValue& group) const;

    bool _showsHeaderForSingularGroup = false;
    bool _showsHeaderForFirstGroup = true;
    bool _showsSummaryRow = false;
    bool _summaryRowIsSelectable = false;
    int _organizationType = 0;
    std::vector<UxSortDescriptor> _itemSortDescriptors;
    std::vector<UxSortDescriptor> _groupSortDescriptors;
    std::vector<UxValue> _items;
    std::string _itemPropertyForGroup;
    std::vector<UxValue> _groups;
    std::unordered_set<UxValue, UxValueHash> _groupSet;
    std::string _groupPropertyForItemArray;
    std::vector<UxValue> _itemsWithGroups;
    std::string _groupPropertyForEditability;
    std::optional<UxValue> _emptyGroup;
    std::unordered_map<UxValue, GroupRows, UxValueHash> _rowsForGroups;
    GroupedTableTest _itemFilter;
    GroupedTableTest _groupFilter;
    GroupedTableRowIndex _rowIndex;
};

}
