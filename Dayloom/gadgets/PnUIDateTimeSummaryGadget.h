#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"
#include "Dayloom/Pendraview/PnUISummaryGadget.h"

namespace dayloom {

class UxTextField;

/// The event's dates on one line, standing for the collapsed date section. With wide spacing the days and the times
/// stand apart, the times at the trailing edge.
class PnUIDateTimeSummaryGadget : public PnUISingleViewGadget, public PnUISummary {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<UxView>& container() const { return _container; }
    const Ref<PnUISummaryTextButton>& leftTextField() const { return _leftTextField; }
    /// Only with wide spacing.
    const Ref<UxTextField>& rightTextField() const { return _rightTextField; }

    std::optional<PnChangeSummary> interestedChangeKeys() const override;
    bool shouldDisplay() const override;
    bool isEditable() const override { return false; }
    void updateWithChanges(const PnChangeSummary* changes) override;
    std::optional<std::string> summaryString() const override;
    void setActiveKeyboardHover(bool hover) override;
    Ref<UxView> control() const override { return _container; }

private:
    std::string _summary(int options) const;

    Ref<UxView> _container;
    Ref<PnUISummaryTextButton> _leftTextField;
    Ref<UxTextField> _rightTextField;
};

}
