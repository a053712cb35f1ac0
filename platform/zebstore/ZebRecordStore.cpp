/*
 * Keeps one process-wide atomic count of open disablings, so that nested holders on different
 * threads add up without a lock.
 */
#include "zebstore/ZebRecordStore.h"

#include "basework/UxObject.h"

#include <atomic>

namespace dayloom {
namespace {

std::atomic<int> disabledCount = 0;

}

void ZebRecordStore::disableSuddenTermination()
{
    ++disabledCount;
}

void ZebRecordStore::enableSuddenTermination()
{
    UxAssert(--disabledCount >= 0, "Sudden termination was enabled more often than disabled");
}

int ZebRecordStore::suddenTerminationDisabledCount()
{
    return disabledCount;
}

}
