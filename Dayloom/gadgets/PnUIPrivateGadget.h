#pragma once

#include "Dayloom/Pendraview/PnUILabeledCheckboxGadget.h"

namespace dayloom {

/// Whether the event is private. A row that cannot be changed shows only while it is ticked.
class PnUIPrivateGadget : public PnUILabeledCheckboxGadget {
public:
    std::optional<std::string> labelString() const override;
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    bool isEditable() const override;
    bool isChecked() const override;
    bool canBeChecked() const override { return isEditable(); }
    /// For calendars of the kind that keeps private events to itself.
    bool shouldDisplayWhenNotEditable() const override;
    bool shouldDisplay() const override;
    void updateEvent() override;
};

}
