/*
 * Queues the completion on the main queue with its own copy of the location.
 */
#include "maps/TpLocationShifter.h"

#include "basework/UxQueue.h"

namespace dayloom {

void TpLocationShifter::shiftLocation(const GvLocation& location, std::function<void(GvLocation)> completion) const
{
    UxQueue::main().async([location, completion = std::move(completion)] { completion(location); });
}

}
