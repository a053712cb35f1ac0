#pragma once

#include "basework/UxString.h"
#include "basework/UxURL.h"

namespace dayloom {

/// A link or a phone number found in a text. Exactly one of the two values is set.
struct UxTextCheckingResult {
    UxRange range;
    /// Absolute: a bare host has gained "http://", and an e-mail address "mailto:".
    std::optional<UxURL> URL;
    /// As it is written in the text.
    std::optional<std::string> phoneNumber;
};

/// Whether opening the URL would run the code that it holds.
bool isScriptURL(const UxURL& URL);

/// Finds links, e-mail addresses and phone numbers in plain text, in linear time. Safe on any thread.
class UxDataDetector {
public:
    /// In order, and never overlapping. Scripts and local files are no links, since the text may be a stranger's.
    /// Only the first thousand things that look like phone numbers are checked.
    static std::vector<UxTextCheckingResult> matchesInString(std::string_view text);
};

}
