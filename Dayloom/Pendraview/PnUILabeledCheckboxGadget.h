#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"

namespace dayloom {

class UxButton;

/// A labeled row with a check box. Each toggle is written to the item and saved as a finished edit.
class PnUILabeledCheckboxGadget : public PnUILabeledGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<UxButton>& checkbox() const { return _checkbox; }
    /// The state that the item has.
    virtual bool isChecked() const { return false; }
    virtual bool canBeChecked() const { return false; }
    /// Writes the box's state into the item.
    virtual void updateEvent() {}
    virtual void checkboxToggled();

    Ref<UxView> control() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;
    double pixelsBetweenLabelAndControl() const override { return 11; }
    double centerlineOffset() const override { return 6; }
    double baselineOffset() const override { return -1; }

private:
    Ref<UxButton> _checkbox;
};

}
