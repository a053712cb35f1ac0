/*
 * Turns items and their groups into one flat list of table rows and answers questions about those
 * rows. A refresh finds the groups and the place of each item's group, orders the groups, sorts
 * the items inside them, lays out the rows and finally rebuilds the row index over the result. The
 * queries combine that list with the current settings, so after a setter that does not refresh,
 * the two can disagree until the next refresh. Replaced rows also last only until then.
 */
#include "Dayloom/panels/GroupedTableViewController.h"

#include "basework/UxClassName.h"
#include "basework/UxFormat.h"
#include "basework/UxSortKeys.h"
#include "basework/UxSystemLog.h"

#include <numeric>
#include <span>

namespace dayloom {
namespace {

/// The places of items side by side by group, each group's in the order of the items.
struct PlacesByGroup {
    // Indices into the items rather than the items themselves, so sorting a group moves no
    // objects.
    std::vector<std::size_t> places;
    // Where each group's run starts in `places`, plus one closing entry so that the last group has
    // an end too.
    std::vector<std::size_t> firsts;

    // The span points into `places`, so it must not outlive this object, and sorting through it
    // reorders `places` itself.
    std::span<std::size_t> of(std::size_t group)
    {
        return {places.data() + firsts[group], places.data() + firsts[group + 1]};
    }
};

// A counting sort in linear time. Items in groups {0, 1, 0} of two give the counts {0, 2, 1},
// summed to firsts {0, 2, 3}, and the places {0, 2, 1}. Every entry of `groupOfItem` must be below
// `groups`.
PlacesByGroup placesByGroup(const std::vector<std::size_t>& groupOfItem, std::size_t groups)
{
    PlacesByGroup byGroup{std::vector<std::size_t>(groupOfItem.size()), std::vector<std::size_t>(groups + 1, 0)};
    // Each count goes one slot further on, so that the running sum leaves a group's start at the
    // group's own index.
    for (const auto group : groupOfItem)
        ++byGroup.firsts[group + 1];
    std::partial_sum(byGroup.firsts.begin(), byGroup.firsts.end(), byGroup.firsts.begin());
    // This copy advances as the runs fill up, while `firsts` has to keep the starts for `of`.
    auto next = byGroup.firsts;
    for (std::size_t item = 0; item < groupOfItem.size(); ++item)
        byGroup.places[next[groupOfItem[item]]++] = item;
    return byGroup;
}

}

void GroupedTableViewController::setItemPropertyForGroup(std::string itemPropertyForGroup,
    std::string groupPropertyForEditability, std::vector<UxSortDescriptor> groupsSortedBy,
    std::vector<UxSortDescriptor> itemsSortedBy)
{
    _organizationType = 0;
    _itemPropertyForGroup = std::move(itemPropertyForGroup);
    _groupPropertyForEditability = std::move(groupPropertyForEditability);
    _groupSortDescriptors = std::move(groupsSortedBy);
    _itemSortDescriptors = std::move(itemsSortedBy);
    refreshItemsWithGroups();
}

// Until the next refresh the old rows remain, yet `groupOwningRow` already follows the new
// organisation.
void GroupedTableViewController::setGroupPropertyForItemArray(std::string groupPropertyForItemArray,
    std::string groupPropertyForEditability, std::vector<UxSortDescriptor> groupsSortedBy,
    std::vector<UxSortDescriptor> itemsSortedBy)
{
    _organizationType = 1;
    _groupPropertyForItemArray = std::move(groupPropertyForItemArray);
    _groupPropertyForEditability = std::move(groupPropertyForEditability);
    _groupSortDescriptors = std::move(groupsSortedBy);
    _itemSortDescriptors = std::move(itemsSortedBy);
}

// `isSummaryRow` obeys the flag at once, but the row itself comes or goes only with a refresh, so
// refresh before querying rows again.
void GroupedTableViewController::setShowsSummaryRow(bool shows, bool selectable)
{
    _showsSummaryRow = shows;
    _summaryRowIsSelectable = selectable;
}

void GroupedTableViewController::setItemSortDescriptors(std::vector<UxSortDescriptor> descriptors)
{
    _itemSortDescriptors = std::move(descriptors);
}

void GroupedTableViewController::setGroupSortDescriptors(std::vector<UxSortDescriptor> descriptors)
{
    _groupSortDescriptors = std::move(descriptors);
}

// The set filters out duplicates here and later lets `isGroupRow` recognise headers, so it must
// always hold the same groups as the list.
void GroupedTableViewController::setGroups(std::vector<UxValue> groups)
{
    _groups.clear();
    _groupSet.clear();
    for (auto& group : groups) {
        if (_groupSet.insert(group).second)
            _groups.push_back(std::move(group));
    }
}

void GroupedTableViewController::updateItems(std::vector<UxValue> items)
{
    _items = std::move(items);
    refreshItemsWithGroups();
}

// In organisations 0 and 2 the refresh derives the groups from the items again and so overwrites
// the ones given here.
void GroupedTableViewController::updateGroups(std::vector<UxValue> groups)
{
    setGroups(std::move(groups));
    refreshItemsWithGroups();
}

void GroupedTableViewController::updateEmptyGroup(std::optional<UxValue> group)
{
    _emptyGroup = std::move(group);
    refreshItemsWithGroups();
}

void GroupedTableViewController::updateItemFilter(GroupedTableTest filter)
{
    _itemFilter = std::move(filter);
    refreshItemsWithGroups();
}

// The index passed to the filter counts within this one array, and a stop ends only this array,
// not those of later groups. The object at which the filter stops is still kept if it passed.
void GroupedTableViewController::_appendPassing(
    const std::vector<UxValue>& objects, std::size_t group, Grouping& grouping)
{
    bool stop = false;
    for (std::size_t index = 0; index < objects.size() && !stop; ++index) {
        if (!_itemFilter || _itemFilter(objects[index], index, stop)) {
            _items.push_back(objects[index]);
            grouping.groupOfItem.push_back(group);
        }
    }
}

// Rebuilds `_items` from the groups' arrays. A group whose property is missing or is no array
// contributes no items but stays a group, so places in the grouping match those in `_groups`.
GroupedTableViewController::Grouping GroupedTableViewController::_collectGroupsListed()
{
    Grouping grouping;
    grouping.groups = _groups;
    _items.clear();
    for (std::size_t group = 0; group < _groups.size(); ++group) {
        if (const auto value = _groups[group].valueForKey(_groupPropertyForItemArray); value && value->array())
            _appendPassing(*value->array(), group, grouping);
    }
    return grouping;
}

GroupedTableViewController::Grouping GroupedTableViewController::_collectGroupsOfItems(const UxValue& emptyKey)
{
    if (_itemFilter) {
        // Narrowed in place: what passes moves up, and everything after a stop is dropped.
        bool stop = false;
        // With items A, B, C of which B fails, A stays put, C moves from index 2 to 1, and the
        // list is cut to two. The comparison with `index` avoids moving an item onto itself.
        std::size_t kept = 0;
        for (std::size_t index = 0; index < _items.size() && !stop; ++index) {
            if (_itemFilter(_items[index], index, stop) && kept++ != index)
                _items[kept - 1] = std::move(_items[index]);
        }
        _items.resize(kept);
    }
    Grouping grouping;
    grouping.groupOfItem.reserve(_items.size());
    std::unordered_map<UxValue, std::size_t, UxValueHash> places;
    for (const auto& item : _items) {
        // The current group count is stored only for a key not met before, which makes it the
        // place of the group appended below. Items without a group share the empty key.
        auto [entry, isNew] = places.try_emplace(groupForItem(item).value_or(emptyKey), grouping.groups.size());
        if (isNew) {
            if (entry->first == emptyKey)
                grouping.emptyGroup = entry->second;
            grouping.groups.push_back(entry->first);
        }
        grouping.groupOfItem.push_back(entry->second);
    }
    // The empty group is left out of `_groups`, so it does not count as a visible group;
    // `isGroupRow` checks for its key separately.
    std::vector<UxValue> named;
    for (std::size_t group = 0; group < grouping.groups.size(); ++group) {
        if (group != grouping.emptyGroup)
            named.push_back(grouping.groups[group]);
    }
    setGroups(std::move(named));
    return grouping;
}

std::vector<std::size_t> GroupedTableViewController::_groupsInRowOrder(const Grouping& grouping) const
{
    std::vector<std::size_t> order;
    for (std::size_t group = 0; group < grouping.groups.size(); ++group) {
        // With no empty group recorded this comparison is true for every place, so listed groups
        // all stay in the order.
        if (group != grouping.emptyGroup)
            order.push_back(group);
    }
    UxSortKeys(grouping.groups, _groupSortDescriptors).sort(order);
    return order;
}

// A group without the property counts as not editable and gets no blank row.
bool GroupedTableViewController::_addsBlankRowAfter(const UxValue& group) const
{
    const auto editable = group.valueForKey(_groupPropertyForEditability);
    return editable && editable->boolValue();
}

void GroupedTableViewController::refreshItemsWithGroups()
{
    const auto emptyKey = _emptyGroupKey();
    Grouping grouping;
    if (_organizationType == 1)
        grouping = _collectGroupsListed();
    else if (_organizationType == 0 || _organizationType == 2)
        grouping = _collectGroupsOfItems(emptyKey);
    auto order = _groupsInRowOrder(grouping);

    // Decided before the empty group joins the order, so one named group beside unnamed leftovers
    // still counts as singular.
    bool showsHeaders = _showsHeaderForSingularGroup || order.size() > 1;
    // Listed groups hold the empty group's key only if the host lists it, which then comes first as well.
    const auto emptyGroup = _organizationType == 1
        ? static_cast<std::size_t>(std::ranges::find(grouping.groups, emptyKey) - grouping.groups.begin())
        : grouping.emptyGroup.value_or(grouping.groups.size());
    // When the key is not among the groups, `emptyGroup` equals the group count, which no item
    // refers to, so the search fails as it should.
    const bool hasGroupless = std::ranges::find(grouping.groupOfItem, emptyGroup) != grouping.groupOfItem.end();
    if (hasGroupless) {
        order.insert(order.begin(), emptyGroup);
        // Items without a group count as a group of their own only when the host named that group.
        if (_emptyGroup && !showsHeaders)
            showsHeaders = order.size() > 1;
    }

    auto byGroup = placesByGroup(grouping.groupOfItem, grouping.groups.size());
    // Other organisations group none of the items, so none of their keys is read.
    static const std::vector<UxValue> noItems;
    const UxSortKeys itemKeys(order.empty() ? noItems : _items, _itemSortDescriptors);

    _itemsWithGroups.clear();
    // Room for the items, a header and a blank row per group, and the summary row.
    _itemsWithGroups.reserve(_items.size() + 2 * order.size() + 1);
    _rowsForGroups.clear();
    // Summary and blank rows are both empty values; only position 0 together with the flag tells
    // the summary row apart.
    if (_showsSummaryRow)
        _itemsWithGroups.emplace_back();
    for (std::size_t index = 0; index < order.size(); ++index) {
        const auto& group = grouping.groups[order[index]];
        const bool isAnonymous = !_emptyGroup && group == emptyKey;
        if (showsHeaders && !isAnonymous && (index > 0 || _showsHeaderForFirstGroup))
            _itemsWithGroups.push_back(group);
        const auto items = byGroup.of(order[index]);
        itemKeys.sort(items);
        // Recorded after the header is pushed, so `first` is the row of the first item. With a
        // summary row, a header and two items, the header is row 1, `first` is 2 and `count` is 2.
        _rowsForGroups[group] = {_itemsWithGroups.size(), items.size()};
        for (const auto item : items)
            _itemsWithGroups.push_back(_items[item]);
        if (_addsBlankRowAfter(group))
            _itemsWithGroups.emplace_back();
    }
    // Has to come last, because the index refers to rows by position and compares against the
    // finished list.
    _rowIndex.rebuild(_itemsWithGroups);
}

// Three groups with the first header switched off give 2. A single group gives 0 unless singular
// headers are on.
std::size_t GroupedTableViewController::numberOfVisibleGroups() const
{
    const auto count = _groups.size();
    if (count == 0 || (count == 1 && !_showsHeaderForSingularGroup))
        return 0;
    return _showsHeaderForFirstGroup ? count : count - 1;
}

// Goes by equality, not by position: any row whose object equals a group or the empty group's key
// counts as a header.
bool GroupedTableViewController::isGroupRow(std::int64_t row) const
{
    if (!_isInRange(row))
        return false;
    const auto& object = _itemsWithGroups[row];
    return _groupSet.contains(object) || object == _emptyGroupKey();
}

bool GroupedTableViewController::isSummaryRow(std::int64_t row) const
{
    return row == 0 && _showsSummaryRow && _isInRange(row);
}

bool GroupedTableViewController::isBlankRow(std::int64_t row) const
{
    return _isInRange(row) && !isSummaryRow(row) && _itemsWithGroups[row].isNull();
}

bool GroupedTableViewController::isItemRow(std::int64_t row) const
{
    return _isInRange(row) && !isSummaryRow(row) && !isGroupRow(row) && !isBlankRow(row);
}

const UxValue& GroupedTableViewController::objectAtRow(std::size_t row) const
{
    UxAssert(row < numberOfRows(), "GroupedTableViewController: row out of range");
    return _itemsWithGroups[row];
}

std::optional<UxValue> GroupedTableViewController::itemAtRow(std::int64_t row) const
{
    return isItemRow(row) ? std::optional(_itemsWithGroups[row]) : std::nullopt;
}

std::optional<UxValue> GroupedTableViewController::groupAtRow(std::int64_t row) const
{
    return isGroupRow(row) ? std::optional(_itemsWithGroups[row]) : std::nullopt;
}

std::vector<UxValue> GroupedTableViewController::objectsAtRows(const UxIndexSet& rows) const
{
    std::vector<UxValue> objects;
    for (const int row : rows) {
        if (_isInRange(row))
            objects.push_back(_itemsWithGroups[row]);
    }
    return objects;
}

// Reads the rows as built, so replacements do not show up here. A group without rows recorded
// gives none, while a recorded group without items gives an empty list.
std::optional<std::vector<UxValue>> GroupedTableViewController::itemsInGroup(const UxValue& group) const
{
    const auto rows = _rowsForGroups.find(group);
    if (rows == _rowsForGroups.end())
        return std::nullopt;
    std::vector<UxValue> items;
    items.reserve(rows->second.count);
    for (auto row = rows->second.first; row < rows->second.first + rows->second.count; ++row)
        items.push_back(_rowIndex.builtObjectAtRow(row, _itemsWithGroups));
    return items;
}

std::optional<UxValue> GroupedTableViewController::groupForItem(const UxValue& item) const
{
    return _itemPropertyForGroup.empty() ? std::nullopt : item.valueForKey(_itemPropertyForGroup);
}

// Walks upwards from the row to the nearest answer. A row past the end is treated as the last row.
std::optional<UxValue> GroupedTableViewController::groupOwningRow(std::int64_t row) const
{
    if (row < 0 || numberOfRows() == 0)
        return std::nullopt;
    row = std::min<std::int64_t>(row, static_cast<std::int64_t>(numberOfRows()) - 1);
    for (; row >= 0; --row) {
        if (isGroupRow(row))
            return _itemsWithGroups[row];
        // In organisation 0 an item names its own group, which works even where no header is
        // shown.
        if (_organizationType == 0 && isItemRow(row))
            return groupForItem(_itemsWithGroups[row]);
        // A lone group may have no header to find, so it is the answer for whatever row the walk
        // is on.
        if (_groups.size() == 1)
            return _groups.front();
    }
    return std::nullopt;
}

std::int64_t GroupedTableViewController::rowOfObject(const UxValue& object) const
{
    const auto row = _rowIndex.rowOfObject(object, _itemsWithGroups);
    return row ? static_cast<std::int64_t>(*row) : notFound;
}

UxIndexSet GroupedTableViewController::rowsOfObjects(const std::vector<UxValue>& objects) const
{
    UxIndexSet rows;
    for (const auto& object : objects) {
        // The check must precede the cast, since `notFound` does not fit in an int.
        if (const auto row = rowOfObject(object); row != notFound)
            rows.insert(static_cast<int>(row));
    }
    return rows;
}

// While the summary row is selectable and selected, its empty value is among the results.
std::vector<UxValue> GroupedTableViewController::selectedItemsInTableView(UxTableView& table) const
{
    return objectsAtRows(indexesWithoutGroupRowsForProposedIndexes(table.selectedRowIndexes()));
}

UxIndexSet GroupedTableViewController::indexesWithoutGroupRowsForProposedIndexes(const UxIndexSet& indexes) const
{
    UxIndexSet kept;
    for (const int row : indexes) {
        if (isItemRow(row) || (isSummaryRow(row) && _summaryRowIsSelectable))
            kept.insert(row);
    }
    return kept;
}

void GroupedTableViewController::replaceObjectAtIndex(std::size_t row, UxValue object)
{
    UxAssert(row < numberOfRows(), "GroupedTableViewController: row out of range");
    // The index must see the row's old object before the next line overwrites it.
    _rowIndex.recordReplacement(row, object, _itemsWithGroups);
    _itemsWithGroups[row] = std::move(object);
}

void GroupedTableViewController::print(std::string_view className) const
{
    if (className != UxClassName(*this))
        return;
    UxSystemLog(std::string(41, '.'));
    UxSystemLog(stringWithFormat("%@ CONTENTS", className));
    for (std::size_t row = 0; row < numberOfRows(); ++row) {
        const auto& object = _itemsWithGroups[row];
        auto name = object.valueForKey("title");
        if (!name)
            name = object.valueForKey("name");
        const auto text = name ? name->description() : object.isNull() ? "[-----------]" : object.description();
        UxSystemLog(stringWithFormat("%d %@%@", row, isGroupRow(row) ? "  " : "    ", text));
    }
}

// Lets the summary row through; `_summaryRowIsSelectable` is applied by
// `indexesWithoutGroupRowsForProposedIndexes`.
bool GroupedTableViewController::tableViewShouldSelectRow(UxTableView&, int row)
{
    return !isGroupRow(row) && !isBlankRow(row);
}

UxIndexSet GroupedTableViewController::tableViewSelectionIndexesForProposedSelection(
    UxTableView& table, UxIndexSet rows)
{
    // A click on header row 4 selects row 5 if that is an item; otherwise the present selection
    // stays. A negative clicked row is out of range and so never a header.
    if (const int clicked = table.clickedRow(); isGroupRow(clicked))
        return isItemRow(clicked + 1) ? UxIndexSet{clicked + 1} : table.selectedRowIndexes();
    return indexesWithoutGroupRowsForProposedIndexes(rows);
}

}
