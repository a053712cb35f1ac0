#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"

namespace dayloom {

class PnRecurrenceRule;

/// What the repeat rows share: when they show, writing a rule to the item, and opening the custom recurrence
/// window. They refresh on every change.
class PnUIRepeatGadget : public PnUILabeledGadget {
public:
    /// Hidden for an occurrence that was moved or changed on its own, and where the event suppresses repeating.
    bool shouldDisplay() const override;
    bool shouldDisplayWhenNotEditable() const override;
    /// Not for a detached occurrence, whose series has the rule.
    bool isEditable() const override;
    double pixelsBetweenLabelAndControl() const override { return 4; }

    /// Makes the rule the item's only one, or removes every rule for none, and saves. An event that the rule does
    /// not start on moves to the first day it picks, keeping its duration; the host hears of the new start first.
    void updateItemWithRecurrenceRule(const Ref<PnRecurrenceRule>& rule);
    /// Runs the custom recurrence window below the row's control and writes what it answers.
    void showCustomRecurrencePicker();
};

}
