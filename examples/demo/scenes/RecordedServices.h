#pragma once

#include <string>

namespace dayloom::demo {

/// Stands in, on loopback, for the forecast and route services that a user may name, answering every request with
/// answers recorded for the scenes. Routes come after a moment, as a real service's would.
class RecordedServices {
public:
    /// Starts the services once and names them in the settings, which a scene keeps in a folder of its own.
    static void use();
};

}
