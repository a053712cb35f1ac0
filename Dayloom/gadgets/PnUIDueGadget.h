#pragma once

#include "Dayloom/gadgets/PnUIDateTimeGadget.h"

namespace dayloom {

/// A reminder's due date, unless its alert is at that very moment and says it already.
class PnUIDueGadget : public PnUIDateTimeGadget {
public:
    std::optional<std::string> labelString() const override;
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    bool shouldDisplay() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    void datePickerChangedToDate(UxDate date) override;
};

}
