/*
 * Declares a checkbox row for a calendar, whose click handler changes the calendar and whose
 * update method brings the box back in line with the inspector.
 */
#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"

namespace dayloom {

class UxButton;

/// Publishes a calendar for anyone to subscribe to, or withdraws it.
class PnUIPublicCalendarGadget : public PnUISingleViewGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<UxButton>& publicCalendarCheckbox() const { return _publicCalendarCheckbox; }
    void publicURLBoxClicked();

    Ref<UxView> control() const override;
    bool shouldDisplay() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;

private:
    Ref<UxButton> _publicCalendarCheckbox;
    // Holds the checkbox and its description, and is what control() hands out.
    Ref<UxView> _publicLinkDescriptionContainer;
};

}
