#pragma once

#include "Dayloom/keystrip/DlmGadgetViewKeystrip.h"
#include "Dayloom/keystrip/DlmInspectorKeystripDelegates.h"
#include "Dayloom/keystrip/DlmReminderDatePickerKeystrip.h"
#include "paneforge/controls/UxButtonGroupKeystripItem.h"

namespace dayloom {

class UxPopoverKeystripItem;

/// The strip of a reminder's inspector. While the inspector is open: Done in the Escape key's place, and Time and
/// Location, which open the reminder's date picker and its place's suggestions, each with a Remove button. While it
/// is closed: New Reminder and, for a selected reminder, Complete and the inspector toggle.
class DlmReminderViewKeystrip : public UxObject,
                                public DlmReminderDatePickerKeystripDelegate,
                                public UxKeystripProvider {
public:
    /// Whether Time and Location open popovers is settled here, by whether the inspector is open now.
    void init(Weak<DlmReminderViewKeystripDelegate> delegate);

    Ref<DlmReminderViewKeystripDelegate> delegate() const { return _delegate.lock(); }
    Ref<UxKeystrip> keystrip() override { return _keystrip; }

    const Ref<UxCustomKeystripItem>& doneButtonKeystripItem() const { return _doneButtonKeystripItem; }
    const Ref<UxButton>& reminderNewButton() const { return _reminderNewButton; }
    const Ref<UxButton>& reminderCompleteButton() const { return _reminderCompleteButton; }
    const Ref<UxButton>& reminderInspectorButton() const { return _reminderInspectorButton; }
    const Ref<UxButtonGroupKeystripItem>& inspectorFieldsKeystripItem() const { return _inspectorFieldsKeystripItem; }
    /// Null where the field is a plain button.
    const Ref<UxPopoverKeystripItem>& reminderTimePopoverKeystripItem() const { return _timePopover; }
    const Ref<UxPopoverKeystripItem>& locationPopoverKeystripItem() const { return _locationPopover; }
    const Ref<DlmReminderDatePickerKeystrip>& datePickerKeystrip() const { return _datePickerKeystrip; }
    const Ref<DlmGadgetViewKeystrip>& datePickerGadgetViewKeystrip() const { return _datePickerGadgetViewKeystrip; }
    const Ref<DlmGadgetViewKeystrip>& locationGadgetViewKeystrip() const { return _locationGadgetViewKeystrip; }
    const Ref<UxButton>& timeButton() const { return _timeButton; }
    const Ref<UxButton>& locationButton() const { return _locationButton; }

    const Ref<PnReminder>& reminder() const { return _reminder; }
    /// Refreshes the strip, also for none.
    void setReminder(Ref<PnReminder> reminder);
    void updateKeystrip();

    void showDateTimePopover();
    void showLocationPopover();
    void dismissAllPopovers();
    void updateReminderNew(bool isNew);
    void updateReminderCompletion(bool isCompleted);

    /// The date picker's edits become the reminder's alarm time.
    void reminderDateIsChanging() override;
    void reminderDateChanged() override;

private:
    using Delegate = DlmReminderViewKeystripDelegate;

    void _createButtons();
    void _createGadgetViewKeystrips();
    void _createInspectorFieldsKeystripItem();
    /// A popover when there is a strip for it, else the plain button.
    Ref<UxKeystripItem> _addButtonOrPopover(std::string_view identifier, Ref<UxKeystrip> popoverKeystrip,
        const std::string& title, Ref<UxImage> image, std::function<void()> action);
    void _updateKeystripIdentifiers(bool isInspectorOpen);
    void _updateFieldTitles();
    void _writeReminderDate();
    /// Calls the delegate's operation when there is still a delegate.
    std::function<void()> _toDelegate(void (Delegate::*operation)());

    Weak<DlmReminderViewKeystripDelegate> _delegate;
    Ref<UxKeystrip> _keystrip;
    Ref<UxCustomKeystripItem> _doneButtonKeystripItem;
    Ref<UxButton> _reminderNewButton;
    Ref<UxButton> _reminderCompleteButton;
    Ref<UxButton> _reminderInspectorButton;
    Ref<UxButtonGroupKeystripItem> _inspectorFieldsKeystripItem;
    Ref<UxPopoverKeystripItem> _timePopover;
    Ref<UxPopoverKeystripItem> _locationPopover;
    Ref<DlmReminderDatePickerKeystrip> _datePickerKeystrip;
    Ref<DlmGadgetViewKeystrip> _datePickerGadgetViewKeystrip;
    Ref<DlmGadgetViewKeystrip> _locationGadgetViewKeystrip;
    Ref<UxButton> _timeButton;
    Ref<UxButton> _locationButton;
    Ref<PnReminder> _reminder;
};

}
