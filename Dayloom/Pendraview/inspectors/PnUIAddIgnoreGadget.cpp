/*
 * Lets the user refuse or keep a suggested event and logs the choice. Both click handlers repeat
 * the shouldDisplay test, so they act only on a writable event that is still in the suggestions
 * calendar.
 */
#include "Dayloom/Pendraview/inspectors/PnUIAddIgnoreGadget.h"

#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "basework/UxFormat.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnSuggestionsServiceLogger.h"

namespace dayloom {

std::string PnUIAddIgnoreGadget::ignoreTitle()
{
    return localizedString("Ignore", {}, "iTIP");
}

std::string PnUIAddIgnoreGadget::addToCalendarTitle()
{
    return localizedString("Add to Calendar", {}, "iTIP");
}

bool PnUIAddIgnoreGadget::shouldDisplay() const
{
    const auto calendar = event() ? event()->calendar() : nullptr;
    return calendar && calendar->isSuggestedEventCalendar() && !isReadOnly();
}

void PnUIAddIgnoreGadget::firstButtonClicked()
{
    const auto inspector = as<PnEventViewController>(viewController());
    if (!inspector || !shouldDisplay())
        return;
    // Logged before the deletion, while the event can still give its key.
    PnSuggestionsServiceLogger::logEventRejectedDetailsWithUniqueKey(event()->suggestionInfoUniqueKey());
    inspector->deleteEvent();
}

void PnUIAddIgnoreGadget::thirdButtonClicked()
{
    if (!shouldDisplay())
        return;
    const auto suggestion = event();
    // Read before the event changes calendar and is committed, so the log entry carries the key
    // that the suggestion had.
    const auto key = suggestion->suggestionInfoUniqueKey();
    suggestion->setCalendar(suggestion->eventStore()->acquireDefaultCalendarForNewEvents());
    // A confirmation is logged only when the commit reports success; otherwise the calendar has
    // been set but nothing is logged.
    if (viewController()->commitButtonPressed())
        PnSuggestionsServiceLogger::logEventConfirmedDetailsWithUniqueKey(key);
}

}
