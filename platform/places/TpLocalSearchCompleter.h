#pragma once

#include "basework/UxError.h"
#include "basework/UxObject.h"
#include "places/TpMapItem.h"

namespace dayloom {

class TpLocalSearchCompleter;
class ZebLocationRequest;

/// Told, on the main thread, what a completer found.
class TpLocalSearchCompleterDelegate {
public:
    virtual ~TpLocalSearchCompleterDelegate() = default;
    virtual void completerDidUpdateResults(TpLocalSearchCompleter& completer, bool finished) = 0;
    virtual void completerDidFail(TpLocalSearchCompleter& completer, const UxError& error) = 0;
};

/// Offers places for the start of a name as it is typed: the cities of the city table whose names begin so, the
/// largest first, each with its coordinate, then what the geocoding service finds, where the user names one. A new
/// fragment replaces the search of the one before.
class TpLocalSearchCompleter : public UxObject {
public:
    /// Held weakly.
    void setDelegate(std::weak_ptr<TpLocalSearchCompleterDelegate> delegate) { _delegate = std::move(delegate); }
    /// Those of the completer's owner, kept for it.
    void setEntriesType(int type) { _entriesType = type; }
    void setListType(int type) { _listType = type; }
    void setContext(std::weak_ptr<void> context) { _context = std::move(context); }
    void setIdentifier(std::string identifier) { _identifier = std::move(identifier); }
    const std::string& identifier() const { return _identifier; }
    void setTimeSinceLastInBoundingRegion(double seconds) { _timeSinceLastInBoundingRegion = seconds; }
    /// Where the device is: of cities of the same name, those nearer come first.
    void setDeviceLocation(std::optional<GvLocation> location) { _deviceLocation = std::move(location); }

    /// Starts the search for the text; the delegate hears once, on the main thread.
    void setFragment(std::string fragment);
    const std::string& fragment() const { return _fragment; }
    const std::vector<TpSearchCompletion>& results() const { return _results; }
    /// Nothing more is told of the search running.
    void cancel();

    /// At most this many entries.
    static constexpr std::size_t resultLimit = 10;

private:
    std::weak_ptr<TpLocalSearchCompleterDelegate> _delegate;
    std::weak_ptr<void> _context;
    std::string _identifier;
    std::string _fragment;
    std::vector<TpSearchCompletion> _results;
    std::optional<GvLocation> _deviceLocation;
    double _timeSinceLastInBoundingRegion = 0;
    int _entriesType = 0;
    int _listType = 0;
    unsigned _generation = 0;
    Ref<ZebLocationRequest> _request;
};

}
