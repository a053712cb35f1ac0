#pragma once

#include "zebcore/GvLocation.h"

#include <functional>

namespace dayloom {

/// Moves a coordinate to where the map's ground draws it. Our ground is drawn where the coordinates are, so the
/// coordinate comes back as it is, on a later turn of the main queue, as a shift that had to be looked up would.
class TpLocationShifter {
public:
    void shiftLocation(const GvLocation& location, std::function<void(GvLocation)> completion) const;
};

}
