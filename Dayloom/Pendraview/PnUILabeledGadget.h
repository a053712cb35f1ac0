#pragma once

#include "Dayloom/Pendraview/PnUIGadget.h"

namespace dayloom {

class UxTextField;

/// A row with a label in the inspector's label column and a control on the same baseline.
class PnUILabeledGadget : public PnUIGadget {
public:
    /// Asks `labelString` before a subclass has made its controls.
    void init(const Ref<PnViewController>& viewController);

    virtual std::optional<std::string> labelString() const { return std::nullopt; }
    virtual Ref<UxView> control() const = 0;
    virtual bool shouldDisplayWhenNotEditable() const { return false; }
    /// The view whose last baseline the label follows.
    virtual Ref<UxView> viewForBaselineAlignment() const { return control(); }
    virtual double pixelsBetweenLabelAndControl() const { return 0; }
    virtual double baselineOffset() const { return 0; }
    /// The least distance from the row's top to the control's.
    virtual double centerlineOffset() const { return 0; }
    virtual double preferredControlWidth() const { return 0; }

    const Ref<UxTextField>& label() const { return _label; }
    /// The control, fetched once and given the priorities of a row.
    const Ref<UxView>& controlView();
    void addSubviewsIfNeeded();
    /// The width of the label column.
    double rightLabelAlignmentOffset() const;

    Ref<UxView> getAlignmentLabelAndAddToSubviewsIfNeeded() override;
    void updateConstraints() override;
    double preferredWidth() const override;
    bool shouldDisplay() const override;

protected:
    bool hasAddedControlViewConstraints() const { return _hasAddedControlViewConstraints; }

private:
    double _longestLabelWidth() const;

    Ref<UxTextField> _label;
    Ref<UxView> _controlView;
    bool _hasAddedControlViewConstraints = false;
};

}
