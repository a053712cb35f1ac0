#pragma once

#include "Dayloom/Pendraview/PnUILabeledGadget.h"
#include "Dayloom/Pendraview/PnUITextFieldGadgetDelegate.h"

namespace dayloom {

/// A labeled row whose text grows to about ten lines and then scrolls. In `controlTextDidChange`, a subclass writes
/// the text into the item and saves a partial change.
class PnUILabledTextFieldGadget : public PnUILabeledGadget, public PnUITextFieldGadgetDelegate {
public:
    void init(const Ref<PnViewController>& viewController);

    /// Asked once, by `init`.
    virtual std::optional<std::string> placeholderString() const { return std::nullopt; }

    Ref<UxView> control() const override { return _container; }
    Ref<UxView> viewForBaselineAlignment() const override { return _baselineField; }
    double pixelsBetweenLabelAndControl() const override { return 6; }
    double maxHeight() const override { return heightOfLines(viewController(), 10); }

private:
    Ref<UxView> _container;
    /// Hidden where the first line lies, so that the label stays beside that line however many follow.
    Ref<PnUIResizingTextField> _baselineField;
};

}
