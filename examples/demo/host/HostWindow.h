#pragma once

#include "Dayloom/Pendraview/PnViewDelegates.h"
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {
class DlmCalendarInfoViewController;
class PnViewController;
}

namespace dayloom::demo {

class Sidebar;
class WeekGrid;
struct StoreQuestions;

/// The sample host's one window: the mini-month, calendars and reminders beside a week of events, and the inspector
/// of what is selected. It adds nothing of its own to the library's views; it only puts them together.
class HostWindow : public UxObject,
                   public UxWindowDelegate,
                   public PnViewWindowControllerPrivate,
                   public PnViewApplicationDelegate,
                   public DlmMiniMonthViewDelegate {
public:
    HostWindow();
    ~HostWindow() override;
    void init(Ref<PnEventStore> store);

    const Ref<UxWindow>& window() const;
    const Ref<WeekGrid>& grid() const;
    const Ref<Sidebar>& sidebar() const;
    /// The inspector on the right; null until something is selected.
    Ref<PnViewController> inspector() const;

    /// Shows the object in the inspector, which commits the one before.
    void show(const Ref<PnObject>& object);
    /// Makes an event that starts then, and shows it with its title ready to type.
    void createEventAt(UxDate start);
    void deleteSelection();

    // The inspector's host
    void didCommitItem() override;
    void controllerCouldNotSaveWithError(const UxError& error) override;
    bool displayApplyButton() override { return true; }
    Ref<PnDecisionDelegate> decisionDelegate() override;
    bool timeZoneSupportEnabled() override { return true; }
    bool canCreateNewPnCalendarItem() override { return true; }
    void createNewPnCalendarItem() override;

    // The mini-month's host
    UxCalendar calendar() override;
    int firstDayOfWeek() override;
    UxDate firstDayOfMonthContainingDate(UxDate date) override;
    std::optional<UxDate> activeDate() override { return _day; }
    void selectDate(UxDate date) override;
    void showDate(UxDate date) override { selectDate(date); }
    void saveChangesToEvent(const Ref<PnEvent>& event) override;

private:
    void _buildToolbar();
    void _storeDidChange();
    void _showWeekTitle();

    struct Private;
    std::unique_ptr<Private> _private;
    UxDate _day;
};

}
