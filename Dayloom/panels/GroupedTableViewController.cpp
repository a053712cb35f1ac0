#include "Dayloom/panels/GroupedTableViewController.h"

#include "basework/UxClassName.h"
#include "basework/UxFormat.h"
#include "basework/UxSystemLog.h"

namespace dayloom {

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

std::vector<UxValue> GroupedTableViewController::_passing(const std::vector<UxValue>& objects) const
{
    if (!_itemFilter)
        return objects;
    std::vector<UxValue> passing;
    bool stop = false;
    for (std::size_t index = 0; index < objects.size() && !stop; ++index) {
        if (_itemFilter(objects[index], index, stop))
            passing.push_back(objects[index]);
    }
    return passing;
}

std::vector<UxValue> GroupedTableViewController::_collectGroupsListed(GroupItems& groupItems)
{
    _items.clear();
    for (const auto& group : _groups) {
        std::vector<UxValue> items;
        if (const auto value = group.valueForKey(_groupPropertyForItemArray); value && value->array())
            items = _passing(*value->array());
        _items.insert(_items.end(), items.begin(), items.end());
        groupItems[group] = std::move(items);
    }
    return _groups;
}

std::vector<UxValue> GroupedTableViewController::_collectGroupsOfItems(GroupItems& groupItems, const UxValue& emptyKey)
{
    if (_itemFilter)
        _items = _passing(_items);
    std::vector<UxValue> groups;
    for (const auto& item : _items) {
        auto group = groupForItem(item).value_or(emptyKey);
        auto [entry, isNew] = groupItems.try_emplace(std::move(group));
        if (isNew && !(entry->first == emptyKey))
            groups.push_back(entry->first);
        entry->second.push_back(item);
    }
    setGroups(groups);
    return groups;
}

bool GroupedTableViewController::_addsBlankRowAfter(const UxValue& group) const
{
    const auto editable = group.valueForKey(_groupPropertyForEditability);
    return editable && editable->boolValue();
}

void GroupedTableViewController::refreshItemsWithGroups()
{
    GroupItems groupItems;
    const auto emptyKey = _emptyGroupKey();
    std::vector<UxValue> groups;
    if (_organizationType == 1)
        groups = _collectGroupsListed(groupItems);
    else if (_organizationType == 0 || _organizationType == 2)
        groups = _collectGroupsOfItems(groupItems, emptyKey);
    sortUsingDescriptors(groups, _groupSortDescriptors);

    bool showsHeaders = _showsHeaderForSingularGroup || groups.size() > 1;
    if (const auto groupLess = groupItems.find(emptyKey); groupLess != groupItems.end() && !groupLess->second.empty()) {
        groups.insert(groups.begin(), emptyKey);
        // Items without a group count as a group of their own only when the host named that group.
        if (_emptyGroup && !showsHeaders)
            showsHeaders = groups.size() > 1;
    }

    _itemsWithGroups.clear();
    if (_showsSummaryRow)
        _itemsWithGroups.emplace_back();
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const auto& group = groups[index];
        const bool isAnonymous = !_emptyGroup && group == emptyKey;
        if (showsHeaders && !isAnonymous && (index > 0 || _showsHeaderForFirstGroup))
            _itemsWithGroups.push_back(group);
        if (const auto items = groupItems.find(group); items != groupItems.end()) {
            sortUsingDescriptors(items->second, _itemSortDescriptors);
            _itemsWithGroups.insert(_itemsWithGroups.end(), items->second.begin(), items->second.end());
        }
        if (_addsBlankRowAfter(group))
            _itemsWithGroups.emplace_back();
    }

    _recordedObjects = _itemsWithGroups;
    _rowsForObjects.clear();
    _rowsForObjects.reserve(_itemsWithGroups.size());
    for (std::size_t row = 0; row < _itemsWithGroups.size(); ++row)
        _rowsForObjects.push_back({_itemsWithGroups[row].hash(), row, row});
    std::ranges::stable_sort(_rowsForObjects, {}, &RowEntry::hash);
    _itemsForGroups = std::move(groupItems);
}

std::size_t GroupedTableViewController::numberOfVisibleGroups() const
{
    const auto count = _groups.size();
    if (count == 0 || (count == 1 && !_showsHeaderForSingularGroup))
        return 0;
    return _showsHeaderForFirstGroup ? count : count - 1;
}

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

std::optional<std::vector<UxValue>> GroupedTableViewController::itemsInGroup(const UxValue& group) const
{
    const auto items = _itemsForGroups.find(group);
    return items == _itemsForGroups.end() ? std::nullopt : std::optional(items->second);
}

std::optional<UxValue> GroupedTableViewController::groupForItem(const UxValue& item) const
{
    return _itemPropertyForGroup.empty() ? std::nullopt : item.valueForKey(_itemPropertyForGroup);
}

std::optional<UxValue> GroupedTableViewController::groupOwningRow(std::int64_t row) const
{
    if (row < 0 || numberOfRows() == 0)
        return std::nullopt;
    row = std::min<std::int64_t>(row, static_cast<std::int64_t>(numberOfRows()) - 1);
    for (; row >= 0; --row) {
        if (isGroupRow(row))
            return _itemsWithGroups[row];
        if (_organizationType == 0 && isItemRow(row))
            return groupForItem(_itemsWithGroups[row]);
        if (_groups.size() == 1)
            return _groups.front();
    }
    return std::nullopt;
}

std::int64_t GroupedTableViewController::rowOfObject(const UxValue& object) const
{
    const auto [first, last] = std::ranges::equal_range(_rowsForObjects, object.hash(), {}, &RowEntry::hash);
    for (auto entry = last; entry != first;) {
        if (_recordedObjects[(--entry)->object] == object)
            return static_cast<std::int64_t>(entry->row);
    }
    return notFound;
}

UxIndexSet GroupedTableViewController::rowsOfObjects(const std::vector<UxValue>& objects) const
{
    UxIndexSet rows;
    for (const auto& object : objects) {
        if (const auto row = rowOfObject(object); row != notFound)
            rows.insert(static_cast<int>(row));
    }
    return rows;
}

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
    _itemsWithGroups[row] = object;
    const auto hash = object.hash();
    const auto place = std::ranges::upper_bound(_rowsForObjects, hash, {}, &RowEntry::hash);
    _rowsForObjects.insert(place, {hash, row, _recordedObjects.size()});
    _recordedObjects.push_back(std::move(object));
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

bool GroupedTableViewController::tableViewShouldSelectRow(UxTableView&, int row)
{
    return !isGroupRow(row) && !isBlankRow(row);
}

UxIndexSet GroupedTableViewController::tableViewSelectionIndexesForProposedSelection(
    UxTableView& table, UxIndexSet rows)
{
    if (const int clicked = table.clickedRow(); isGroupRow(clicked))
        return isItemRow(clicked + 1) ? UxIndexSet{clicked + 1} : table.selectedRowIndexes();
    return indexesWithoutGroupRowsForProposedIndexes(rows);
}

}
