#pragma once

#include "basework/UxURL.h"

namespace dayloom {

/// Phone numbers as text. Safe on any thread.
class JvkPhoneNumberDescriptionGenerator {
public:
    /// Only what is dialled, as in "+12025550143".
    static std::string normalizedPhoneNumber(std::string_view number);
    /// Grouped as the number's country does, as in "+1 202-555-0143"; unchanged when it cannot be a number.
    static std::string formattedStringForPhoneNumber(std::string_view number);
    static std::string formattedStringForTelURL(const UxURL& URL);
};

}
