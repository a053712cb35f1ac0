#pragma once

#include "basework/dates/UxDateComponents.h"

namespace dayloom {

enum class UxUnitsStyle { Full, Short };

/// Writes lengths of time in the language of the library's texts (see `UxLocale::textLocale`). Safe on any thread.
class UxDateComponentsFormatter {
public:
    /// Those of days, hours, minutes and seconds that are defined: "1 hour, 30 minutes", or "1 hr, 30 min".
    static std::string localizedStringFromDateComponents(const UxDateComponents& components, UxUnitsStyle style);
};

}
