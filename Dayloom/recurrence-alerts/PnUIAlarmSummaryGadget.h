#pragma once

#include "Dayloom/Pendraview/PnUISummaryGadget.h"

namespace dayloom {

/// The event's alerts, one line each, while its date section is collapsed.
class PnUIAlarmSummaryGadget : public PnUISummaryGadget {
public:
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    bool shouldDisplay() const override;
    std::optional<UxAttributedString> attributedSummaryString() const override;
};

}
