#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"

namespace dayloom {

class PnUICalendarPopUpButton;
class PnUITitleCalendarCompositeGadget;

/// The calendar chooser of an event or a reminder.
class PnUICalendarGadget : public PnUISingleViewGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUICalendarPopUpButton>& calendarPicker() const { return _calendarPicker; }
    Ref<PnUITitleCalendarCompositeGadget> compositeParent() const { return _compositeParent.lock(); }
    /// The chooser asks the composite to lay the row out again whenever its menu changes.
    void setCompositeParent(const Ref<PnUITitleCalendarCompositeGadget>& parent);

    void calendarSelected();

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    double horizontalPadding() const override { return 0; }
    bool needsExpansion() const override { return false; }
    bool isEditable() const override { return true; }
    bool shouldDisplay() const override;
    /// The width of the selected calendar's name.
    double preferredWidth() const override;
    void updateWithChanges(const PnChangeSummary* changes) override;

private:
    Ref<PnUICalendarPopUpButton> _calendarPicker;
    Weak<PnUITitleCalendarCompositeGadget> _compositeParent;
};

}
