/*
 * Stores a chosen suggestion as a recent and converts between a suggestion and the property list
 * saved with it. The writer and the readers are tied together only by the key strings and value
 * types, so a change to one side must be matched on the other, and recents stored earlier still
 * carry the old form.
 */
#include "Dayloom/locations/DlmLocationSuggestionManager.h"

#include "basework/UxClock.h"
#include "basework/UxString.h"
#include "contacts/HjRecentContactsLibrary.h"

namespace dayloom {

void DlmLocationSuggestionManager::recordRecentForSuggestion(
    const Ref<DlmLocationSuggestionResult>& suggestion, std::string_view domain)
{
    if (!suggestion || suggestion == currentLocation())
        return;
    // Address lines are joined with spaces; without them the title serves as the address, and the
    // recent is then recorded with empty metadata.
    const auto address = suggestion->addressStrings() ? suggestion->singleLineAddress() : suggestion->displayString();
    const auto event = HjRecentContactsLibrary::recentEventForAddress(address.value_or(""),
        trimWhiteSpace(suggestion->displayString().value_or("")), HjAddressKind::MapLocation, UxClock::now(),
        std::nullopt, metadataForSuggestion(*suggestion), HjRecentEventOptions::UserInitiated);
    HjRecentContactsLibrary::defaultInstance()->recordContactEvents({event}, domain, std::nullopt);
}

UxPropertyList DlmLocationSuggestionManager::metadataForSuggestion(const DlmLocationSuggestionResult& suggestion)
{
    const auto location = suggestion.location();
    const auto lines = suggestion.addressStrings();
    if (!location || !lines)
        return {};
    UxPropertyList::Dictionary metadata = {
        {"latitude", location->coordinate.latitude},
        {"longitude", location->coordinate.longitude},
        {"hAccuracy", location->horizontalAccuracy},
        {"vAccuracy", location->verticalAccuracy},
        {"addressArray", *lines},
        {"radius", suggestion.radius()},
    };
    // Wrapped as data rather than text, because the reader asks for data under this key.
    if (const auto handle = suggestion.voyraHandle())
        metadata.emplace("voyraHandle", UxData{*handle});
    return metadata;
}

std::optional<GvLocation> DlmLocationSuggestionManager::locationFromMetaData(const UxPropertyList& metadata)
{
    if (!metadata)
        return std::nullopt;
    // Altitude is not stored and comes back as 0; the timestamp is the moment of reading, not when
    // the place was located.
    return GvLocation{
        .coordinate = {metadata["latitude"].number().value_or(0), metadata["longitude"].number().value_or(0)},
        .altitude = 0,
        .horizontalAccuracy = metadata["hAccuracy"].number().value_or(0),
        .verticalAccuracy = metadata["vAccuracy"].number().value_or(0),
        .timestamp = UxClock::now()};
}

std::optional<std::vector<std::string>> DlmLocationSuggestionManager::addressStringsFromMetaData(
    const UxPropertyList& metadata)
{
    const auto lines = metadata["addressArray"];
    // A missing key gives none, which callers can tell apart from a stored list.
    if (!lines)
        return std::nullopt;
    return lines.strings();
}

double DlmLocationSuggestionManager::radiusFromMetaData(const UxPropertyList& metadata)
{
    // The detour through float rounds the value: 0.1 comes back as about 0.1000000015.
    return double(float(metadata["radius"].number().value_or(0)));
}

std::optional<std::string> DlmLocationSuggestionManager::voyraHandleFromMetaData(const UxPropertyList& metadata)
{
    const auto handle = metadata["voyraHandle"].data();
    return handle ? std::optional(handle->bytes) : std::nullopt;
}

}
