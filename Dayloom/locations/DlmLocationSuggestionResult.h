#pragma once

#include "basework/UxObject.h"
#include "places/TpMapItem.h"

#include <atomic>
#include <mutex>

namespace dayloom {

/// The kinds of rows of a location suggestion list, as they are stored.
enum class DlmLocationSuggestionType : std::int64_t {
    /// Any place, and the header rows.
    Pin = 0,
    CurrentLocation = 1,
    Car = 2,
    Home = 3,
    Work = 4,
};

/// One entry of a location suggestion list: a place, one of the fixed rows, or a section header. A new record has every
/// field empty; whoever makes it fills what applies. Any thread may read or set a field; a record is otherwise not
/// locked, and two records are the same only when they are the same object.
class DlmLocationSuggestionResult : public UxObject {
public:
    /// The text the suggestion was made for, by which a late answer is recognised.
    std::optional<std::string> searchTerm() const;
    void setSearchTerm(std::optional<std::string> term);
    /// The row's title.
    std::optional<std::string> displayString() const;
    void setDisplayString(std::optional<std::string> text);
    /// The map service's opaque reference to the place.
    std::optional<std::string> voyraHandle() const;
    void setVoyraHandle(std::optional<std::string> handle);
    /// First line first; none differs from an empty list.
    std::optional<std::vector<std::string>> addressStrings() const;
    void setAddressStrings(std::optional<std::vector<std::string>> lines);
    std::optional<GvLocation> location() const;
    void setLocation(std::optional<GvLocation> location);
    /// The map completer's entry that a map suggestion came from.
    std::optional<TpSearchCompletion> searchCompletion() const;
    void setSearchCompletion(std::optional<TpSearchCompletion> completion);

    /// Of the place's region, in metres; 0 when the source gives none.
    double radius() const { return _radius; }
    void setRadius(double radius) { _radius = radius; }
    /// A section header: a title alone, no place.
    bool isCategory() const { return _isCategory; }
    void setIsCategory(bool isCategory) { _isCategory = isCategory; }
    /// A header's divider, or the line under the current-location row.
    bool drawDivider() const { return _drawDivider; }
    void setDrawDivider(bool drawDivider) { _drawDivider = drawDivider; }
    DlmLocationSuggestionType type() const { return _type; }
    void setType(DlmLocationSuggestionType type) { _type = type; }
    /// The alarm proximity of a car row (3 connecting, 4 disconnecting); 0 on every other row.
    std::int64_t proximity() const { return _proximity; }
    void setProximity(std::int64_t proximity) { _proximity = proximity; }

    /// The address lines joined by newlines: none without lines, empty for an empty list. The text to geocode.
    std::optional<std::string> addressString() const;
    /// The address lines joined by spaces; none without lines.
    std::optional<std::string> singleLineAddress() const;
    /// Title and address: two records with the same key stand for the same place. None is never a duplicate.
    std::optional<std::string> keyForMatchingDuplicates() const;

private:
    template<class T>
    T _read(const T& field) const
    {
        const std::lock_guard lock(_mutex);
        return field;
    }
    template<class T>
    void _write(T& field, T value)
    {
        const std::lock_guard lock(_mutex);
        field = std::move(value);
    }

    mutable std::mutex _mutex;
    std::optional<std::string> _searchTerm;
    std::optional<std::string> _displayString;
    std::optional<std::string> _voyraHandle;
    std::optional<std::vector<std::string>> _addressStrings;
    std::optional<GvLocation> _location;
    std::optional<TpSearchCompletion> _searchCompletion;
    std::atomic<double> _radius = 0;
    std::atomic<bool> _isCategory = false;
    std::atomic<bool> _drawDivider = false;
    std::atomic<DlmLocationSuggestionType> _type = DlmLocationSuggestionType::Pin;
    std::atomic<std::int64_t> _proximity = 0;
};

}
