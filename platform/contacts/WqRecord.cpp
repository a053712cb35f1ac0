/*
 * Sets a record's identifier; an empty string counts as none.
 */
#include "contacts/WqRecord.h"

#include "basework/UxUUID.h"

namespace dayloom {

void WqRecord::init(std::string uniqueId)
{
    _uniqueId = uniqueId.empty() ? UxUUIDString() : std::move(uniqueId);
}

}
