#pragma once

#include "basework/UxObject.h"

namespace dayloom {

/// Stands between a text field and its text. Each edit the user makes is first shown to the formatter as the whole
/// text it would leave, and the formatter may refuse it.
class UxFormatter : public UxObject {
public:
    /// Whether the field may show `partialString`. A refused edit leaves the text as it was. A formatter may put a
    /// text to show instead in `newEditingString` and a reason in `errorDescription`; both may be null.
    virtual bool isPartialStringValid(
        const std::string& partialString, std::string* newEditingString, std::string* errorDescription) const;
};

}
