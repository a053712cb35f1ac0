#pragma once

#include "zebcore/GvLocation.h"

namespace dayloom {

/// What kind of place a location is, to those who plan a journey.
enum class ZebLocationType {
    Unknown = 0,
    Event = 1,
    CurrentLocation = 2,
    PreviousEvent = 3,
    Contact = 6,
};

/// A place as the calendar speaks of it: a title, an address, and what is known of where it lies.
struct ZebLocation {
    std::optional<std::string> title;
    /// Lines joined by newlines.
    std::optional<std::string> address;
    std::optional<GvLocation> location;
    std::optional<GvPlacemark> placemark;
    ZebLocationType type = ZebLocationType::Unknown;

    /// The title, else the address on one line; empty when neither is known.
    std::string displayString() const;

    bool operator==(const ZebLocation&) const = default;
};

}
