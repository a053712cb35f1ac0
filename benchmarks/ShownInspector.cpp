/*
 * Builds what benchmarks of the inspector share: settings, a stored calendar or event, and a
 * window that shows an event. An event goes through the store before it is shown, and
 * ShownInspector then puts the inspector in a window and paints it, so that later timings start
 * from a view already drawn.
 */
#include "ShownInspector.h"

#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnSource.h"

namespace dayloom {

Ref<PnViewControllerSettings> inspectorSettings()
{
    const auto settings = make<PnViewControllerSettings>();
    settings->topMargin = settings->bottomMargin = 14;
    settings->leftMargin = settings->rightMargin = settings->leftDividerMargin = settings->rightDividerMargin = 14;
    settings->canResizeWindow = true;
    return settings;
}

Ref<PnCalendar> accountCalendar(
    const Ref<PnEventStore>& store, const std::string& ownerName, const std::string& ownerAddress)
{
    const auto source = PnSource::sourceWithEventStore(store, PnSourceType::VozDAV);
    source->setTitle("Work");
    source->setOwnerName(ownerName);
    source->setOwnerAddresses({"mailto:" + ownerAddress});
    // The source is imported before the calendar that belongs to it.
    store->importObjects({source});
    const auto calendar = PnCalendar::calendarForEntityType(PnEntityType::Event, source);
    calendar->setTitle("Work");
    store->importObjects({calendar});
    return calendar;
}

Ref<PnEvent> storedEvent(
    const Ref<PnEventStore>& store, const std::string& title, const std::function<void(PnEvent&)>& fill)
{
    const auto event = PnEvent::eventWithEventStore(store);
    event->setCalendar(store->acquireDefaultCalendarForNewEvents());
    event->setTitle(title);
    // Read once, so that the event lasts exactly 5400 seconds, an hour and a half.
    const auto start = UxDate::now() + 86400;
    event->setStartDate(start);
    event->setEndDate(start + 5400);
    // Runs after the defaults, so fill may replace the title or the dates, and before the save, so
    // its changes are stored.
    if (fill)
        fill(*event);
    store->saveObject(event);
    return store->eventWithIdentifier(event->eventIdentifier());
}

ShownInspector::ShownInspector(const Ref<PnEvent>& event, UxSize size, Ref<PnViewControllerSettings> settings)
    : inspector(make<PnEventViewController>(std::move(settings)))
    , window(make<UxWindow>(UxRect{0, 0, size.width, size.height}))
{
    inspector->setObject(event);
    window->setContentViewController(inspector);
    window->makeKeyAndOrderFront();
    window->displayIfNeeded();
}

void ShownInspector::expandDateSection()
{
    // The clock stays stopped after this call. A caller that needs time to pass has to advance it.
    UxClock::stopAt(UxClock::now());
    inspector->dateTimeContainer()->setExpanded(true);
    UxClock::advance(1);
    UxRunLoop::runPending();
    window->displayIfNeeded();
}

}
