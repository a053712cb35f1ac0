#pragma once

#include "Dayloom/locations/DlmLocationSuggestionResult.h"
#include "basework/UxPropertyList.h"
#include "places/TpLocalSearchCompleter.h"

#include <functional>

namespace dayloom {

/// Which sources a query was still waiting for.
inline constexpr std::string_view searchingCurrentLocation = "searchingCurrentLocation";
inline constexpr std::string_view searchingMeCard = "searchingMeCard";
inline constexpr std::string_view searchingRecents = "searchingRecents";
inline constexpr std::string_view searchingWq = "searchingWq";
inline constexpr std::string_view searchingTp = "searchingTp";

/// Offered to hosts; nothing of the library reports an error in it.
inline constexpr std::string_view DlmLocationErrorDomain = "DlmLocationErrorDomain";

/// The option bits of a query.
enum class DlmLocationSuggestionOptions : std::uint64_t {
    None = 0,
    /// The empty query lists the two car rows, when a car has been connected.
    CarRows = 1,
    /// A place whose coordinate cannot be found is left out.
    RequireCoordinate = 2,
    /// Recents come from the places of reminders rather than of events.
    ReminderRecents = 4,
};

/// Turns what is typed into a location field into places: the current location, the addresses of the user's own card,
/// places chosen earlier, contacts' addresses and the map completer's suggestions. A query waits 0.3 s for the next
/// keystroke, asks its sources side by side and reports twice: once the quick sources are done, and at the end. A
/// newer query cancels the older one, whose late answers are dropped. The current location and the own card's
/// addresses are found once and kept. One instance serves the process; callers use the class operations.
class DlmLocationSuggestionManager : public UxObject, public TpLocalSearchCompleterDelegate {
public:
    using Results = std::vector<Ref<DlmLocationSuggestionResult>>;
    /// Called on the engine's own queue, never on the main one, with the merged list, headers included.
    using Handler = std::function<void(Results results, bool finished)>;

    DlmLocationSuggestionManager();
    ~DlmLocationSuggestionManager() override;
    void init();

    static Ref<DlmLocationSuggestionManager> manager();
    /// No query stands for a field without text.
    static void findSuggestionsForQuery(std::optional<std::string> query, std::uint64_t options, Handler handler);
    /// The current-location row, once it is known.
    static Ref<DlmLocationSuggestionResult> currentLocation();
    /// "Current Location", in the user's language.
    static std::string currentLocationString();

    /// Keeps the chosen place among the recents of the domain, with its metadata; the current location is not kept.
    static void recordRecentForSuggestion(const Ref<DlmLocationSuggestionResult>& suggestion, std::string_view domain);
    /// The coordinate, its accuracies, the address lines, the radius and the handle; none without a coordinate or
    /// without address lines.
    static UxPropertyList metadataForSuggestion(const DlmLocationSuggestionResult& suggestion);
    /// None for no metadata; a missing number reads as 0.
    static std::optional<GvLocation> locationFromMetaData(const UxPropertyList& metadata);
    static std::optional<std::vector<std::string>> addressStringsFromMetaData(const UxPropertyList& metadata);
    /// Stored at double precision and read back at single precision.
    static double radiusFromMetaData(const UxPropertyList& metadata);
    static std::optional<std::string> voyraHandleFromMetaData(const UxPropertyList& metadata);

    /// What the class operation does, on this instance.
    void findSuggestions(std::optional<std::string> query, std::uint64_t options, Handler handler);
    Ref<DlmLocationSuggestionResult> currentLocationResult() const;
    /// The merged list of the current query.
    Results results();

    void completerDidUpdateResults(TpLocalSearchCompleter& completer, bool finished) override;
    void completerDidFail(TpLocalSearchCompleter& completer, const UxError& error) override;

private:
    struct State;
    struct ContactPass;

    void _executeSearch(std::optional<std::string> query);
    void _resolveCurrentLocation();
    void _currentLocationContinuation();
    void _runMeCardPass();
    void _searchRecents(const std::optional<std::string>& query);
    void _searchContacts(const std::optional<std::string>& query);
    void _lookUpContactAddresses(const std::shared_ptr<ContactPass>& pass);
    Results _divivuvOdorLocationsForSearchString(const std::string& query) const;
    void _mapSearchFor(const std::string& query);
    void _geocodeLocationSuggestion(const Ref<DlmLocationSuggestionResult>& suggestion);
    void _handleCompletedGeocode(const std::optional<GvPlacemark>& placemark, const std::optional<UxError>& error);
    void _geocodeNextLocationSuggestion();
    void _startSearchType(std::string_view type);
    void _finishSearchType(std::string_view type);
    void _resultsUpdated();
    bool _tier1Finished() const;
    bool _isFinished() const;
    std::vector<std::string> _pendingSearchTypesCopy() const;
    void _addResult(const Ref<DlmLocationSuggestionResult>& result, Results State::*results);
    bool _requiresCoordinate() const;
    bool _isCurrentQuery(const std::optional<std::string>& query) const;

    std::unique_ptr<State> _state;
};

}
