/*
 * Turns a click or an accessibility press on an event box into a link that the workspace opens.
 * Both ways meet in openOccurrence, so they behave alike.
 */
#include "Dayloom/calendar-views/DlmDayViewGadgetOccurrence.h"

#include "basework/UxFormat.h"
#include "basework/UxURL.h"
#include "paneforge/windows/UxWorkspace.h"
#include "pendra/PnEvent.h"

namespace dayloom {

void DlmDayViewGadgetOccurrence::openOccurrence()
{
    if (const auto event = this->event()) {
        // Identifiers come from servers and files; escaped, none can add a query or a fragment to the link.
        const auto identifier = addingPercentEncoding(event->eventOccurrenceID(), "@");
        const auto text = stringWithFormat("tempix://pnevent/%@?method=show&options=%@", identifier, "more");
        if (const auto url = UxURL::withString(text))
            UxWorkspace::sharedWorkspace()->openURL(*url);
    }
    // Runs even if the box has no event or no link could be made, so the block must not rely on
    // the event having been opened.
    if (_mouseDownBlock)
        _mouseDownBlock();
}

Ref<UxView> DlmDayViewGadgetOccurrence::hitTest(UxPoint point)
{
    // The base class decides whether the point hits. The box then answers for whatever was found
    // inside it, and a miss stays null.
    return DlmBoxOccurrenceContentView::hitTest(point) ? refTo<UxView>(this) : nullptr;
}

void DlmDayViewGadgetOccurrence::mouseDown(const UxEvent&)
{
    openOccurrence();
}

std::vector<UxAccessibilityAction> DlmDayViewGadgetOccurrence::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Press};
}

bool DlmDayViewGadgetOccurrence::accessibilityPerformAction(UxAccessibilityAction action)
{
    if (action != UxAccessibilityAction::Press)
        return DlmBoxOccurrenceContentView::accessibilityPerformAction(action);
    openOccurrence();
    return true;
}

}
