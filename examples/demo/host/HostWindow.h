#pragma once

#include "Dayloom/Pendraview/PnViewDelegates.h"
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {
class DlmCalendarInfoViewController;
class PnViewController;
}

namespace dayloom::demo {

class HostPanels;
class Sidebar;
class WeekGrid;
struct StoreQuestions;

/// The sample host's one window: the mini-month, calendars and reminders beside a week of events, and the inspector
/// of what is selected. It adds nothing of its own to the library's views; it only puts them together.
class HostWindow : public UxObject,
                   public UxWindowDelegate,
                   public PnViewWindowControllerPrivate,
                   public PnViewApplicationDelegate {
public:
    HostWindow();
    ~HostWindow() override;
    void init(Ref<PnEventStore> store);

    const Ref<UxWindow>& window() const;
    const Ref<WeekGrid>& grid() const;
    const Ref<Sidebar>& sidebar() const;
    /// What's New, the sample account's prompts and the store's upgrade, which the toolbar's menu reaches.
    const Ref<HostPanels>& panels() const;
    /// The inspector on the right; null until something is selected.
    Ref<PnViewController> inspector() const;

    /// Shows the object in the inspector, which commits the one before.
    void show(const Ref<PnObject>& object);
    /// Makes an event that starts then, and shows it with its title ready to type.
    void createEventAt(UxDate start);
    void deleteSelection();

    /// The program ends with its window.
    void windowWillClose(UxWindow&) override;

    // The inspector's host
    void didSaveItem() override;
    void controllerCouldNotSaveWithError(const UxError& error) override;
    /// The week follows an event that is moved to another one.
    void startDateChangedTo(UxDate date) override { selectDate(date); }
    bool displayApplyButton() override { return true; }
    Ref<PnDecisionDelegate> decisionDelegate() override;
    bool timeZoneSupportEnabled() override { return true; }
    bool canCreateNewPnCalendarItem() override { return true; }
    void createNewPnCalendarItem() override;

    /// Shows the week of the day, and marks the day in the mini-month.
    void selectDate(UxDate date);
    UxDate selectedDate() const { return _day; }
    /// Commits an event that was dropped on another day, asking first how much of a series to move.
    void saveChangesToEvent(const Ref<PnEvent>& event);

private:
    struct MonthHost;
    struct DateScrubberHost;

    void _buildToolbar();
    /// One loop for Tab: the toolbar, the mini-month, the sidebar, the week and the inspector.
    void _linkKeyViews();
    /// Return in the week takes the keyboard into the inspector.
    void _openInspector();
    Ref<PnEvent> _nextEvent() const;
    void _storeDidChange();
    void _showWeekTitle();

    struct Private;
    std::unique_ptr<Private> _private;
    UxDate _day;
};

}
