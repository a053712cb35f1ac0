#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"

namespace dayloom {

class DlmLabel;

/// The place below the title for a second line about the item. This library fills none, so the row never displays.
class PnUISubtitleGadget : public PnUISingleViewGadget {
public:
    void init(const Ref<PnViewController>& viewController);

    const Ref<DlmLabel>& subtitleLabel() const { return _subtitleLabel; }
    const Ref<UxLayoutConstraint>& zeroHeightConstraint() const { return _zeroHeightConstraint; }

    Ref<UxView> control() const override;
    bool shouldDisplay() const override { return false; }

private:
    Ref<DlmLabel> _subtitleLabel;
    Ref<UxLayoutConstraint> _zeroHeightConstraint;
};

}
