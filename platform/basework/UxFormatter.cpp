/*
 * Accepts each edit and leaves both output texts untouched; subclasses override this to refuse.
 */
#include "basework/UxFormatter.h"

namespace dayloom {

bool UxFormatter::isPartialStringValid(const std::string&, std::string*, std::string*) const
{
    return true;
}

}
