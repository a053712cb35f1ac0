#include "Dayloom/panels/GroupedTableRowIndex.h"

namespace dayloom {

void GroupedTableRowIndex::rebuild(const std::vector<UxValue>& rows)
{
    _replacements.clear();
    _displaced.clear();
    _builtRows = rows.size();
    _entries.clear();
    _entries.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        _entries.push_back({rows[row].hash(), row});
    _makeSlots(rows);
}

void GroupedTableRowIndex::recordReplacement(std::size_t row, UxValue object, const std::vector<UxValue>& rows)
{
    if (row < _builtRows)
        _displaced.try_emplace(row, rows[row]);
    _entries.push_back({object.hash(), row});
    _replacements.push_back(std::move(object));
    if (_entries.size() * 2 > _slots.size())
        _makeSlots(rows);
    else
        _place(_entries.size() - 1, rows);
}

std::optional<std::size_t> GroupedTableRowIndex::rowOfObject(
    const UxValue& object, const std::vector<UxValue>& rows) const
{
    if (_slots.empty())
        return std::nullopt;
    const auto hash = object.hash();
    const auto mask = _slots.size() - 1;
    for (auto slot = _firstSlot(hash);; slot = (slot + 1) & mask) {
        const auto held = _slots[slot];
        if (held == 0)
            return std::nullopt;
        if (const auto& entry = _entries[held - 1]; entry.hash == hash && _objectOf(held - 1, rows) == object)
            return entry.row;
    }
}

const UxValue& GroupedTableRowIndex::builtObjectAtRow(std::size_t row, const std::vector<UxValue>& rows) const
{
    const auto displaced = _displaced.find(row);
    return displaced == _displaced.end() ? rows[row] : displaced->second;
}

const UxValue& GroupedTableRowIndex::_objectOf(std::size_t entry, const std::vector<UxValue>& rows) const
{
    return entry < _builtRows ? builtObjectAtRow(entry, rows) : _replacements[entry - _builtRows];
}

std::size_t GroupedTableRowIndex::_firstSlot(std::size_t hash) const
{
    // Objects hash by their address at first, whose low bits are all alike; the multiplication spreads them.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9e3779b97f4a7c15u) >> (64 - _slotBits));
}

void GroupedTableRowIndex::_place(std::size_t entry, const std::vector<UxValue>& rows)
{
    const auto hash = _entries[entry].hash;
    const auto& object = _objectOf(entry, rows);
    const auto mask = _slots.size() - 1;
    for (auto slot = _firstSlot(hash);; slot = (slot + 1) & mask) {
        auto& held = _slots[slot];
        // An equal object recorded earlier gives way, since the last one counts.
        if (held == 0 || (_entries[held - 1].hash == hash && _objectOf(held - 1, rows) == object)) {
            held = static_cast<std::uint32_t>(entry + 1);
            return;
        }
    }
}

void GroupedTableRowIndex::_makeSlots(const std::vector<UxValue>& rows)
{
    _slotBits = 4;
    while ((std::size_t(1) << _slotBits) < _entries.size() * 2)
        ++_slotBits;
    _slots.assign(std::size_t(1) << _slotBits, 0);
    for (std::size_t entry = 0; entry < _entries.size(); ++entry)
        _place(entry, rows);
}

}
