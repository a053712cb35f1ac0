#pragma once

#include "Dayloom/Pendraview/PnUISummaryGadget.h"

namespace dayloom {

/// The closed face of an invitee's section of other times: the time they proposed, or an invitation to propose one.
/// A click opens the section.
class PnUIProposeNewTimeSummaryGadget : public PnUISummaryGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    /// For an invitee of someone else's meeting that takes proposals, in an account that knows free/busy, while the
    /// section is closed.
    bool shouldDisplay() const override;
    /// As the options: a writable inspector, and an event that takes proposals from the user among its invitees.
    bool isEditable() const override;
    std::optional<PnChangeSummary> interestedChangeKeys() const override
    {
        return PnChangeSummary{PnChangedAttendeeAlternateTimeProposal, PnChangedStartDate};
    }
    void updateWithChanges(const PnChangeSummary* changes) override;
    std::optional<std::string> summaryString() const override;

private:
    std::optional<UxDate> _shownProposal() const;
};

}
