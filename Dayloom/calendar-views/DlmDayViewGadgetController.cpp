#include "Dayloom/calendar-views/DlmDayViewGadgetController.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/calendar-views/DlmDayViewGadget.h"
#include "basework/dates/UxDateComponents.h"
#include "basework/dates/UxDateFormatter.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnCalendarPreferences.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnParticipant.h"
#include "zebcore/ZebChronometry.h"
#include "zebcore/ZebDateRange.h"

#include <algorithm>

namespace dayloom {

/// What a fetch is given.
struct DlmDayViewGadgetController::Request {
    Ref<PnEventStore> store;
    UxDate start;
    UxDate end;
    DlmEventList previews;
    std::set<std::string> disabled;
    std::uint64_t number = 0;
};

/// The lists of one fetch, made off the main thread and published on it.
struct DlmDayViewGadgetController::Fetched {
    std::uint64_t number = 0;
    DlmEventList timed;
    DlmEventList allDay;
    DlmEventList dedupedPreviews;
};

namespace {

constexpr auto category = DlmSharedUx_Log_Alertdock;

template<class... Arguments>
void trace(ZebLogFormat format, const Arguments&... arguments)
{
    ZebLog(category, ZebLogLevel::Tracing, format, arguments...);
}

std::string describe(UxDate date)
{
    UxDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss xxx");
    return formatter.stringFromDate(date);
}

void traceEvent(ZebLogFormat format, const PnEvent& event)
{
    if (ZebLogIsEnabled(category, ZebLogLevel::Tracing))
        trace(format, event.title().value_or(""), event.eventIdentifier());
}

UxDate startIncludingTravel(const Ref<PnEvent>& event)
{
    return event->startDateIncludingTravel().value_or(event->startDate().value_or(UxDate()));
}

void sortByStartIncludingTravel(DlmEventList& events)
{
    std::stable_sort(events.begin(), events.end(),
        [](const auto& a, const auto& b) { return startIncludingTravel(a) < startIncludingTravel(b); });
}

bool isDeclined(const PnEvent& event)
{
    const auto me = event.selfAttendee();
    return me && me->participantStatus() == PnParticipantStatus::Declined;
}

}

void DlmDayViewGadgetController::init()
{
    UxViewController::init();
    trace("Todaypane initializing PnEventStore with -initAsyncWithCompletionBlock:.");
    _eventStore = make<PnEventStore>();
    _eventStore->requestAccessToEntityType(PnEntityType::Event, [](bool granted, const std::optional<UxError>&) {
        if (!granted)
            ZebLog(category, ZebLogLevel::Error, "Todaypane access to Pendra denied");
    });
    trace("Todaypane after -initAsyncWithCompletionBlock:.");
    _eventStore->setOnlyNotifyForAccountedChanges(true);
}

void DlmDayViewGadgetController::init(Ref<PnEventStore> store)
{
    UxViewController::init();
    _eventStore = std::move(store);
}

Ref<DlmDayViewGadgetController> DlmDayViewGadgetController::controllerWithAppearanceDelegate(
    const Ref<DlmDayViewGadgetAppearanceDelegate>& appearanceDelegate, MouseDownBlock mouseDownBlock)
{
    auto controller = make<DlmDayViewGadgetController>();
    controller->setupWithAppearanceDelegate(appearanceDelegate);
    controller->setMouseDownBlock(std::move(mouseDownBlock));
    return controller;
}

void DlmDayViewGadgetController::setupWithAppearanceDelegate(
    const Ref<DlmDayViewGadgetAppearanceDelegate>& appearanceDelegate, MouseDownBlock mouseDownBlock)
{
    _appearanceDelegate = appearanceDelegate;
    setMouseDownBlock(std::move(mouseDownBlock));
    setDayOfInterest(UxDate::now());
    _observeChanges();
}

void DlmDayViewGadgetController::_observeChanges()
{
    const auto store = eventStore();
    const auto changed = [this](std::string_view text) {
        return [this, text] {
            trace(ZebLogFormat(text.data()));
            refreshAsync();
        };
    };
    for (const auto name :
        {PnCalendarSourceModifiedNotification, PnCalendarModifiedNotification, PnEventStoreChangedNotification})
        observe(this, name, store.get(), changed("Calendars changed"));
    observe(this, PnViewModelChangedNotification, nullptr, changed("Disabled Calendars changed"));
    observe(this, ZebLocaleChangedNotification, nullptr, changed("Locale changed"));
}

void DlmDayViewGadgetController::setDayOfInterest(UxDate date)
{
    _dayOfInterest = date;
    _startOfDay = UxCalendar::currentCalendar().startOfDayForDate(date);
    UxDateComponents clockTime;
    const auto calendar = UxCalendar::currentCalendar();
    clockTime.hour = calendar.component(UxCalendarUnit::Hour, date);
    clockTime.minute = calendar.component(UxCalendarUnit::Minute, date);
    // The same time tomorrow lies in the next day however long this one is, also across a change of the clocks.
    const auto tomorrow = UxCalendar::currentCalendar().nextDateAfterDate(date, clockTime);
    const auto nextDay = UxCalendar::currentCalendar().startOfDayForDate(
        tomorrow.value_or(UxCalendar::currentCalendar().dateByAddingUnit(UxCalendarUnit::Day, 1, date)));
    _endOfDay = nextDay - 1;
    refreshShouldForceDisplay(false);
    if (_dayViewGadget)
        _dayViewGadget->dataChanged();
}

void DlmDayViewGadgetController::setPreviewEvents(std::optional<DlmEventList> events)
{
    _previewEvents = std::move(events);
    refreshShouldForceDisplay(false);
    if (_dayViewGadget) {
        _dayViewGadget->setNeedsLayout();
        _dayViewGadget->dataChanged();
    }
}

void DlmDayViewGadgetController::refreshShouldForceDisplay(bool force)
{
    setDisabledCalendars(PnCalendarPreferences::calendarPreferences(eventStore())->disabledCalendarsForMainWindow());
    loadEvents();
    _tellView();
    if (const auto view = this->view()) {
        view->setNeedsDisplay();
        if (const auto window = view->window(); force && window)
            window->displayIfNeeded();
    }
    setLastRefresh(UxDate::now());
}

void DlmDayViewGadgetController::refreshAsync()
{
    UxQueue::main().async(weakly(this, [this] { refreshShouldForceDisplay(false); }));
}

void DlmDayViewGadgetController::loadEvents()
{
    if (!_startOfDay || !_endOfDay)
        return;
    Request request{eventStore(), *_startOfDay, *_endOfDay, _previewEvents.value_or(DlmEventList()),
        disabledCalendars(), ++_fetchesStarted};
    // The task holds the controller, so that the controller lives until its lists are published.
    UxQueue::global(UxQualityOfService::UserInitiated)
        .async([self = refTo(this), request = std::move(request)]() mutable {
            auto fetched = _fetchDay(request);
            // The controller and its connection are let go on the main thread, where they belong.
            UxQueue::main().async([self = std::move(self), store = std::move(request.store),
                                      fetched = std::move(fetched)] { self->_publish(fetched); });
        });
}

DlmDayViewGadgetController::Fetched DlmDayViewGadgetController::_fetchDay(const Request& request)
{
    const auto& [store, start, end, previews, disabled, number] = request;
    if (ZebLogIsEnabled(category, ZebLogLevel::Tracing))
        trace("Looking for events between %@ and %@", describe(start), describe(end));
    auto events = store->eventsMatchingPredicate(store->predicateForEvents(start, end + 1));
    sortByStartIncludingTravel(events);
    trace("Fetched %ld events", events.size());

    std::set<std::string> fetchedIdentifiers;
    for (const auto& event : events) {
        traceEvent("Feteched event %@ (%@)", *event);
        if (const auto identifier = event->eventIdentifier(); !identifier.empty())
            fetchedIdentifiers.insert(identifier);
    }

    Fetched fetched{number};
    fetched.dedupedPreviews.reserve(previews.size());
    const auto inDay = [&](std::optional<UxDate> date) { return date && ZebIsBetweenStartDate(*date, start, end); };
    for (const auto& preview : previews) {
        // The store's own copy is shown in its place.
        if (fetchedIdentifiers.contains(preview->eventIdentifier()))
            continue;
        if (inDay(preview->startDate()) || inDay(preview->endDate()) || preview->isAllDay()) {
            events.push_back(preview);
            fetched.dedupedPreviews.push_back(preview);
            traceEvent("De-duped event %@ (%@)", *preview);
        }
    }
    sortByStartIncludingTravel(events);

    for (const auto& event : events) {
        const auto calendar = event->calendar();
        if ((calendar && disabled.contains(calendar->calendarIdentifier())) || isDeclined(*event))
            continue;
        if (event->isAllDay()) {
            traceEvent("Inlucding all-day event %@ (%@)", *event);
            fetched.allDay.push_back(event);
        } else {
            traceEvent("Inlucding timed event %@ (%@)", *event);
            fetched.timed.push_back(event);
        }
    }
    return fetched;
}

void DlmDayViewGadgetController::_publish(const Fetched& fetched)
{
    // Fetches run side by side and may finish in any order; an older one must not bring back what a newer removed.
    if (fetched.number < _fetchPublished)
        return;
    _fetchPublished = fetched.number;
    _timedEvents = fetched.timed;
    _allDayEvents = fetched.allDay;
    _dedupedPreviewEvents = fetched.dedupedPreviews;
    _tellView();
}

void DlmDayViewGadgetController::_tellView()
{
    if (isViewLoaded() && _dayViewGadget)
        _dayViewGadget->dataChanged();
}

bool DlmDayViewGadgetController::isPreviewEvent(const Ref<PnEvent>& event)
{
    if (!_dedupedPreviewEvents || !event)
        return false;
    return std::any_of(_dedupedPreviewEvents->begin(), _dedupedPreviewEvents->end(),
        [&](const auto& preview) { return preview->isEqual(event); });
}

bool DlmDayViewGadgetController::eventStoreAccessGranted() const
{
    return PnEventStore::authorizationStatusForEntityType(PnEntityType::Event) == PnAuthorizationStatus::Authorized;
}

UxTaskGroup DlmDayViewGadgetController::eventStoreReadyGroup() const
{
    return eventStore()->backingStoreAvailableGroup();
}

void DlmDayViewGadgetController::loadView()
{
    const auto appearance = appearanceDelegate();
    if (!appearance) {
        ZebLog(category, ZebLogLevel::Error, "DayView Gadget requires an appearance delegate to operate");
        return;
    }
    const auto gadget = make<DlmDayViewGadget>(UxRect(), appearance);
    _dayViewGadget = gadget;
    gadget->setDataSource(refTo(this));
    gadget->setAppearanceDelegate(appearance);
    gadget->setController(refTo(this));
    setView(gadget);
}

Ref<PnEventStore> DlmDayViewGadgetController::eventStore() const
{
    const std::lock_guard lock(_mutex);
    return _eventStore;
}

void DlmDayViewGadgetController::setEventStore(Ref<PnEventStore> store)
{
    const std::lock_guard lock(_mutex);
    _eventStore = std::move(store);
}

std::optional<UxDate> DlmDayViewGadgetController::lastRefresh() const
{
    const std::lock_guard lock(_mutex);
    return _lastRefresh;
}

void DlmDayViewGadgetController::setLastRefresh(std::optional<UxDate> date)
{
    const std::lock_guard lock(_mutex);
    _lastRefresh = date;
}

std::set<std::string> DlmDayViewGadgetController::disabledCalendars() const
{
    const std::lock_guard lock(_mutex);
    return _disabledCalendars;
}

void DlmDayViewGadgetController::setDisabledCalendars(std::set<std::string> identifiers)
{
    const std::lock_guard lock(_mutex);
    _disabledCalendars = std::move(identifiers);
}

}
