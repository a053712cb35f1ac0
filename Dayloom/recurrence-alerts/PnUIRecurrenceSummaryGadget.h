#pragma once

#include "Dayloom/Pendraview/PnUILabledTextFieldGadget.h"
#include "Dayloom/Pendraview/PnUISummaryGadget.h"

namespace dayloom {

/// "Repeats" and the event's rule in words, while its date section is collapsed.
class PnUIRecurrenceSummaryGadget : public PnUISummaryGadget {
public:
    bool shouldDisplay() const override;
    std::optional<std::string> summaryString() const override;
};

/// The reminder's rule in words, in the colour of a placeholder, for a rule that the repeat pop-up calls "Custom…".
class PnUIReminderRecurrenceSummaryGadget : public PnUILabledTextFieldGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    bool shouldDisplay() const override;
    std::optional<std::string> placeholderString() const override;
    double pixelsBetweenLabelAndControl() const override { return 11; }
    void updateWithChanges(const PnChangeSummary* changes) override;
};

}
