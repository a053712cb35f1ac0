#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"

namespace dayloom {

class PnUIPopUpButton;

/// How the event shows the user to others: the choices that its calendar supports.
class PnUIAvailabilityGadget : public PnUILabeledGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUIPopUpButton>& availabilityPicker() const { return _availabilityPicker; }
    /// Set only with a new object: "Working Elsewhere" is offered only to an event that had it.
    bool showWorkingElsewhere() const { return _showWorkingElsewhere; }
    void buildAvailabilityListForCalendar();
    void availabilityChanged(UxMenuItem& sender);

    std::optional<std::string> labelString() const override;
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    double pixelsBetweenLabelAndControl() const override { return 4; }
    void setObject(const Ref<PnObject>& object) override;
    /// Whether the account keeps free and busy times and the event lets its availability change.
    bool isEditable() const override;
    bool shouldDisplayWhenNotEditable() const override { return true; }
    bool shouldDisplay() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;

private:
    void _addNewMenuItemToButtonForAvailability(long availability, const std::string& title);

    Ref<PnUIPopUpButton> _availabilityPicker;
    bool _showWorkingElsewhere = false;
};

}
