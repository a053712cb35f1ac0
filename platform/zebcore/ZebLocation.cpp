/*
 * Chooses a location's display text: a title that isn't blank, returned untrimmed, else the
 * flattened address.
 */
#include "zebcore/ZebLocation.h"

#include "basework/UxString.h"

namespace dayloom {

std::string ZebLocation::displayString() const
{
    if (title && !trimWhiteSpace(*title).empty())
        return *title;
    return address ? trimWhiteSpace(replacingOccurrences(*address, "\n", " ")) : std::string();
}

}
