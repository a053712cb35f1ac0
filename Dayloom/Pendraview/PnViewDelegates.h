#pragma once

#include "basework/UxError.h"
#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"
#include "pendra/PnForward.h"

namespace dayloom {

class PnViewController;

/// What an inspector tells and asks the host that shows it. Every operation is optional.
class PnViewWindowController {
public:
    virtual ~PnViewWindowController() = default;

    /// The inspector refuses saves and commits during this call. The host may clear or release it.
    virtual void didCommitItem() {}
    /// After each request to save, whether or not it succeeded.
    virtual void didSaveItem() {}
    /// The store has reported the object as gone.
    virtual void eventDidBecomeNil() {}

    /// Whether the footer offers to show the event. None: not even for a proposal.
    virtual std::optional<bool> displayShowButton() { return std::nullopt; }
    virtual void showEvent(const Ref<PnEvent>&) {}
    virtual bool displayApplyButton() { return false; }

    /// The event's start, end or time zone has changed.
    virtual void eventSpanHasChanged(const Ref<PnEvent>&) {}
    /// The user has moved the item's start.
    virtual void startDateChangedTo(UxDate) {}

    /// Answer true to hold the pop-up calendar back until you call `ready`, once.
    virtual bool viewControllerWillShowDatePicker(PnViewController&, std::function<void()> /*ready*/) { return false; }
    virtual void viewControllerDidShowDatePicker(PnViewController&) {}
};

class PnViewWindowControllerPrivate : public PnViewWindowController {
public:
    /// Whether a commit from a button closes the editing context.
    virtual bool shouldCloseOnCommit() { return false; }
    virtual bool shouldCloseOnRevert() { return false; }
    /// A finished edit was refused, and has been taken back.
    virtual void controllerCouldNotSaveWithError(const UxError&) {}
    virtual bool hideRevertButtonForNonSchedulingChanges() { return false; }
    /// Whether a time typed in the title is offered as the event's time.
    virtual bool wantsTimeDetectionForSuggestions() { return false; }
    /// Whether the rows keep showing the previous object when the inspector is emptied.
    virtual bool shouldSkipUpdatesIfEventIsNil() { return false; }
    /// Whether `trackObjectSelection` waits for the first save.
    virtual bool shouldDelayTrackingItemSelectionUntilEditing() { return false; }
};

/// What an inspector tells and asks the host application. Every operation is optional.
class PnViewApplicationDelegate {
public:
    virtual ~PnViewApplicationDelegate() = default;

    /// These three are asked whenever an editing context opens, which holds the answers weakly.
    virtual Ref<PnDecisionDelegate> decisionDelegate() { return nullptr; }
    virtual Ref<PnCommitDelegate> commitDelegate() { return nullptr; }
    virtual Ref<PnUndoDelegate> undoDelegate() { return nullptr; }

    /// When an object is set, null included, and before each save.
    virtual void trackObjectSelection(const Ref<PnObject>&) {}
    /// Whether dates show in the event's own zone, with rows to choose it.
    virtual bool timeZoneSupportEnabled() { return false; }
    virtual bool shouldKeepSuggestedEventsOnTheirOriginalCalendar() { return true; }
    /// The user has moved the item to this calendar.
    virtual void selectCalendar(const Ref<PnCalendar>&) {}

    /// Each of these actions is offered only if the question before it is answered with true.
    virtual bool canOpenAvailabilityPanel() { return false; }
    virtual void openAvailabilityPanelForEvent(const Ref<PnEvent>&) {}
    virtual bool canCreateNewPnCalendarItem() { return false; }
    virtual void createNewPnCalendarItem() {}

    /// In minutes after midnight.
    virtual std::optional<int> workDayStartMinutes() { return std::nullopt; }
    virtual std::optional<int> workDayEndMinutes() { return std::nullopt; }
    virtual std::optional<int> firstDayOfWeek() { return std::nullopt; }
};

}
