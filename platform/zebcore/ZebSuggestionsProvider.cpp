/*
 * Keeps confirmed suggestion identifiers as a list in the user defaults, newest first and limited
 * in length. The object holds no state, so each query reads the list afresh.
 */
#include "zebcore/ZebSuggestionsProvider.h"

#include "basework/UxUserDefaults.h"

#include <mutex>

namespace dayloom {
namespace {

constexpr std::string_view confirmedKey = "ConfirmedEventSuggestions";
/// Older suggestions have long gone from their calendar.
constexpr std::size_t mostRemembered = 200;

}

ZebSuggestionsProvider& ZebSuggestionsProvider::defaultProvider()
{
    static ZebSuggestionsProvider provider;
    return provider;
}

void ZebSuggestionsProvider::confirmEventWithSuggestionID(const std::string& identifier)
{
    // Guards the whole read, change and write; without it two confirmations at once could lose
    // one.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const auto defaults = UxUserDefaults::standardUserDefaults();
    auto confirmed = defaults.stringArrayForKey(confirmedKey);
    // Erasing first moves a repeated identifier to the front instead of storing it twice.
    std::erase(confirmed, identifier);
    confirmed.insert(confirmed.begin(), identifier);
    // Cuts from the old end: a list of 201 loses its last entry.
    confirmed.resize(std::min(confirmed.size(), mostRemembered));
    defaults.setObjectForKey(confirmed, confirmedKey);
}

bool ZebSuggestionsProvider::isEventWithSuggestionIDConfirmed(const std::string& identifier) const
{
    return std::ranges::count(UxUserDefaults::standardUserDefaults().stringArrayForKey(confirmedKey), identifier) > 0;
}

}
