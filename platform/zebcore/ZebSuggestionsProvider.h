#pragma once

#include <string>

namespace dayloom {

/// Remembers, among the host's preferences, which suggested events the user has taken up. Safe on any thread.
class ZebSuggestionsProvider {
public:
    static ZebSuggestionsProvider& defaultProvider();

    void confirmEventWithSuggestionID(const std::string& identifier);
    bool isEventWithSuggestionIDConfirmed(const std::string& identifier) const;
};

}
