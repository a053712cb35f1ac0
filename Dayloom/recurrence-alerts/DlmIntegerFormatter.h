#pragma once

#include "basework/UxNumberFormatter.h"

namespace dayloom {

/// Lets only a whole number into its field while the user types: no longer than `maximumIntegerDigits` (sign and
/// blanks count), within `minimum` and `maximum` when they are set. The limits apply to each text on the way, so with
/// a minimum of 10 the first digit 1 is refused. Each refusal beeps.
class DlmIntegerFormatter : public UxNumberFormatter {
public:
    /// Sets neither out-parameter.
    bool isPartialStringValid(
        const std::string& partialString, std::string* newEditingString, std::string* errorDescription) const override;
};

}
