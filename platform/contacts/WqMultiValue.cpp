/*
 * Keeps labelled values under generated identifiers and finds them again, falling back to the
 * primary or first value when no identifier is asked for. Known labels are translated for display
 * and others are shown unchanged.
 */
#include "contacts/WqMultiValue.h"

#include "basework/UxFormat.h"

#include <algorithm>
#include <atomic>

namespace dayloom {

std::string WqCopyLocalizedPropertyOrLabel(std::string_view label)
{
    for (const std::string_view known :
        {textKey("home", "Contacts"), textKey("work", "Contacts"), textKey("other", "Contacts"),
            textKey("school", "Contacts"), textKey("mobile", "Contacts"), textKey("main", "Contacts")}) {
        if (label == known)
            return localizedString(label, label, "Contacts");
    }
    return std::string(label);
}

std::string WqMultiValue::addValue(std::string value, std::string label)
{
    // One atomic count serves the whole process, so identifiers made here differ between objects
    // and threads too.
    static std::atomic<unsigned long long> count = 0;
    _entries.push_back({std::to_string(++count), std::move(label), std::move(value)});
    return _entries.back().identifier;
}

std::vector<std::string> WqMultiValue::values() const
{
    std::vector<std::string> result;
    for (const auto& entry : _entries)
        result.push_back(entry.value);
    return result;
}

std::optional<std::string> WqMultiValue::valueForIdentifier(const std::optional<std::string>& identifier) const
{
    if (const auto* entry = _find(identifier.value_or(_primaryIdentifier)))
        return entry->value;
    // An identifier that was asked for but not found gives nothing; the first entry stands in only
    // where the caller named none.
    if (identifier || _entries.empty())
        return std::nullopt;
    return _entries.front().value;
}

const WqMultiValue::Entry* WqMultiValue::_find(const std::string& identifier) const
{
    const auto entry = std::ranges::find(_entries, identifier, &Entry::identifier);
    // The pointer leads into `_entries` and is valid only until that vector changes.
    return entry == _entries.end() ? nullptr : &*entry;
}

}
