/*
 * Places one control in the gadget's view and pins it to the edges. Both steps can be repeated:
 * the subview is added only while it has no superview, and the constraints are installed once.
 */
#include "Dayloom/Pendraview/PnUISingleViewGadget.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/UxViewAdditions.h"

namespace dayloom {

double PnUISingleViewGadget::horizontalPadding() const
{
    // The single point of padding applies only when text does not run from left to right.
    return ZebTextDirectionIsLeftToRight() ? 0 : 1;
}

void PnUISingleViewGadget::addSubviewsIfNeeded()
{
    if (const auto view = control(); view && !view->superview()) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        gadgetView()->addSubview(view);
    }
}

void PnUISingleViewGadget::updateConstraints()
{
    addSubviewsIfNeeded();
    const auto view = control();
    // The null test comes first, so a control that does not exist yet leaves the flag unset and a
    // later pass can still install the constraints. The paddings are read only on that one pass,
    // and later changes to them have no effect.
    if (!view || std::exchange(_hasAddedControlViewConstraints, true))
        return;
    const UxLayoutMetrics metrics{{"horizontalPadding", horizontalPadding()}, {"bottomPadding", bottomPadding()}};
    for (const auto format :
        {"V:|[controlView]-(bottomPadding)-|", "H:|-(horizontalPadding)-[controlView]-(horizontalPadding)-|"})
        DlmAutoLayout::installConstraintsWithVisualFormat(format, {{"controlView", view}}, metrics);
}

}
