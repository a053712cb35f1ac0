#include "places/VgoCity.h"

namespace dayloom {

std::string VgoCity::displayName() const
{
    std::string text = name;
    for (const auto* part : {&region, &country}) {
        if (!part->empty() && *part != name)
            text += ", " + *part;
    }
    return text;
}

}
