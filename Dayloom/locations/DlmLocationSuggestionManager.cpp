/*
 * Gathers location suggestions for a typed query from several sources at once: the current
 * location, the user's own contact card, recents, contacts and a map search. findSuggestions
 * resets the shared state, marks the sources as pending and, after a short delay, starts the
 * searches. Each source adds to its own result list and then ends its search type; the ends decide
 * when the handler is called, first for the quick sources and again when nothing is pending.
 * Pending types and tier flags belong to the processing queue, while result lists, handler,
 * current location and cancel list have locks. Late answers for recents, contacts and geocoding
 * are checked against the current query and dropped.
 */
#include "Dayloom/locations/DlmLocationSuggestionManagerPrivate.h"

#include "Dayloom/locations/NudgelistLocationUtilities.h"
#include "Dayloom/locations/PnStructuredLocationAdditions.h"
#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "basework/UxTimer.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/ZebContactProvider.h"
#include "places/ZebGeocoder.h"
#include "zebcore/ZebCancellableSearch.h"

#include <algorithm>

namespace dayloom {
namespace {

// Each query replaces the timer of the one before, so "c", "ca" and "caf" typed 0.1 s apart lead
// to one search, for "caf".
constexpr UxTimeInterval debounceDelay = 0.3;

// The handler's first call waits for these types only. Contacts and the map search are left out,
// so slow lookups there do not hold up the first results.
const std::set<std::string_view>& tier1SearchTypes()
{
    static const std::set<std::string_view> types = {searchingCurrentLocation, searchingMeCard, searchingRecents};
    return types;
}

// Counts UTF-16 units and not bytes: "é" is 1, though it takes 2 bytes in UTF-8, and an emoji
// outside the basic plane is 2, enough by itself for a map search.
std::size_t characterCount(const std::string& text)
{
    return toUTF16(text).size();
}

// A placemark without a region gives radius 0.
void takePlacemark(DlmLocationSuggestionResult& result, const GvPlacemark& placemark)
{
    result.setLocation(placemark.location);
    result.setRadius(placemark.region ? placemark.region->radius : 0);
}

}

DlmLocationSuggestionManager::DlmLocationSuggestionManager() = default;

// Defined here, where State is a complete type, as the unique_ptr that owns it requires.
DlmLocationSuggestionManager::~DlmLocationSuggestionManager() = default;

void DlmLocationSuggestionManager::init()
{
    _state = std::make_unique<State>();
}

// The one instance is allocated and not deleted, so answers that arrive while the process exits
// still find it.
Ref<DlmLocationSuggestionManager> DlmLocationSuggestionManager::manager()
{
    static const auto& locationManager = *new auto(make<DlmLocationSuggestionManager>());
    return locationManager;
}

// Callers share the one manager, and with it one query and one handler: a second call replaces the
// search of the first, whoever made it.
void DlmLocationSuggestionManager::findSuggestionsForQuery(
    std::optional<std::string> query, std::uint64_t options, Handler handler)
{
    manager()->findSuggestions(std::move(query), options, std::move(handler));
}

Ref<DlmLocationSuggestionResult> DlmLocationSuggestionManager::currentLocation()
{
    return manager()->currentLocationResult();
}

std::string DlmLocationSuggestionManager::currentLocationString()
{
    return localizedString("Current Location", "");
}

// Null until a location has been found. The result is then kept, so later queries do not ask
// again.
Ref<DlmLocationSuggestionResult> DlmLocationSuggestionManager::currentLocationResult() const
{
    const std::lock_guard lock(_state->currentLocationLock);
    return _state->currentLocation;
}

// Clears what belongs to the earlier query, marks the new one's types as pending and starts the
// timer. Every type marked here must later be ended on some path, even when its source is not
// searched, or the final report would not come.
void DlmLocationSuggestionManager::findSuggestions(
    std::optional<std::string> query, std::uint64_t options, Handler handler)
{
    auto& state = *_state;
    state.options = options;
    state.pendingExecution = {};
    {
        // The list is emptied with the cancelling, so that a request is not cancelled again by the
        // next query. Lookups for the current location and the contact card are not in it, as
        // their results serve later queries too.
        const std::lock_guard lock(state.runningQueriesLock);
        for (const auto& cancel : state.runningCancels)
            cancel();
        state.runningCancels.clear();
    }
    state.suggestionsNeedingGeocoding.clear();
    state.mapSearchDeferred = false;
    {
        const std::lock_guard lock(state.handlerLock);
        state.handler = std::move(handler);
    }
    {
        // The query changes under the same lock that empties the lists, so no reader sees the new
        // query beside old results. The contact card's results stay, since they are gathered only
        // once.
        const std::unique_lock lock(state.resultsLock);
        state.currentQuery = query;
        state.recentResults.clear();
        state.wqResults.clear();
        state.tpResults.clear();
    }
    // The flags are the processing queue's, so they are raised in the same turn as the types they wait for.
    state.processingQueue.async(weakly(this, [this] {
        for (const auto type : {searchingRecents, searchingWq, searchingTp})
            _state->pendingSearchTypes.emplace(type);
        _state->searchingTier1 = true;
        _state->searchingTier2 = true;
    }));

    // The copy waits its turn behind the block queued above, so it already includes the types
    // raised there.
    const auto pending = _pendingSearchTypesCopy();
    // Asks only when no location is known and no lookup is under way. A lookup that failed has
    // ended its type and left the location null, so the next query tries again.
    if (!currentLocationResult() && std::ranges::find(pending, searchingCurrentLocation) == pending.end()) {
        // The type is marked before the work starts. In the other order a quick end could be
        // queued first, erase nothing, and leave the type pending afterwards.
        _startSearchType(searchingCurrentLocation);
        _resolveCurrentLocation();
    }
    bool isFirstQuery = false;
    {
        const std::unique_lock lock(state.resultsLock);
        // exchange returns the old value: false for the first query, which runs the pass, and true
        // for the later ones.
        isFirstQuery = !std::exchange(state.hasMeCardPass, true);
    }
    if (isFirstQuery) {
        _startSearchType(searchingMeCard);
        _runMeCardPass();
    }
    state.pendingExecution = UxTimer::after(debounceDelay, weakly(this, [this, query] { _executeSearch(query); }));
}

// Compares the text itself; two absent queries count as equal.
bool DlmLocationSuggestionManager::_isCurrentQuery(const std::optional<std::string>& query) const
{
    const std::shared_lock lock(_state->resultsLock);
    return query == _state->currentQuery;
}

bool DlmLocationSuggestionManager::_requiresCoordinate() const
{
    return _state->options & std::uint64_t(DlmLocationSuggestionOptions::RequireCoordinate);
}

// Works in two steps, location and then address, and the type stays pending through both. Each way
// out, a failed location included, goes through _currentLocationContinuation, since a map search
// may be waiting there.
void DlmLocationSuggestionManager::_resolveCurrentLocation()
{
    ZebLocationManager::currentLocationWithCompletionBlock(weakly(this, [this](auto location, auto) {
        if (!location)
            return _currentLocationContinuation();
        auto result = make<DlmLocationSuggestionResult>();
        result->setType(DlmLocationSuggestionType::CurrentLocation);
        result->setLocation(location);
        result->setDisplayString(currentLocationString());
        {
            // Stored before the address is known, so that a map search can already use the
            // coordinate. If no placemark comes, the result keeps the general "Current Location"
            // text and has no address.
            const std::lock_guard lock(_state->currentLocationLock);
            _state->currentLocation = result;
        }
        ZebLocationManager::placemarkForLocation(*location, weakly(this, [this, result](auto placemark, auto) {
            if (placemark) {
                if (!placemark->formattedAddressLines.empty())
                    result->setDisplayString(placemark->formattedAddressLines.front());
                result->setAddressStrings(placemark->formattedAddressLines);
                result->setRadius(placemark->region ? placemark->region->radius : 0);
            }
            _currentLocationContinuation();
        }));
    }));
}

// Runs the map search that _executeSearch put off, if there is one. It does so even when no
// location was found; the completer then simply gets none. If the newer query has fewer than 2
// characters, the map type is ended instead.
void DlmLocationSuggestionManager::_currentLocationContinuation()
{
    // The query that was typed meanwhile is searched, not the one that asked for the location: that one has been
    // replaced, and a search for it would show its places under the newer text.
    if (std::exchange(_state->mapSearchDeferred, false)) {
        std::optional<std::string> query;
        {
            const std::shared_lock lock(_state->resultsLock);
            query = _state->currentQuery;
        }
        if (query && characterCount(*query) >= 2)
            _mapSearchFor(*query);
        else
            _finishSearchType(searchingTp);
    }
    _finishSearchType(searchingCurrentLocation);
}

void DlmLocationSuggestionManager::_runMeCardPass()
{
    const auto me = ZebContactProvider::defaultProvider()->unifiedMeContact();
    // Shared by the callbacks, which each take their own result out; the one that empties it ends
    // the type. With two addresses the first answer leaves one and the second ends the pass.
    const auto remaining = std::make_shared<std::vector<Ref<DlmLocationSuggestionResult>>>();
    for (const auto& [label, address] : me ? me->addresses() : std::vector<WqLabelledAddress>()) {
        const auto result = make<DlmLocationSuggestionResult>();
        result->setDisplayString(capitalizedLabel(WqCopyLocalizedPropertyOrLabel(label)));
        result->setAddressStrings(address.formattedAddressStrings());
        result->setType(label == kWqHomeLabel ? DlmLocationSuggestionType::Home
                : label == kWqWorkLabel       ? DlmLocationSuggestionType::Work
                                              : DlmLocationSuggestionType::Pin);
        remaining->push_back(result);
    }
    // Without addresses, or without a card, no callback will come to end the type, so it ends
    // here.
    if (remaining->empty())
        return _finishSearchType(searchingMeCard);
    // Walks a copy, because the callbacks erase from the shared list.
    for (const auto& result : std::vector(*remaining)) {
        // Every address is kept, with or without a coordinate; the merge leaves out those that a query needs to have
        // one, since later queries may ask otherwise.
        ZebLocationManager::placemarkForAddress(
            result->addressString().value_or(""), weakly(this, [this, result, remaining](auto placemark, auto) {
                if (placemark)
                    takePlacemark(*result, *placemark);
                _addResult(result, &State::meCardResults);
                std::erase(*remaining, result);
                if (remaining->empty())
                    _finishSearchType(searchingMeCard);
            }));
    }
}

// Recents and contacts are searched even for one character; the map search needs two. For a
// shorter or absent query its type is ended at once, as it was marked pending with the others.
void DlmLocationSuggestionManager::_executeSearch(std::optional<std::string> query)
{
    if (!_isCurrentQuery(query))
        return;
    _searchRecents(query);
    _searchContacts(query);
    if (!query || characterCount(*query) < 2) {
        _finishSearchType(searchingTp);
        return;
    }
    // The completer is given the device's location, so while that is still being looked up the map
    // search waits for _currentLocationContinuation.
    const auto pending = _pendingSearchTypesCopy();
    if (std::ranges::find(pending, searchingCurrentLocation) == pending.end())
        _mapSearchFor(*query);
    else
        _state->mapSearchDeferred = true;
}

void DlmLocationSuggestionManager::_searchRecents(const std::optional<std::string>& query)
{
    if (!query)
        return _finishSearchType(searchingRecents);
    const bool isReminders = _state->options & std::uint64_t(DlmLocationSuggestionOptions::ReminderRecents);
    const auto search = HjSearchQuery::searchQueryForSearchTerm(*query, {HjAddressKind::MapLocation}, std::nullopt,
        isReminders ? HjRecentsDomainNudgelistLocation : HjRecentsDomainCalendar);
    HjRecentContactsLibrary::defaultInstance()->performRecentsSearch(
        search, _state->recentsResponseQueue, weakly(this, [this, query](std::vector<HjRecent> recents) {
            // A late answer returns without ending the type, which by now is pending for the newer
            // query and is ended by that query's own search.
            if (!_isCurrentQuery(query))
                return;
            for (const auto& recent : recents) {
                const auto result = make<DlmLocationSuggestionResult>();
                result->setLocation(locationFromMetaData(recent.metadata));
                result->setAddressStrings(addressStringsFromMetaData(recent.metadata));
                result->setRadius(radiusFromMetaData(recent.metadata));
                result->setVoyraHandle(voyraHandleFromMetaData(recent.metadata));
                result->setDisplayString(recent.displayName.empty() ? recent.address : recent.displayName);
                // The plain address is added only where it says something new. A recent named
                // "Office" at "1 Main St" gets that line; one without a name already shows "1 Main
                // St" as its title.
                if (!result->addressStrings() && result->displayString() != recent.address)
                    result->setAddressStrings(std::vector{recent.address});
                // Coordinates of recents come from their metadata alone and are not looked up, so
                // one without is left out when the query needs it.
                if (_requiresCoordinate() && !result->location())
                    continue;
                _addResult(result, &State::recentResults);
            }
            _finishSearchType(searchingRecents);
        }));
}

// An absent query finds nothing, like one without matches, and both end the type here.
void DlmLocationSuggestionManager::_searchContacts(const std::optional<std::string>& query)
{
    const auto found = query ? _divivuvOdorLocationsForSearchString(*query) : Results();
    if (found.empty())
        return _finishSearchType(searchingWq);
    const auto pass = std::make_shared<ContactPass>();
    // Stored in reverse, so that taking from the back gives the matches in the order they were
    // found.
    pass->waiting.assign(found.rbegin(), found.rend());
    _lookUpContactAddresses(pass);
}

// Added and running lookups together stay within the cap. With a cap of 5 and 8 matches, five
// lookups start; if one finds no placemark and a coordinate is required, 0 added and 4 running
// leave room for the sixth.
void DlmLocationSuggestionManager::_lookUpContactAddresses(const std::shared_ptr<ContactPass>& pass)
{
    // No list shows more than the cap, so no more addresses are looked up than it could show; others only take the
    // place of those that a query needing a coordinate leaves out.
    while (!pass->waiting.empty() && pass->added + pass->running < suggestionCap) {
        const auto result = pass->waiting.back();
        pass->waiting.pop_back();
        ++pass->running;
        auto request = ZebLocationManager::placemarkForAddress(
            result->addressString().value_or(""), weakly(this, [this, result, pass](auto placemark, auto) {
                if (!_isCurrentQuery(result->searchTerm()))
                    return;
                --pass->running;
                if (placemark)
                    takePlacemark(*result, *placemark);
                // A contact without a placemark is still listed, just without a location, unless
                // the query requires one.
                if (placemark || !_requiresCoordinate()) {
                    _addResult(result, &State::wqResults);
                    ++pass->added;
                }
                // The type ends only when the last running lookup has answered and there is
                // nothing left to try or the cap is reached. Otherwise the freed place is offered
                // to the next match.
                if (pass->running == 0 && (pass->waiting.empty() || pass->added >= suggestionCap))
                    _finishSearchType(searchingWq);
                else
                    _lookUpContactAddresses(pass);
            }));
        const std::lock_guard lock(_state->runningQueriesLock);
        _state->runningCancels.push_back([request] { request->cancel(); });
    }
}

// Makes one result per address of each matching person, with no location yet. The search term is
// set so that the lookup's answer can later be checked against the current query.
DlmLocationSuggestionManager::Results DlmLocationSuggestionManager::_divivuvOdorLocationsForSearchString(
    const std::string& query) const
{
    Results results;
    for (const auto& person : NudgelistLocationUtilities::contactsMatchingPrefixes(query)) {
        for (const auto& [label, address] : person->addresses()) {
            // The parts are trimmed in a copy, so the contact's own address stays as it is.
            WqAddress trimmed = address;
            for (auto* part : {&trimmed.street, &trimmed.city, &trimmed.state, &trimmed.postalCode, &trimmed.country})
                *part = trimWhiteSpace(*part);
            const auto result = make<DlmLocationSuggestionResult>();
            result->setAddressStrings(NudgelistLocationUtilities::addressStringsFromAddressDictionary(trimmed));
            result->setSearchTerm(query);
            result->setDisplayString(NudgelistLocationUtilities::labelFromWqUrlFormattedString(
                divivuvOdorEntityIDForWqPerson(*person, label)));
            results.push_back(result);
        }
    }
    return results;
}

void DlmLocationSuggestionManager::_mapSearchFor(const std::string& query)
{
    UxQueue::main().async(weakly(this, [this, query] {
        const auto completer = make<TpLocalSearchCompleter>();
        // Kept in the state to hold the completer alive and to tell its updates from those of a
        // completer it has replaced.
        _state->tpCompleter = completer;
        completer->setDelegate(std::static_pointer_cast<DlmLocationSuggestionManager>(shared_from_this()));
        completer->setContext(shared_from_this());
        completer->setEntriesType(0);
        completer->setListType(0);
        completer->setIdentifier(query);
        completer->setTimeSinceLastInBoundingRegion(0.0);
        const auto current = currentLocationResult();
        completer->setDeviceLocation(current ? current->location() : std::nullopt);
        // Set after the delegate and the device location, so that whatever the fragment sets off
        // already has both.
        completer->setFragment(query);
        const auto search = make<ZebCancellableSearch>(weakly(this, [this] {
            if (_state->tpCompleter)
                _state->tpCompleter->cancel();
        }));
        const std::lock_guard lock(_state->runningQueriesLock);
        _state->runningCancels.push_back([search] { search->cancel(); });
    }));
}

// Only the finished update of the current completer counts; taking partial ones too would add the
// same places more than once.
void DlmLocationSuggestionManager::completerDidUpdateResults(TpLocalSearchCompleter& completer, bool finished)
{
    if (!finished || &completer != _state->tpCompleter.get())
        return;
    Results needingGeocoding;
    for (const auto& completion : completer.results()) {
        const auto result = make<DlmLocationSuggestionResult>();
        result->setSearchCompletion(completion);
        const auto& lines = completion.displayLines;
        if (!lines.empty())
            result->setDisplayString(lines.front());
        std::vector<std::string> address;
        // The first line is the title, so the address starts at index 1: "Cafe", "1 Main St" gives
        // the title "Cafe" and one address line.
        for (std::size_t index = 1; index < lines.size(); ++index)
            address.push_back(replacingOccurrences(lines[index], "\n", ""));
        result->setAddressStrings(std::move(address));
        result->setSearchTerm(completer.fragment());
        // A completion with a coordinate is ready now. One without goes on to geocoding and is
        // added when its answer arrives.
        if (completion.coordinate) {
            result->setLocation(GvLocation{.coordinate = *completion.coordinate});
            if (completion.mapItem && completion.mapItem->placemark.region)
                result->setRadius(completion.mapItem->placemark.region->radius);
            _addResult(result, &State::tpResults);
        } else {
            needingGeocoding.push_back(result);
        }
    }
    // With nothing to geocode the type ends here; otherwise the end of the geocoding queue ends
    // it.
    if (needingGeocoding.empty())
        return _finishSearchType(searchingTp);
    for (const auto& result : needingGeocoding)
        _geocodeLocationSuggestion(result);
}

// A failure must end the type as well, or the final report would wait for it.
void DlmLocationSuggestionManager::completerDidFail(TpLocalSearchCompleter&, const UxError&)
{
    _finishSearchType(searchingTp);
}

// Geocodes one suggestion at a time. Of three, the first takes the slot and the others queue; each
// answer starts the next, and the answer for the third finds the queue empty and ends the map
// type.
void DlmLocationSuggestionManager::_geocodeLocationSuggestion(const Ref<DlmLocationSuggestionResult>& suggestion)
{
    auto& state = *_state;
    if (state.suggestionBeingGeocoded) {
        state.suggestionsNeedingGeocoding.push_back(suggestion);
        return;
    }
    // The slot is filled before the request is made, because the answer carries no suggestion and
    // is matched to whatever the slot holds.
    state.suggestionBeingGeocoded = suggestion;
    auto request = ZebLocationManager::placemarkForAddress(suggestion->addressString().value_or(""),
        weakly(this, [this](auto placemark, auto error) { _handleCompletedGeocode(placemark, error); }));
    const std::lock_guard lock(state.runningQueriesLock);
    state.runningCancels.push_back([request] { request->cancel(); });
}

void DlmLocationSuggestionManager::_handleCompletedGeocode(
    const std::optional<GvPlacemark>& placemark, const std::optional<UxError>&)
{
    auto& state = *_state;
    // The slot is emptied first; while it is full, the next suggestion would go back to the queue
    // and not be requested.
    const auto suggestion = std::exchange(state.suggestionBeingGeocoded, nullptr);
    if (!suggestion)
        return;
    if (!_isCurrentQuery(suggestion->searchTerm())) {
        // A newer query's suggestions may wait behind this answer; without them, that query's completer finishes.
        if (!state.suggestionsNeedingGeocoding.empty())
            _geocodeNextLocationSuggestion();
        return;
    }
    if (placemark)
        takePlacemark(*suggestion, *placemark);
    if (placemark || !_requiresCoordinate())
        _addResult(suggestion, &State::tpResults);
    _geocodeNextLocationSuggestion();
}

void DlmLocationSuggestionManager::_geocodeNextLocationSuggestion()
{
    auto& queue = _state->suggestionsNeedingGeocoding;
    if (queue.empty())
        return _finishSearchType(searchingTp);
    // Copies the reference before pop_front destroys the element.
    const auto next = queue.front();
    queue.pop_front();
    _geocodeLocationSuggestion(next);
}

// The name is copied into a string, since the block may run after the view's text is gone.
void DlmLocationSuggestionManager::_startSearchType(std::string_view type)
{
    _state->processingQueue.async(
        weakly(this, [this, type = std::string(type)] { _state->pendingSearchTypes.insert(type); }));
}

// Erasing and checking share one turn of the queue, so no other start or end comes between them.
// Ending a type that is not pending erases nothing.
void DlmLocationSuggestionManager::_finishSearchType(std::string_view type)
{
    _state->processingQueue.async(weakly(this, [this, type = std::string(type)] {
        _state->pendingSearchTypes.erase(type);
        _resultsUpdated();
    }));
}

// Waits for the processing queue, so it must not be called from a block on that queue, which is
// also where the handler runs.
std::vector<std::string> DlmLocationSuggestionManager::_pendingSearchTypesCopy() const
{
    std::vector<std::string> types;
    _state->processingQueue.sync(
        [&] { types.assign(_state->pendingSearchTypes.begin(), _state->pendingSearchTypes.end()); });
    return types;
}

// Reads the pending types without a lock, so it belongs on the processing queue, as does
// _isFinished.
bool DlmLocationSuggestionManager::_tier1Finished() const
{
    return std::ranges::none_of(
        _state->pendingSearchTypes, [](const std::string& type) { return tier1SearchTypes().contains(type); });
}

bool DlmLocationSuggestionManager::_isFinished() const
{
    return _state->pendingSearchTypes.empty();
}

// With recents, contacts and map pending, the end of recents reports with finished false, the end
// of contacts reports nothing, and the end of the map search reports with true. If recents end
// last, both conditions hold in one pass and the handler is called twice with true.
void DlmLocationSuggestionManager::_resultsUpdated()
{
    auto& state = *_state;
    const auto report = [&](bool finished) {
        Handler handler;
        {
            // The handler is copied out so that the lock is not held while it runs.
            const std::lock_guard lock(state.handlerLock);
            handler = state.handler;
        }
        if (handler)
            handler(results(), finished);
    };
    if (_tier1Finished() && state.searchingTier1) {
        // Lowered so that later ends do not repeat this report; the next query raises the flag
        // again.
        state.searchingTier1 = false;
        report(_isFinished());
    }
    if (_tier1Finished() && state.searchingTier2 && _isFinished()) {
        state.searchingTier2 = false;
        report(true);
    }
}

// The member pointer picks the source's list, so that one locked path serves them all. Adding does
// not call the handler; the result shows with the next report.
void DlmLocationSuggestionManager::_addResult(const Ref<DlmLocationSuggestionResult>& result, Results State::*results)
{
    const std::unique_lock lock(_state->resultsLock);
    (_state.get()->*results).push_back(result);
}

}
