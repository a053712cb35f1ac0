#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"

namespace dayloom {

class PnUIPopUpButton;

/// The reminder's priority: high, medium, low or none.
class PnUIPriorityGadget : public PnUILabeledGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUIPopUpButton>& priorityPicker() const { return _priorityPicker; }
    /// The menu's tag for a stored priority: 1 to 4 are high, 5 medium, 6 to 9 low, the rest none.
    static long tagForPriority(int priority);
    void priorityChanged(UxMenuItem& sender);

    std::optional<std::string> labelString() const override;
    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    Ref<UxView> control() const override;
    double pixelsBetweenLabelAndControl() const override;
    bool shouldDisplay() const override { return true; }
    void updateWithChanges(const PnChangeSummary* changes) override;

private:
    void _addMenuItemForPriority(long priority, const std::string& title);

    Ref<PnUIPopUpButton> _priorityPicker;
};

}
