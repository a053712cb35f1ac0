#pragma once

#include "Dayloom/calendar-views/DlmDayViewGadgetAppearanceDelegate.h"
#include "Dayloom/calendar-views/DlmDayViewGadgetDataSource.h"
#include "basework/UxTaskGroup.h"
#include "paneforge/views/UxViewController.h"

#include <atomic>
#include <mutex>
#include <set>

namespace dayloom {

class DlmDayViewGadget;
class PnEventStore;

/// Drives the day widget: keeps a store connection of its own, fetches the day's events in the background, merges
/// the host's preview events, leaves out hidden calendars and declined invitations, and refreshes whenever the
/// store, the calendars, their arrangement or the locale change. Its view is the widget.
class DlmDayViewGadgetController : public UxViewController, public DlmDayViewGadgetDataSource {
public:
    using MouseDownBlock = std::function<void()>;

    /// Opens a connection to the default store and asks for access to its events.
    void init();
    /// Uses the given connection as it is.
    void init(Ref<PnEventStore> store);
    /// A controller that is set up to show today.
    static Ref<DlmDayViewGadgetController> controllerWithAppearanceDelegate(
        const Ref<DlmDayViewGadgetAppearanceDelegate>& appearanceDelegate, MouseDownBlock mouseDownBlock);

    /// Shows the day of now and starts to follow the store. The widget is made at once, given a delegate.
    void setupWithAppearanceDelegate(
        const Ref<DlmDayViewGadgetAppearanceDelegate>& appearanceDelegate, MouseDownBlock mouseDownBlock = {});

    std::optional<UxDate> dayOfInterest() const { return _dayOfInterest; }
    /// Shows the day that holds the date, until another is set; the day stays when midnight passes.
    void setDayOfInterest(UxDate date);
    /// Shows the events with the fetched ones, except where the store has its own copy.
    void setPreviewEvents(std::optional<DlmEventList> events);

    /// Fetches the day again, and draws at once when forced.
    void refreshShouldForceDisplay(bool force);
    /// Starts the fetch; its result replaces the lists on the main queue, unless a later fetch has been published.
    void loadEvents();
    void calendarsChangedNotification() { refreshAsync(); }

    /// Whether the user has let the application read events.
    bool eventStoreAccessGranted() const;
    UxTaskGroup eventStoreReadyGroup() const;

    Ref<PnEventStore> eventStore() const;
    void setEventStore(Ref<PnEventStore> store);
    Ref<DlmDayViewGadget> dayViewGadget() const { return _dayViewGadget; }
    void setDayViewGadget(Ref<DlmDayViewGadget> gadget) { _dayViewGadget = std::move(gadget); }
    Ref<DlmDayViewGadgetAppearanceDelegate> appearanceDelegate() const { return _appearanceDelegate.lock(); }
    /// Run after a box has opened its event. Hold its owner weakly, see `weakly`.
    const MouseDownBlock& mouseDownBlock() const { return _mouseDownBlock; }
    void setMouseDownBlock(MouseDownBlock block) { _mouseDownBlock = std::move(block); }
    std::optional<UxDate> lastRefresh() const;
    void setLastRefresh(std::optional<UxDate> date);
    std::set<std::string> disabledCalendars() const;
    void setDisabledCalendars(std::set<std::string> identifiers);
    const std::optional<DlmEventList>& dedupedPreviewEvents() const { return _dedupedPreviewEvents; }
    void setDedupedPreviewEvents(std::optional<DlmEventList> events) { _dedupedPreviewEvents = std::move(events); }

    std::optional<DlmEventList> timedEvents() override { return _timedEvents; }
    std::optional<DlmEventList> allDayEvents() override { return _allDayEvents; }
    std::optional<UxDate> startOfDay() override { return _startOfDay; }
    std::optional<UxDate> endOfDay() override { return _endOfDay; }
    void refreshAsync() override;
    void sizeChanged() override {}
    std::optional<DlmEventList> previewEvents() override { return _previewEvents; }
    bool isPreviewEvent(const Ref<PnEvent>& event) override;

protected:
    void loadView() override;

private:
    struct Request;
    struct Fetched;

    /// Runs on a background queue, with values taken on the main thread.
    static Fetched _fetchDay(const Request& request);
    void _observeChanges();
    void _publish(const Fetched& fetched);
    void _tellView();

    mutable std::mutex _mutex;
    Ref<PnEventStore> _eventStore;
    std::optional<UxDate> _lastRefresh;
    std::set<std::string> _disabledCalendars;

    std::optional<DlmEventList> _previewEvents;
    std::optional<UxDate> _dayOfInterest;
    MouseDownBlock _mouseDownBlock;
    std::optional<UxDate> _startOfDay;
    std::optional<UxDate> _endOfDay;
    std::optional<DlmEventList> _timedEvents;
    std::optional<DlmEventList> _allDayEvents;
    Ref<DlmDayViewGadget> _dayViewGadget;
    std::optional<DlmEventList> _dedupedPreviewEvents;
    Weak<DlmDayViewGadgetAppearanceDelegate> _appearanceDelegate;
    /// Counts the fetches begun, and names the one whose lists are shown.
    std::uint64_t _fetchesStarted = 0;
    std::uint64_t _fetchPublished = 0;
};

}
