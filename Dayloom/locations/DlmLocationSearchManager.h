#pragma once

#include "basework/UxHandle.h"
#include "basework/UxObject.h"

#include <mutex>
#include <set>

namespace dayloom {

class DlmLocationSearchManager;

/// What the host hears of a location search that runs two ways at once.
class DlmLocationSearchManagerDelegate {
public:
    virtual ~DlmLocationSearchManagerDelegate() = default;
    virtual void startProgressIndicatorFromSearchManager(DlmLocationSearchManager& manager) = 0;
    virtual void stopProgressIndicatorFromSearchManager(DlmLocationSearchManager& manager) = 0;
    virtual void searchResultsShouldDisplayFromSearchManager(DlmLocationSearchManager& manager) = 0;
};

/// Keys of the two searches whose ends show the results.
inline constexpr std::string_view DlmLocationSearchLocalAutocomplete = "localAutocomplete";
inline constexpr std::string_view DlmLocationSearchVozDAV = "vozDAVsearch";

/// For a host's location field that searches locally and on the calendar server at once: drives the host's progress
/// indicator, which stops by itself 10 s after the last request began, and says when to show the results: at once
/// when the server search ends, or 10 s after the local one ends while the server still searches. Main thread only
/// for the delayed calls; the pending set may be touched from any thread.
class DlmLocationSearchManager : public UxObject {
public:
    void init(std::weak_ptr<DlmLocationSearchManagerDelegate> delegate);

    void registerPendingRequestWithKey(std::string_view key);
    void unregisterPendingRequestWithKey(std::string_view key);
    void cancelAllPendingRequests();
    void unregisterAllPendingRequests();

    bool isRequestPendingForKey(std::string_view key) const;
    bool isVozDAVsearchPending() const { return isRequestPendingForKey(DlmLocationSearchVozDAV); }
    bool isLocalSearchPending() const { return isRequestPendingForKey(DlmLocationSearchLocalAutocomplete); }
    /// While no server search runs.
    bool shouldDisplayResults() const { return !isVozDAVsearchPending(); }
    static bool shouldRequestKeyDisplayResultsWhenCompleted(std::string_view key);

    bool resultsDisplayed() const { return _resultsDisplayed; }

    void displaySearchResults();
    void startProgressIndicator();
    void startProgressIndicatorWithFailSafe();
    void stopProgressIndicator();

private:
    std::weak_ptr<DlmLocationSearchManagerDelegate> _delegate;
    mutable std::recursive_mutex _lock;
    std::set<std::string, std::less<>> _pendingRequests;
    bool _resultsDisplayed = false;
    UxHandle _failSafe;
    std::vector<UxHandle> _scheduledDisplays;
};

}
