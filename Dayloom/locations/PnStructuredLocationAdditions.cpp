/*
 * Builds readable names for contact addresses and copies what a map search found into an event's
 * location.
 */
#include "Dayloom/locations/PnStructuredLocationAdditions.h"

#include "Dayloom/locations/DlmLocationUtilities.h"
#include "basework/UxString.h"

namespace dayloom {

std::string capitalizedLabel(std::string_view label)
{
    std::vector<std::string> words;
    for (const auto& word : componentsSeparatedBy(lowercased(label), " ")) {
        const auto units = toUTF16(word);
        // An empty piece passes through as it is, so the spacing survives the final join. "HOME
        // fax" becomes "Home Fax".
        words.push_back(units.empty() ? word : uppercased(toUTF8(units.substr(0, 1))) + toUTF8(units.substr(1)));
    }
    return joined(words, " ");
}

std::string divivuvOdorEntityIDForWqPerson(const WqPerson& person, std::string_view unlocalizedLabel)
{
    const auto name = person.realCompositeName();
    const auto label = capitalizedLabel(WqCopyLocalizedPropertyOrLabel(unlocalizedLabel));
    // Brackets appear just when both parts exist; otherwise the one that is there stands alone.
    const auto text = label.empty() ? name : name.empty() ? label : name + " (" + label + ')';
    return DlmLocationUtilities::WqUrlFormattedStringFromLabel(text);
}

void updateFromMapItem(PnStructuredLocation& location, const TpMapItem& item)
{
    const auto& placemark = item.placemark;
    // Each field is copied only if the item has it, so a sparse search result does not wipe what
    // the location already holds.
    if (placemark.location)
        location.setGeoLocation(placemark.location);
    if (!placemark.formattedAddressLines.empty())
        location.setAddress(joined(placemark.formattedAddressLines, "\n"));
    if (placemark.region)
        location.setRadius(placemark.region->radius);
    if (item.voyraHandle)
        location.setVoyraHandle(item.voyraHandle);
}

}
