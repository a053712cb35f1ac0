#pragma once

#include "Dayloom/locations/DlmLocationSuggestionManager.h"
#include "basework/UxQueue.h"
#include "jvkit/JvkSkyvaultKVStore.h"
#include "places/ZebLocationManager.h"

#include <deque>
#include <set>
#include <shared_mutex>

namespace dayloom {

/// The most entries a list shows, its fixed rows left out.
inline constexpr std::int64_t suggestionCap = 24;

/// The contacts' addresses of one query still to look up, and how many of them are out or in the list.
struct DlmLocationSuggestionManager::ContactPass {
    /// The next one last.
    Results waiting;
    std::int64_t running = 0;
    std::int64_t added = 0;
};

struct DlmLocationSuggestionManager::State {
    // Guarded by `resultsLock`: written alone, read side by side.
    mutable std::shared_mutex resultsLock;
    std::optional<std::string> currentQuery;
    Results recentResults;
    Results wqResults;
    Results tpResults;
    /// The first query starts the one pass of the process over the user's own card.
    bool hasMeCardPass = false;
    Results meCardResults;

    mutable std::mutex currentLocationLock;
    Ref<DlmLocationSuggestionResult> currentLocation;

    std::atomic<std::uint64_t> options = 0;
    mutable std::mutex handlerLock;
    Handler handler;

    std::mutex runningQueriesLock;
    std::vector<Ref<UxObject>> runningQueries;
    std::vector<std::function<void()>> runningCancels;

    // Touched only on `processingQueue`.
    UxQueue processingQueue = UxQueue::serial();
    std::set<std::string, std::less<>> pendingSearchTypes;
    bool searchingTier1 = false;
    bool searchingTier2 = false;
    Ref<JvkSkyvaultKVStore> skyvaultKVStore;

    UxQueue recentsResponseQueue = UxQueue::serial();

    // Touched only on the main thread.
    UxHandle pendingExecution;
    Ref<TpLocalSearchCompleter> tpCompleter;
    std::deque<Ref<DlmLocationSuggestionResult>> suggestionsNeedingGeocoding;
    Ref<DlmLocationSuggestionResult> suggestionBeingGeocoded;
    /// The debounced search found the current location still being resolved and left the map search to it.
    bool mapSearchDeferred = false;
};

}
