#pragma once

#include "Dayloom/Pendraview/PnUIGadget.h"

namespace dayloom {

/// A gadget that one view fills.
class PnUISingleViewGadget : public PnUIGadget {
public:
    /// May be null until the subclass has made it.
    virtual Ref<UxView> control() const { return nullptr; }
    /// The room on either side of the control.
    virtual double horizontalPadding() const;
    virtual double bottomPadding() const { return 0; }

    void addSubviewsIfNeeded();
    void updateConstraints() override;

protected:
    bool hasAddedControlViewConstraints() const { return _hasAddedControlViewConstraints; }

private:
    bool _hasAddedControlViewConstraints = false;
};

}
