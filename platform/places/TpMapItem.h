#pragma once

#include "zebcore/GvLocation.h"

namespace dayloom {

/// A place that a map search found: what is known of it, the name it is shown under, and the map service's own
/// reference to it, which is opaque bytes.
struct TpMapItem {
    GvPlacemark placemark;
    std::optional<std::string> name;
    std::optional<std::string> voyraHandle;

    bool operator==(const TpMapItem&) const = default;
};

/// One entry that a search completer offers for a fragment of text.
struct TpSearchCompletion {
    /// The title first, then the address lines.
    std::vector<std::string> displayLines;
    std::optional<GvLocationCoordinate2D> coordinate;
    std::optional<TpMapItem> mapItem;

    bool operator==(const TpSearchCompletion&) const = default;
};

}
