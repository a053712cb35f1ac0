/*
 * Builds a reminder's strip and keeps it in step with the reminder and with what the delegate
 * answers. init makes the pieces once; after that updateKeystrip picks which of them show and
 * refreshes titles, states and the picker's date. Presses go out through closures that hold the
 * delegate weakly, while the picker's edits come in, are written to the reminder and are then
 * handed to the delegate to save. A missing delegate counts as a closed inspector with nothing
 * selected, a missing reminder as one without time, place or completion.
 */
#include "Dayloom/keystrip/DlmReminderViewKeystrip.h"

#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "Dayloom/keystrip/DlmKeystripUtilities.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "basework/UxBundle.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/drawing/UxImage.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnReminder.h"

namespace dayloom {

// The order matters. The delegate is stored first because _toDelegate copies it into each button's
// action, and a copy made earlier would stay empty. The date picker comes before the gadget strip
// that wraps it, the gadget strips before the popovers that show them, and the items before the
// strip that lists them as templates.
void DlmReminderViewKeystrip::init(Weak<DlmReminderViewKeystripDelegate> delegate)
{
    _delegate = std::move(delegate);
    _doneButtonKeystripItem =
        DlmKeystripUtilities::doneButtonItemWithTargetAction(_toDelegate(&Delegate::toggleReminderInspector));
    _createButtons();
    _datePickerKeystrip = make<DlmReminderDatePickerKeystrip>(Ref<DlmReminderDatePickerKeystripDelegate>(refTo(this)));
    _createGadgetViewKeystrips();
    _createInspectorFieldsKeystripItem();

    _keystrip = make<UxKeystrip>();
    _keystrip->setTemplateItems({
        DlmKeystripUtilities::itemWithIdentifierView(keystripIdentifierReminderViewAddButton, _reminderNewButton),
        DlmKeystripUtilities::itemWithIdentifierView(
            keystripIdentifierReminderViewCompleteToggle, _reminderCompleteButton),
        DlmKeystripUtilities::itemWithIdentifierView(
            keystripIdentifierReminderViewInspectorToggle, _reminderInspectorButton),
        _inspectorFieldsKeystripItem,
    });
    _keystrip->setPrincipalItemIdentifier(keystripIdentifierReminderViewInspectorFields);
    updateKeystrip();
}

// The buttons get an image and no title, so the accessibility label is the only text that names
// them.
void DlmReminderViewKeystrip::_createButtons()
{
    const auto button = [&](Ref<UxImage> image, void (Delegate::*operation)(), const std::string& label) {
        auto made = DlmKeystripUtilities::buttonWithTitle(
            std::nullopt, std::move(image), _toDelegate(operation), keystripButtonWidthMedium);
        made->setAccessibilityLabel(label);
        return made;
    };
    _reminderNewButton = button(UxImage::imageNamed(UxImageNameKeystripAddTemplate), &Delegate::createNewReminder,
        localizedString("New Reminder"));
    _reminderCompleteButton = button(DlmKeystripUtilities::imageNamed("reminders_checkmark"),
        &Delegate::toggleReminderCompletion, localizedString("Complete"));
    _reminderCompleteButton->setButtonType(UxButtonType::PushOnPushOff);
    // This one text is the host application's own.
    _reminderInspectorButton = button(UxImage::imageNamed(UxImageNameKeystripGetInfoTemplate),
        &Delegate::toggleReminderInspector, UxBundle::mainBundleLocalizedString("Reminder Info"));
}

void DlmReminderViewKeystrip::_createGadgetViewKeystrips()
{
    _datePickerGadgetViewKeystrip =
        make<DlmGadgetViewKeystrip>(_datePickerKeystrip->keystrip(), nullptr, weakly(this, [this] {
            // Updates still due from a coasting picker are cancelled first: one that came after
            // the removal would reach _writeReminderDate and give the reminder an alarm time
            // again.
            _datePickerKeystrip->cancelRemainingScrollDateChangeUpdates();
            dismissAllPopovers();
            if (const auto delegate = this->delegate())
                delegate->removeInspectorDateTime();
        }));
    // The candidate strip is asked for once, here; without a delegate at this moment the gadget
    // strip is made around null.
    const auto delegate = this->delegate();
    _locationGadgetViewKeystrip = make<DlmGadgetViewKeystrip>(
        delegate ? delegate->locationCandidateKeystrip() : nullptr, nullptr, weakly(this, [this] {
            dismissAllPopovers();
            if (const auto delegate = this->delegate())
                delegate->removeInspectorLocation();
        }));
}

// Passing a null strip is what makes a field a plain button, so both fields follow the one isOpen
// read here.
void DlmReminderViewKeystrip::_createInspectorFieldsKeystripItem()
{
    _inspectorFieldsKeystripItem = make<UxButtonGroupKeystripItem>(keystripIdentifierReminderViewInspectorFields);
    _inspectorFieldsKeystripItem->setPreferredButtonWidth(keystripButtonWidthLarge);
    _inspectorFieldsKeystripItem->setButtonSpacing(keystripButtonGroupSpacingSmall);
    const auto delegate = this->delegate();
    const bool isOpen = delegate && delegate->isInspectorOpen();

    const auto time = _addButtonOrPopover(keystripIdentifierReminderViewInspectorTimePopover,
        isOpen ? _datePickerGadgetViewKeystrip->keystrip() : nullptr, localizedString("Add Time"),
        UxImage::imageNamed(UxImageNameKeystripAlarmTemplate), _toDelegate(&Delegate::focusInspectorDateTime));
    // The cast gives null for a plain button, and the rest of the class takes a null popover to
    // mean that there is nothing to show or dismiss.
    _timePopover = as<UxPopoverKeystripItem>(time);
    // Either way this ends as the button the user sees, so titles and enabling need not know which
    // kind the field is.
    _timeButton =
        _timePopover ? DlmKeystripUtilities::collapsedButtonFromPopoverItem(*_timePopover) : as<UxButton>(time->view());

    const auto location = _addButtonOrPopover(keystripIdentifierReminderViewInspectorLocationPopover,
        isOpen ? _locationGadgetViewKeystrip->keystrip() : nullptr, localizedString("Add Location"),
        DlmKeystripUtilities::imageNamed("kit_location"), _toDelegate(&Delegate::focusInspectorLocation));
    _locationPopover = as<UxPopoverKeystripItem>(location);
    _locationButton = _locationPopover ? DlmKeystripUtilities::collapsedButtonFromPopoverItem(*_locationPopover)
                                       : as<UxButton>(location->view());
}

Ref<UxKeystripItem> DlmReminderViewKeystrip::_addButtonOrPopover(std::string_view identifier,
    Ref<UxKeystrip> popoverKeystrip, const std::string& title, Ref<UxImage> image, std::function<void()> action)
{
    auto& group = *_inspectorFieldsKeystripItem;
    if (!popoverKeystrip) {
        const auto button = group.makeButtonWithTitle(title, std::move(image), std::move(action));
        group.addView(button);
        // The group already holds the button; this item only carries it back to the caller, which
        // reads its view.
        return DlmKeystripUtilities::itemWithIdentifierView(identifier, button);
    }
    const auto popover = group.makePopoverItemWithIdentifier(identifier, std::move(popoverKeystrip), title, image);
    group.addPopoverItem(popover);
    // The delegate turns the alert on first, and the popover opens once the inspector's field has the focus.
    if (const auto button = DlmKeystripUtilities::collapsedButtonFromPopoverItem(*popover))
        button->setAction(std::move(action));
    return popover;
}

void DlmReminderViewKeystrip::setReminder(Ref<PnReminder> reminder)
{
    _reminder = std::move(reminder);
    updateKeystrip();
}

// Safe to repeat after any change, since it works out everything anew from the delegate and the
// reminder. It needs the strip and buttons that init makes.
void DlmReminderViewKeystrip::updateKeystrip()
{
    const auto delegate = this->delegate();
    const bool isOpen = delegate && delegate->isInspectorOpen();
    _updateKeystripIdentifiers(isOpen);
    _keystrip->setSuppressesLessFocusedBars(isOpen);
    _keystrip->setEscapeKeyReplacementItem(isOpen ? _doneButtonKeystripItem : nullptr);
    updateReminderNew(delegate && delegate->isReminderNew());
    updateReminderCompletion(_reminder && _reminder->isCompleted());
    _updateFieldTitles();
    // Without an alarm time the picker keeps the date it had.
    if (const auto time = _reminder ? alarmTime(*_reminder) : std::nullopt) {
        _datePickerKeystrip->setReminderDate(*time);
        _datePickerKeystrip->updateKeystrip();
    }
}

// With the inspector open the list is the fields and the proxy. With it closed it is New and the
// proxy, and a selected reminder puts Complete, the inspector toggle and the fields between them,
// five identifiers in all.
void DlmReminderViewKeystrip::_updateKeystripIdentifiers(bool isInspectorOpen)
{
    std::vector<std::string> identifiers;
    const auto delegate = this->delegate();
    if (!isInspectorOpen) {
        identifiers.emplace_back(keystripIdentifierReminderViewAddButton);
        if (delegate && delegate->isReminderSelected()) {
            identifiers.emplace_back(keystripIdentifierReminderViewCompleteToggle);
            identifiers.emplace_back(keystripIdentifierReminderViewInspectorToggle);
            identifiers.emplace_back(keystripIdentifierReminderViewInspectorFields);
        }
    } else {
        identifiers.emplace_back(keystripIdentifierReminderViewInspectorFields);
    }
    identifiers.emplace_back(UxKeystripItemIdentifierOtherItemsProxy);
    _keystrip->setDefaultItemIdentifiers(std::move(identifiers));
}

void DlmReminderViewKeystrip::_updateFieldTitles()
{
    const auto retitle = [](const Ref<UxButton>& button, const std::string& title) {
        if (!button)
            return;
        // Title and accessibility label change together, so that what is read aloud matches what
        // is shown, such as "Edit Time" once an alarm time exists.
        button->setTitle(title);
        button->setAccessibilityLabel(title);
    };
    const bool hasTime = _reminder && alarmTime(*_reminder);
    const bool hasPlace = _reminder && structuredLocation(*_reminder);
    retitle(_timeButton, hasTime ? localizedString("Edit Time") : localizedString("Add Time"));
    retitle(_locationButton, hasPlace ? localizedString("Edit Location") : localizedString("Add Location"));
}

// Showing one popover dismisses the other, so the two are not left open together. With plain
// buttons both pointers are null and nothing happens.
void DlmReminderViewKeystrip::showDateTimePopover()
{
    if (_timePopover)
        _timePopover->showPopover(this);
    if (_locationPopover)
        _locationPopover->dismissPopover(this);
}

void DlmReminderViewKeystrip::showLocationPopover()
{
    if (_timePopover)
        _timePopover->dismissPopover(this);
    if (_locationPopover)
        _locationPopover->showPopover(this);
}

void DlmReminderViewKeystrip::dismissAllPopovers()
{
    if (_timePopover)
        _timePopover->dismissPopover(this);
    if (_locationPopover)
        _locationPopover->dismissPopover(this);
}

void DlmReminderViewKeystrip::updateReminderNew(bool isNew)
{
    const auto delegate = this->delegate();
    const bool canCreate = delegate && delegate->canCreateNewReminder();
    const bool isSelected = delegate && delegate->isReminderSelected();
    // A new reminder blocks another only while it is selected: with isNew true and nothing
    // selected the button stays enabled, provided the delegate allows creation.
    _reminderNewButton->setEnabled(canCreate && !(isSelected && isNew));
    // These act on an existing reminder, so they are off while it is new. The field buttons may be
    // null.
    for (const auto& button : {_reminderCompleteButton, _reminderInspectorButton, _timeButton, _locationButton}) {
        if (button)
            button->setEnabled(!isNew);
    }
}

// The tint is the calendar's colour and needs both completion and a calendar. In every other case
// it is removed, or the button would keep the colour of the reminder shown before.
void DlmReminderViewKeystrip::updateReminderCompletion(bool isCompleted)
{
    _reminderCompleteButton->setOn(isCompleted);
    const auto calendar = _reminder ? _reminder->calendar() : nullptr;
    if (isCompleted && calendar)
        DlmKeystripUtilities::applyTintToButton(*_reminderCompleteButton, UxColor(calendar->color()));
    else
        DlmKeystripUtilities::removeTintFromButton(*_reminderCompleteButton);
}

// The time is written before the delegate is called, so that the save finds the new value. This
// one runs while the date is still moving and asks for a partial save; reminderDateChanged asks
// for the complete one.
void DlmReminderViewKeystrip::reminderDateIsChanging()
{
    _writeReminderDate();
    if (const auto delegate = this->delegate())
        delegate->savePartialChange();
}

void DlmReminderViewKeystrip::reminderDateChanged()
{
    _writeReminderDate();
    if (const auto delegate = this->delegate())
        delegate->saveCompleteChange();
}

void DlmReminderViewKeystrip::_writeReminderDate()
{
    if (_reminder)
        setAlarmTime(*_reminder, _datePickerKeystrip->reminderDate());
}

// The closure captures the weak delegate and not this strip, so a button that outlives either does
// no harm: the lock fails and the press is ignored. While the operation runs, the locked reference
// keeps the delegate alive.
std::function<void()> DlmReminderViewKeystrip::_toDelegate(void (Delegate::*operation)())
{
    return [delegate = _delegate, operation] {
        if (const auto strong = delegate.lock())
            (*strong.*operation)();
    };
}

}
