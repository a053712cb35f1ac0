#pragma once

#include "Dayloom/keystrip/DlmDatePickerKeystrip.h"
#include "Dayloom/keystrip/DlmInspectorKeystripDelegates.h"
#include "pendra/PnChangeSummary.h"

namespace dayloom {

class DlmCalendarPickerKeystripItemController;
class DlmEventViewReportJunkControl;
class KqUserActionKeystrip;
class UxButton;
class UxButtonGroupKeystripItem;
class UxGroupKeystripItem;
class UxCustomKeystripItem;
class UxPopoverKeystripItem;
class UxSegmentedControl;

/// The touch controls of an event inspector: the inspector's own confirm and cancel buttons, the event's calendar,
/// the Location, Time and Invitees fields, and for an invitation the organiser's contact actions or a junk report
/// beside the response, or Delete Event once it is cancelled. It follows the event it is given and calls back into
/// its delegate for everything that changes the event or the inspector.
class DlmEventViewKeystrip : public UxObject, public UxKeystripProvider, public DlmDatePickerKeystripDelegate {
public:
    void init(Weak<DlmEventViewKeystripDelegate> delegate);

    Ref<UxKeystrip> keystrip() override { return _keystrip; }
    Ref<DlmEventViewKeystripDelegate> delegate() const { return _delegate.lock(); }

    const Ref<PnEvent>& event() const { return _event; }
    /// Refreshes for an event; none closes the popovers and leaves the rest as it was.
    void setEvent(Ref<PnEvent> event);

    /// The store's changes that the strip shows.
    static PnChangeSummary interestedChangeKeys();
    /// False for no summary.
    bool isInterestedInChanges(const PnChangeSummary* summary) const;
    /// Whether the delegate's titles for the confirm and cancel buttons are no longer those shown.
    bool areEscapeTitlesStale();
    /// Nothing without an event.
    void updateKeystrip();
    void dateTimeFormatChanged();

    /// Location opens no popover of its own: showing it closes the others.
    void showLocationPopover();
    void showDateTimePopover();
    void showInviteesPopover();
    void dismissAllPopovers();

    // The date-picker strip's reports, written into the event before the delegate hears of them.
    void datePickerTimeIsChanging() override;
    void datePickerTimeChanged() override;
    void datePickerAllDayChanged() override;
    bool allDayModificationsAllowed() override;

    void escButtonPressed(const UxButton& sender);
    void eventViewInvitationSelected();

    const Ref<UxButton>& escButton() const { return _escButton; }
    const Ref<UxButton>& escSecondaryButton() const { return _escSecondaryButton; }
    const Ref<UxCustomKeystripItem>& escButtonKeystripItem() const { return _escButtonKeystripItem; }
    const Ref<DlmCalendarPickerKeystripItemController>& calendarPickerController() const
    {
        return _calendarPickerController;
    }
    const Ref<UxButton>& inspectorToggleButton() const { return _inspectorToggleButton; }
    const Ref<UxButtonGroupKeystripItem>& inspectorFieldsKeystripItem() const { return _inspectorFieldsKeystripItem; }
    const Ref<UxPopoverKeystripItem>& eventTimePopoverKeystripItem() const { return _eventTimePopoverKeystripItem; }
    const Ref<UxPopoverKeystripItem>& inviteesPopoverKeystripItem() const { return _inviteesPopoverKeystripItem; }
    const Ref<UxKeystrip>& locationKeystrip() const { return _locationKeystrip; }
    const Ref<UxKeystrip>& inviteesKeystrip() const { return _inviteesKeystrip; }
    const Ref<DlmDatePickerKeystrip>& datePickerKeystrip() const { return _datePickerKeystrip; }
    /// The organiser's Message and Mail.
    const Ref<KqUserActionKeystrip>& userActionKeystrip() const { return _userActionKeystrip; }
    const Ref<DlmEventViewReportJunkControl>& reportJunkControl() const { return _reportJunkControl; }
    const Ref<UxSegmentedControl>& invitationResponseControl() const { return _invitationResponseControl; }
    const Ref<UxKeystrip>& invitationReponseKeystrip() const { return _invitationReponseKeystrip; }

private:
    void _createEscButton();
    void _createInspectorFieldsKeystripItem();
    Ref<UxPopoverKeystripItem> _addButtonOrPopover(std::string_view identifier, const Ref<UxKeystrip>& popoverKeystrip,
        const std::string& title, const Ref<UxImage>& image, std::function<void()> action);
    void _createUserActionKeystrip();
    void _createInvitationResponseControl();
    void _createInvitationKeystripItem();
    void _updateKeystripIdentifiers();
    bool _shouldShowEscSecondaryButton();
    void _updateEscButtons();
    void _updateEventViewInvitationResponseKeystrip();
    void _updateEventViewInvitationControl();
    void _updateDatePickerKeystrip();
    void _copyEventValuesFromDatePickerKeystrip();
    std::function<void()> _toDelegate(void (DlmEventViewKeystripDelegate::*operation)());

    Weak<DlmEventViewKeystripDelegate> _delegate;
    Ref<UxKeystrip> _keystrip;
    Ref<UxButton> _escButton;
    Ref<UxButton> _escSecondaryButton;
    Ref<UxButton> _escWidthMeasurementButton;
    Ref<UxLayoutConstraint> _escButtonWidthConstraint;
    Ref<UxCustomKeystripItem> _escButtonKeystripItem;
    Ref<DlmCalendarPickerKeystripItemController> _calendarPickerController;
    Ref<UxButton> _inspectorToggleButton;
    Ref<UxButtonGroupKeystripItem> _inspectorFieldsKeystripItem;
    Ref<UxPopoverKeystripItem> _locationPopoverKeystripItem;
    Ref<UxPopoverKeystripItem> _eventTimePopoverKeystripItem;
    Ref<UxPopoverKeystripItem> _inviteesPopoverKeystripItem;
    Ref<UxKeystrip> _locationKeystrip;
    Ref<DlmDatePickerKeystrip> _datePickerKeystrip;
    Ref<UxKeystrip> _inviteesKeystrip;
    Ref<KqUserActionKeystrip> _userActionKeystrip;
    Ref<DlmEventViewReportJunkControl> _reportJunkControl;
    Ref<UxSegmentedControl> _invitationResponseControl;
    Ref<UxGroupKeystripItem> _invitationItem;
    Ref<UxKeystrip> _invitationReponseKeystrip;
    Ref<PnEvent> _event;
    /// What the escape buttons were last given, to tell when the delegate's answers have moved on.
    std::optional<std::string> _shownYupTitle;
    std::optional<std::string> _shownNopeTitle;
};

}
