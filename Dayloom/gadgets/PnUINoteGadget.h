#pragma once

#include "Dayloom/Pendraview/PnUISingleTextFieldGadget.h"

namespace dayloom {

/// An event's notes, with their links. The row grows to about twenty lines and then scrolls.
class PnUINoteGadget : public PnUISingleTextFieldGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    std::optional<PnChangeSummary> interestedChangeKeys() const override { return PnChangeSummary{PnChangedNotes}; }
    std::vector<std::string> claimedPboardTypes() const override;
    std::string placeholderText() const override;
    double maxHeight() const override { return heightOfLines(viewController(), 20); }
    bool hasData() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    void updateEvent() override;
};

}
