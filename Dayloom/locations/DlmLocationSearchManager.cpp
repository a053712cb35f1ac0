/*
 * Tracks which location searches are running by key and turns their starts and ends into calls on
 * the delegate: indicator on, indicator off, show results. A host registers a key when a search
 * begins and unregisters it when it ends; the end decides between showing now, showing later and
 * waiting. The lock is recursive because the methods that hold it call the pending checks, which
 * take it again.
 */
#include "Dayloom/locations/DlmLocationSearchManager.h"

#include "Dayloom/DlmLog.h"
#include "basework/UxTimer.h"

namespace dayloom {
namespace {

constexpr UxTimeInterval failSafeDelay = 10.0;
constexpr UxTimeInterval displayDelay = 10.0;

void trace(ZebLogFormat format, std::string_view key = {})
{
    ZebLog(DlmSharedUx_Log_Locations, ZebLogLevel::Tracing, format, key);
}

}

void DlmLocationSearchManager::init(std::weak_ptr<DlmLocationSearchManagerDelegate> delegate)
{
    _delegate = std::move(delegate);
}

// Keys form a set, so registering one twice leaves a single entry that one unregister ends.
void DlmLocationSearchManager::registerPendingRequestWithKey(std::string_view key)
{
    trace(" [[[ Start request for: %@", key);
    const std::lock_guard lock(_lock);
    _pendingRequests.emplace(key);
    startProgressIndicatorWithFailSafe();
    _resultsDisplayed = false;
}

// Say both searches run and the local one ends: the server's is still pending, so a display is
// scheduled. If the server's then ends 3 s later, the scheduled display is dropped and the results
// show at once.
void DlmLocationSearchManager::unregisterPendingRequestWithKey(std::string_view key)
{
    trace(" ]]] Stop request for: %@", key);
    const std::lock_guard lock(_lock);
    // After a cancel the set is empty, so a late end only stops the indicator and shows nothing.
    if (_pendingRequests.empty()) {
        stopProgressIndicator();
        return;
    }
    if (const auto entry = _pendingRequests.find(key); entry != _pendingRequests.end())
        _pendingRequests.erase(entry);
    if (_pendingRequests.empty())
        stopProgressIndicator();
    if (shouldDisplayResults()) {
        if (shouldRequestKeyDisplayResultsWhenCompleted(key)) {
            _scheduledDisplays.clear();
            displaySearchResults();
        }
    } else if (isVozDAVsearchPending() != isLocalSearchPending()) {
        _scheduledDisplays.push_back(
            UxTimer::after(displayDelay, weakly(this, &DlmLocationSearchManager::displaySearchResults)));
    }
}

// Scheduled displays go too, or results of a cancelled search could still appear.
void DlmLocationSearchManager::cancelAllPendingRequests()
{
    trace(" ]]]] Cancel all requests");
    const std::lock_guard lock(_lock);
    _scheduledDisplays.clear();
    _failSafe = {};
    _pendingRequests.clear();
    stopProgressIndicator();
}

void DlmLocationSearchManager::unregisterAllPendingRequests()
{
    trace(" ]]]] Finish all requests");
    const std::lock_guard lock(_lock);
    _pendingRequests.clear();
    displaySearchResults();
}

bool DlmLocationSearchManager::isRequestPendingForKey(std::string_view key) const
{
    const std::lock_guard lock(_lock);
    return _pendingRequests.contains(key);
}

bool DlmLocationSearchManager::shouldRequestKeyDisplayResultsWhenCompleted(std::string_view key)
{
    return key == DlmLocationSearchLocalAutocomplete || key == DlmLocationSearchVozDAV;
}

void DlmLocationSearchManager::displaySearchResults()
{
    trace("Display search results");
    _resultsDisplayed = true;
    if (const auto delegate = _delegate.lock())
        delegate->searchResultsShouldDisplayFromSearchManager(*this);
}

void DlmLocationSearchManager::startProgressIndicator()
{
    if (const auto delegate = _delegate.lock())
        delegate->startProgressIndicatorFromSearchManager(*this);
}

// The fail-safe stops only the indicator; the requests stay pending and can still lead to a
// display.
void DlmLocationSearchManager::startProgressIndicatorWithFailSafe()
{
    startProgressIndicator();
    _failSafe = UxTimer::after(failSafeDelay, weakly(this, &DlmLocationSearchManager::stopProgressIndicator));
}

void DlmLocationSearchManager::stopProgressIndicator()
{
    if (const auto delegate = _delegate.lock())
        delegate->stopProgressIndicatorFromSearchManager(*this);
}

}
