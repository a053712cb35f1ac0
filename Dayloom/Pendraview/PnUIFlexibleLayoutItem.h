#pragma once

#include "Dayloom/Pendraview/PnUIGadget.h"

namespace dayloom {

/// An empty row that takes whatever height the body has to spare.
class PnUIFlexibleLayoutItem : public PnUIGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    std::optional<PnChangeSummary> interestedChangeKeys() const override { return PnChangeSummary(); }
    Ref<UxView> view() const override { return _view; }
    bool shouldDisplay() const override;
    bool isEditable() const override { return false; }
    bool isExpanded() const override { return _isExpanded; }
    void setExpanded(bool expanded) override { _isExpanded = expanded; }

    /// Without one, the item displays while there is an event or a reminder.
    std::function<bool(const Ref<PnCalendarItem>& item)> shouldDisplayBlock;

private:
    Ref<UxView> _view;
    bool _isExpanded = false;
};

}
