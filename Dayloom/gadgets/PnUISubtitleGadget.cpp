/*
 * Creates a label as the row's single view and holds it at zero height through a constraint that
 * stays reachable for later changes.
 */
#include "Dayloom/gadgets/PnUISubtitleGadget.h"

#include "Dayloom/DlmLabel.h"

namespace dayloom {

void PnUISubtitleGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleViewGadget::init(viewController);
    _subtitleLabel = make<DlmLabel>();
    _zeroHeightConstraint = _subtitleLabel->heightAnchor().constraintEqualToConstant(0);
    _zeroHeightConstraint->setActive(true);
}

Ref<UxView> PnUISubtitleGadget::control() const
{
    return _subtitleLabel;
}

}
