/*
 * Builds the list that a query's handler gets from the separate source lists. It copies the lists
 * under the lock, puts together the fixed rows for an empty query, picks which places may show,
 * then writes each group under its heading. Picking and writing are two passes: the first fills a
 * set of entry pointers and a set of keys under one shared limit, the second walks the same lists
 * again and takes what the set holds. For an empty query this belongs on the processing queue,
 * because it touches the key-value store member.
 */
#include "Dayloom/locations/DlmLocationSuggestionManagerPrivate.h"

#include "basework/UxFormat.h"
#include "basework/UxStringComparison.h"

#include <unordered_set>

namespace dayloom {
namespace {

/// Fixed rows aside, the list holds at most this many places.
constexpr std::int64_t cap = suggestionCap;

using Results = DlmLocationSuggestionManager::Results;
using Kept = std::unordered_set<const DlmLocationSuggestionResult*>;

Ref<DlmLocationSuggestionResult> header(std::optional<std::string> title, bool drawDivider)
{
    const auto result = make<DlmLocationSuggestionResult>();
    result->setIsCategory(true);
    result->setDisplayString(std::move(title));
    result->setDrawDivider(drawDivider);
    return result;
}

// The explanation is stored as the sole address line, so it becomes part of the key that
// duplicates are matched by.
Ref<DlmLocationSuggestionResult> carRow(std::string_view title, std::string_view explanation, std::int64_t proximity)
{
    const auto result = make<DlmLocationSuggestionResult>();
    result->setDisplayString(localizedString(title, ""));
    result->setAddressStrings(std::vector{localizedString(explanation, "")});
    result->setType(DlmLocationSuggestionType::Car);
    result->setProximity(proximity);
    return result;
}

/// Copies into the kept set, while it is below the maximum, what no earlier entry has the key of.
void addArrayToSet(const Results& source, Kept& kept, std::unordered_set<std::string>& keys, std::int64_t maximum)
{
    auto count = std::int64_t(kept.size());
    if (source.empty() || count >= maximum)
        return;
    for (const auto& entry : source) {
        if (count >= maximum)
            break;
        const auto key = entry->keyForMatchingDuplicates();
        // An entry without a key, having neither title nor address, is never taken for a
        // duplicate.
        if (key && keys.contains(*key))
            continue;
        if (key)
            keys.insert(*key);
        kept.insert(entry.get());
        ++count;
    }
}

// Does not look for duplicates. The maximum includes what the target already holds: with the
// current location in front, 23 further rows fit under a cap of 24.
void addArrayToArray(const Results& source, Results& target, std::int64_t maximum)
{
    for (const auto& entry : source) {
        if (std::int64_t(target.size()) >= maximum)
            return;
        target.push_back(entry);
    }
}

}

Results DlmLocationSuggestionManager::results()
{
    auto& state = *_state;
    std::unordered_set<std::string> keys;
    Kept kept;
    Results output;
    const auto current = currentLocationResult();
    // The row is shared between calls, so a divider set for an earlier list has to be cleared
    // first.
    if (current)
        current->setDrawDivider(false);

    Results recents, contacts, map, meCard;
    std::optional<std::string> query;
    {
        // The copies also keep the entries alive while the kept set holds bare pointers to them.
        const std::shared_lock lock(state.resultsLock);
        recents = state.recentResults;
        contacts = state.wqResults;
        map = state.tpResults;
        meCard = state.meCardResults;
        query = state.currentQuery;
    }
    // The own card keeps every address; a query that needs a coordinate sees only those that have one.
    if (state.options & std::uint64_t(DlmLocationSuggestionOptions::RequireCoordinate))
        std::erase_if(meCard, [](const auto& entry) { return !entry->location(); });

    if (!query || query->empty()) {
        if (current)
            output.push_back(current);
        if (!state.skyvaultKVStore)
            state.skyvaultKVStore = JvkSkyvaultKVStore::sharedSkyvaultKVStore();
        addArrayToArray(meCard, output, cap);
        if (state.skyvaultKVStore->hasConnectedToCarBluetooth()
            && (state.options & std::uint64_t(DlmLocationSuggestionOptions::CarRows))) {
            output.push_back(carRow("Getting in Car", "When connecting to any paired car", 3));
            output.push_back(carRow("Getting out of Car", "When disconnecting from any paired car", 4));
        }
        // Tested before the heading goes in, which would otherwise count as the second row.
        if (current && output.size() >= 2)
            current->setDrawDivider(true);
        if (!output.empty())
            output.insert(output.begin(), header(std::nullopt, false));
    } else {
        for (const auto& entry : meCard) {
            // Inserting at the front reverses the card's order: matches A, then B, end up as B, A
            // ahead of the other contacts.
            if (hasPrefixCaseInsensitive(entry->displayString().value_or(""), *query))
                contacts.insert(contacts.begin(), entry);
        }
    }

    const auto fixedRows = std::int64_t(output.size());
    bool drawDivider = fixedRows > 0;
    // The fixed rows are in the output already; this pass registers their keys so that later
    // sources do not repeat them.
    addArrayToSet(output, kept, keys, cap);
    // The order decides who wins a duplicate or the last places: after 20 distinct recents, 4
    // contacts fit and no map suggestion does.
    for (const auto* source : {&recents, &contacts, &map})
        addArrayToSet(*source, kept, keys, fixedRows + cap);

    const std::pair<const Results*, const char*> groups[] = {
        {&recents, textKey("Recent Locations")}, {&contacts, textKey("Contacts")}, {&map, textKey("Suggestions")}};
    for (const auto& [source, title] : groups) {
        bool hasHeader = false;
        for (const auto& entry : *source) {
            if (!kept.contains(entry.get()))
                continue;
            // The heading waits for the first kept entry, so a group with none leaves no empty
            // heading.
            if (!std::exchange(hasHeader, true)) {
                output.push_back(header(localizedString(title, ""), drawDivider));
                drawDivider = true;
            }
            output.push_back(entry);
        }
    }
    return output;
}

}
