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

    using Condition = std::function<bool(const Ref<PnCalendarItem>& item)>;
    const Condition& shouldDisplayBlock() const { return _shouldDisplayBlock; }
    /// Without one, the item displays while there is an event or a reminder. Its container asks again at once.
    void setShouldDisplayBlock(Condition condition);

private:
    Condition _shouldDisplayBlock;
    Ref<UxView> _view;
    bool _isExpanded = false;
};

}
