#pragma once

#include "Dayloom/PnUIResizingTextField.h"
#include "Dayloom/recurrence-alerts/PnUIRepeatGadget.h"

namespace dayloom {

class PnUICustomRepeatDescriptionGadget;

/// The spelled-out rule. A click anywhere on it opens the custom recurrence window; its text is not selected. The
/// window opens when the press is released, so that its run does not hold a press that has not ended.
class PnUICustomRepeatDescriptionField : public PnUIResizingTextField {
public:
    Ref<PnUICustomRepeatDescriptionGadget> controller() const { return _controller.lock(); }
    void setController(const Ref<PnUICustomRepeatDescriptionGadget>& controller) { _controller = controller; }

    void mouseDown(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;

private:
    Weak<PnUICustomRepeatDescriptionGadget> _controller;
};

/// A row without a label below the repeat pop-up that spells out a rule the pop-up can only call "Custom…".
class PnUICustomRepeatDescriptionGadget : public PnUIRepeatGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<PnUICustomRepeatDescriptionField>& repeatDescriptionField() const { return _repeatDescriptionField; }
    void setRepeatDescriptionField(Ref<PnUICustomRepeatDescriptionField> field)
    {
        _repeatDescriptionField = std::move(field);
    }

    std::optional<std::string> labelString() const override { return std::nullopt; }
    /// Only for a complex rule, which it also shows on an item that cannot be edited.
    bool shouldDisplay() const override;
    bool shouldDisplayWhenNotEditable() const override;
    Ref<UxView> control() const override;
    double pixelsBetweenLabelAndControl() const override { return 10; }
    void updateWithChanges(const PnChangeSummary* changes) override;

private:
    Ref<PnUICustomRepeatDescriptionField> _repeatDescriptionField;
};

}
