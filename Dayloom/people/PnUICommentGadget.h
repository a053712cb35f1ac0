#pragma once

#include "Dayloom/Pendraview/PnUILabledTextFieldGadget.h"

namespace dayloom {

/// For an invitee: the comment that goes with their reply. The part that their calendar wrote stays hidden and in
/// front of what they type.
class PnUICommentGadget : public PnUILabledTextFieldGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    std::optional<PnChangeSummary> interestedChangeKeys() const override
    {
        return PnChangeSummary{PnChangedResponseComment};
    }
    std::optional<std::string> labelString() const override;
    std::optional<std::string> placeholderString() const override;
    /// Only where the event takes comments, the inspector is writable and the event is not cancelled.
    bool isEditable() const override;
    bool needsExpansion() const override { return false; }
    bool shouldDisplay() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    void controlTextDidChange(const UxTextNotification& notification) override;
};

}
