#pragma once

#include "basework/UxKeyValueCoding.h"

#include <cstdint>
#include <unordered_map>

namespace dayloom {

/// The row table of a grouped table: finds the row of an object by hash and then equality. Rows are recorded in
/// order, and of equal objects the one recorded last counts. It keeps no copies of the rows, which its caller passes
/// in, only of what replacements displaced and put in.
class GroupedTableRowIndex {
public:
    /// Forgets everything and records each row as it stands.
    void rebuild(const std::vector<UxValue>& rows);
    /// Records the object under the row after everything so far. Call it before the row takes the object.
    void recordReplacement(std::size_t row, UxValue object, const std::vector<UxValue>& rows);
    std::optional<std::size_t> rowOfObject(const UxValue& object, const std::vector<UxValue>& rows) const;
    /// What the row held when the rows were last rebuilt.
    const UxValue& builtObjectAtRow(std::size_t row, const std::vector<UxValue>& rows) const;

private:
    struct Entry {
        std::size_t hash;
        std::size_t row;
    };

    const UxValue& _objectOf(std::size_t entry, const std::vector<UxValue>& rows) const;
    std::size_t _firstSlot(std::size_t hash) const;
    void _place(std::size_t entry, const std::vector<UxValue>& rows);
    void _makeSlots(const std::vector<UxValue>& rows);

    /// Entries up to the count of built rows stand for those rows; later ones for `_replacements`.
    std::vector<Entry> _entries;
    std::size_t _builtRows = 0;
    std::vector<UxValue> _replacements;
    std::unordered_map<std::size_t, UxValue> _displaced;
    /// Open addressing by hash, each slot an entry's index plus one, or zero.
    std::vector<std::uint32_t> _slots;
    int _slotBits = 0;
};

}
