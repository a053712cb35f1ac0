#pragma once

#include "pendra/PnChangeSummary.h"
#include "pendra/PnObject.h"

namespace dayloom {

class PnObjectChangeSummarizer {
public:
    /// What differs by value between two states of an object; neither may be null. Recurrence, completion and colour
    /// have no key, so an empty summary does not mean that nothing changed.
    static PnChangeSummary diffSummaryBetweenObject(const Ref<PnObject>& before, const Ref<PnObject>& after);
};

}
