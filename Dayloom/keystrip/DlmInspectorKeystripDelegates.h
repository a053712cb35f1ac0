#pragma once

#include "basework/UxObject.h"
#include "pendra/PnForward.h"

namespace dayloom {

class UxKeystrip;

/// Gives a strip's calendar picker its choices, and hears of the one that is made.
class DlmCalendarPickerKeystripItemControllerDelegate {
public:
    virtual ~DlmCalendarPickerKeystripItemControllerDelegate() = default;

    /// The calendars that the event may move to, in display order.
    virtual std::vector<Ref<PnCalendar>> writableCalendars() = 0;
    virtual void moveToCalendar(const Ref<PnCalendar>& calendar) = 0;
};

/// What an event's strip asks of the inspector, or of a host that shows the strip without one.
class DlmEventViewKeystripDelegate : public DlmCalendarPickerKeystripItemControllerDelegate {
public:
    virtual bool inspectorIsOpen() = 0;
    /// The positive and the negative button; one without a title is left out.
    virtual std::optional<std::string> yupButtonTitle() = 0;
    virtual std::optional<std::string> nopeButtonTitle() = 0;
    virtual void yupButtonPressed() = 0;
    virtual void nopeButtonPressed() = 0;
    virtual void toggleInspector() = 0;
    virtual bool shouldShowInspectorFields() = 0;

    /// A delegate without a location or an invitee field leaves these three as they are.
    virtual Ref<UxKeystrip> locationCandidateKeystrip() { return nullptr; }
    virtual Ref<UxKeystrip> inviteesCandidateKeystrip() { return nullptr; }
    virtual void selectInspectorLocation() {}
    virtual void selectInspectorDateTime() = 0;
    virtual void selectInspectorInvitees() = 0;

    /// The strip has written new dates into the event: during a gesture, and at its end.
    virtual void datePickerIsChanging() = 0;
    virtual void datePickerChanged() = 0;
    virtual void respondWithStatus(PnParticipantStatus status) = 0;
    virtual void deleteEvent() = 0;
    virtual void reportJunk() = 0;
};

/// What a reminder's strip asks of the inspector, or of a host that shows the strip without one.
class DlmReminderViewKeystripDelegate {
public:
    virtual ~DlmReminderViewKeystripDelegate() = default;

    virtual bool canCreateNewReminder() = 0;
    virtual bool isReminderNew() = 0;
    virtual bool isReminderSelected() = 0;
    virtual bool isInspectorOpen() = 0;
    virtual void createNewReminder() = 0;
    virtual void toggleReminderCompletion() = 0;
    virtual void toggleReminderInspector() = 0;

    /// A delegate without fields for the reminder's alerts leaves these five as they are.
    virtual Ref<UxKeystrip> locationCandidateKeystrip() { return nullptr; }
    virtual void focusInspectorDateTime() {}
    virtual void focusInspectorLocation() {}
    virtual void removeInspectorDateTime() {}
    virtual void removeInspectorLocation() {}

    virtual bool savePartialChange() = 0;
    virtual bool saveCompleteChange() = 0;
};

}
