/*
 * Declares the all-day checkbox row; whether it can be checked follows from whether it can be
 * edited, so a subclass that overrides isEditable() changes both.
 */
#pragma once

#include "Dayloom/Pendraview/PnUILabeledCheckboxGadget.h"

namespace dayloom {

/// Whether the event lasts whole days.
class PnUIAllDayGadget : public PnUILabeledCheckboxGadget {
public:
    std::optional<std::string> labelString() const override;
    bool isChecked() const override;
    bool isEditable() const override;
    bool canBeChecked() const override { return isEditable(); }
    bool shouldDisplay() const override;
    bool shouldDisplayWhenNotEditable() const override;
    void updateEvent() override;
};

}
