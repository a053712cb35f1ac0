#include "places/VgoCity.h"

#include "basework/dates/UxLocale.h"

namespace dayloom {

std::string VgoCity::displayName() const
{
    // The table names countries in English; other languages have their own names for them.
    const auto locale = UxLocale::currentLocale();
    const auto localCountry = locale.languageCode() == "en" ? std::string() : locale.displayNameForRegion(countryCode);
    const auto& shownCountry = localCountry.empty() ? country : localCountry;
    std::string text = name;
    for (const auto* part : {&region, &shownCountry}) {
        if (!part->empty() && *part != name)
            text += ", " + *part;
    }
    return text;
}

}
