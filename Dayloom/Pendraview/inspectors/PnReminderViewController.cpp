/*
 * Assembles the inspector of a reminder from a header, two body sections and an optional row of
 * buttons, and keeps a touch-control strip in step with it. After init, object changes and
 * container updates run through the base class first and then hand the strip the reminder shown.
 * Keyboard moves are compared with the remind row's fields to open or close the strip's popovers.
 * In the other direction, the strip calls the delegate methods, which work on the remind row or on
 * the reminder itself. The strip exists only after makeKeystrip has run, so the code that updates
 * it tests for null first.
 */
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"

#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"
#include "Dayloom/gadgets/PnUIDueGadget.h"
#include "Dayloom/gadgets/PnUILabeledNoteGadget.h"
#include "Dayloom/gadgets/PnUIPriorityGadget.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "Dayloom/keystrip/DlmReminderViewKeystrip.h"
#include "Dayloom/recurrence-alerts/PnUIEndRepeatGadget.h"
#include "Dayloom/recurrence-alerts/PnUIRecurrenceSummaryGadget.h"
#include "Dayloom/recurrence-alerts/PnUIRemindGadget.h"
#include "Dayloom/recurrence-alerts/PnUIRepeatPickerGadget.h"
#include "Dayloom/recurrence-alerts/RemindMeView.h"
#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "pendra/PnReminder.h"

namespace dayloom {

void PnReminderViewController::init(Ref<PnReminderViewControllerSettings> settings)
{
    // The settings are dereferenced below, so a missing argument is replaced by a fresh set. Only
    // that set gets canResizeWindow; a caller's own settings are left as they came.
    if (!settings) {
        settings = make<PnReminderViewControllerSettings>();
        settings->canResizeWindow = true;
    }
    // The base has to take the settings first, since _buildHeader reads them back through
    // settings().
    PnViewController::init(settings);
    if (!settings->hideTitle)
        _buildHeader();
    headerContainer()->setSpacing(0, 10, 0);
    const auto remind = _makeRemindSection();
    const auto priorityAndNotes = _makePriorityAndNotesSection(*settings);
    // Without a remind-me row between them, the title's divider is the one line above the priority.
    priorityAndNotes->setShouldDisplayDividerAboveBlock(weakly(remind.get(), &PnUIGadgetContainer::shouldDisplay));
    bodyContainer()->addSubitems({remind, priorityAndNotes});
    bodyContainer()->setSpacing(0, 4, 0);
    if (!settings->hideButtons)
        footerContainer()->addSubitemsByClasses<PnUIDoneButtonGadget>();
    footerContainer()->setSpacing(3, 0, 0);
    // Runs last, when the header, body and footer have all their rows.
    updateAllContainers();
}

// Both branches leave _titleGadget on the title row. With the calendar pop-up that row belongs to
// the composite, so the composite alone is added to the header.
void PnReminderViewController::_buildHeader()
{
    if (settings()->showCalendarPopUp) {
        const auto titleAndCalendar = make<PnUITitleCalendarCompositeGadget>(refTo(this));
        _titleGadget = titleAndCalendar->titleGadget();
        headerContainer()->addSubitem(titleAndCalendar);
    } else {
        _titleGadget = make<PnUITitleGadget>(refTo(this));
        headerContainer()->addSubitem(_titleGadget);
    }
    _titleGadget->textField()->setSuppressKeystrip(true);
    headerContainer()->setShouldDisplayDividerBelowBlock(PnUIGadgetContainer::always);
}

// Sets _remindGadget, which the focus, popover and alert methods use without a null check, so it
// has to run before any of them.
Ref<PnUIGadgetContainer> PnReminderViewController::_makeRemindSection()
{
    const auto section = PnUIGadgetContainer::fixedContainer(refTo(this));
    _remindGadget = make<PnUIRemindGadget>(refTo(this));
    // The field's own strip is held back here, yet locationCandidateKeystrip can still get one by
    // asking the field directly.
    _remindGadget->locationField()->setSuppressKeystrip(true);
    section->addSubitem(_remindGadget);
    section->addSubitemsByClasses<PnUIDueGadget, PnUIReminderRepeatPickerGadget, PnUIReminderRecurrenceSummaryGadget,
        PnUIReminderEndRepeatGadget>();
    section->setSpacing(6, 9, 0);
    return section;
}

Ref<PnUIGadgetContainer> PnReminderViewController::_makePriorityAndNotesSection(
    const PnReminderViewControllerSettings& settings)
{
    const auto section = PnUIGadgetContainer::fixedContainer(refTo(this));
    section->setSpacing(9, 0, 0);
    section->addSubitemsByClasses<PnUIPriorityGadget>();
    if (!settings.hideNotes) {
        const auto note = make<PnUILabeledNoteGadget>(refTo(this));
        // Runs before the note is added, so that subItems() holds only the rows above it. Here
        // that is the priority row, which gets a gap of 4 to the note; a row added earlier in this
        // section would be paired too.
        for (const auto& rowAbove : section->subItems())
            section->setSpacingBetween(4, *rowAbove, *note);
        section->addSubitem(note);
    }
    return section;
}

// Null when no object is set or the object is not a reminder, so callers that use the result
// directly must check it.
Ref<PnReminder> PnReminderViewController::reminder() const
{
    return as<PnReminder>(object());
}

// Goes through setObject, so that the strip is refreshed on this path as well.
void PnReminderViewController::setReminder(const Ref<PnReminder>& reminder)
{
    setObject(reminder);
}

void PnReminderViewController::setObject(Ref<PnObject> object)
{
    // The object must be in place before updateKeystrip, which reads it back through reminder().
    PnViewController::setObject(std::move(object));
    updateKeystrip();
}

void PnReminderViewController::updateContainersWithChanges(const PnChangeSummary* changes)
{
    PnViewController::updateContainersWithChanges(changes);
    updateKeystrip();
}

Ref<UxKeystrip> PnReminderViewController::makeKeystrip()
{
    // The member is assigned before the two updates, since both do nothing while it is null. From
    // here on updates reach only the strip made last.
    _reminderViewKeystrip = make<DlmReminderViewKeystrip>(Ref<DlmReminderViewKeystripDelegate>(refTo(this)));
    updateKeystrip();
    // The strip is asked for once the keyboard is in the inspector, perhaps already in one of its fields.
    if (const auto window = this->window())
        _updateKeystripFirstResponder(window->firstResponder());
    return _reminderViewKeystrip->keystrip();
}

void PnReminderViewController::updateKeystrip()
{
    if (_reminderViewKeystrip)
        _reminderViewKeystrip->setReminder(reminder());
}

void PnReminderViewController::firstResponderChanged(const Ref<UxResponder>& responder)
{
    PnViewController::firstResponderChanged(responder);
    _updateKeystripFirstResponder(responder);
}

// Without a strip, or when the responder is not a view, the popovers stay as they are. A view
// outside the date and location parts closes them: moving from the date picker to the title field
// ends in dismissAllPopovers.
void PnReminderViewController::_updateKeystripFirstResponder(const Ref<UxResponder>& responder)
{
    const auto view = as<UxView>(responder);
    if (!_reminderViewKeystrip || !view)
        return;
    // The row may lack one of its parts at the moment; a missing part counts as not holding the
    // keyboard.
    const auto isInside = [&](const auto& part) { return part && view->isDescendantOf(part.get()); };
    if (isInside(_remindGadget->datePickerView()) || isInside(_remindGadget->datePicker()))
        _reminderViewKeystrip->showDateTimePopover();
    else if (isInside(_remindGadget->locationView()))
        _reminderViewKeystrip->showLocationPopover();
    else
        _reminderViewKeystrip->dismissAllPopovers();
}

void PnReminderViewController::_updateKeystripFirstResponderLater()
{
    // The check box's own action moves the keyboard first; the inspector stays until the step has run.
    UxQueue::main().async([self = refTo(this)] {
        // The window is looked up when the step runs, not when it is queued, because it may be
        // gone by then and its first responder will have changed.
        if (const auto window = self->window())
            self->_updateKeystripFirstResponder(window->firstResponder());
    });
}

std::optional<std::string> PnReminderViewController::newPlaceholderTitleString() const
{
    return localizedString("New Reminder");
}

std::optional<std::string> PnReminderViewController::emptyPlaceholderTitleString() const
{
    return localizedString("Reminder Title");
}

// Answers no without an application delegate. createNewReminder relies on that when it uses the
// delegate unchecked.
bool PnReminderViewController::canCreateNewReminder()
{
    const auto delegate = applicationDelegate();
    return delegate && delegate->canCreateNewPnCalendarItem();
}

void PnReminderViewController::createNewReminder()
{
    // Closes this inspector and commits its edits before the new item is made. This happens even
    // when no new item can be created.
    toggleReminderInspector();
    if (canCreateNewReminder())
        applicationDelegate()->createNewPnCalendarItem();
}

void PnReminderViewController::toggleReminderCompletion()
{
    const auto shown = reminder();
    if (!shown || isReadOnly())
        return;
    // The new state is set before the save, and the rows are refreshed after it so that they show
    // the saved state.
    shown->setCompleted(!shown->isCompleted());
    saveCompleteChange();
    updateAllContainers();
}

Ref<UxKeystrip> PnReminderViewController::locationCandidateKeystrip()
{
    return _remindGadget->locationField()->makeKeystrip();
}

// Switches the alert on first and leaves the popover to the queued step, which looks at where the
// keyboard is by then.
void PnReminderViewController::focusInspectorDateTime()
{
    _remindGadget->setDateAlarmEnabled(true);
    _updateKeystripFirstResponderLater();
}

void PnReminderViewController::focusInspectorLocation()
{
    _remindGadget->setLocationAlarmEnabled(true);
    _updateKeystripFirstResponderLater();
}

void PnReminderViewController::removeInspectorDateTime()
{
    // The inspector takes the keyboard back before the alert goes off, so that the date field is
    // not still being edited when its alert is removed.
    makeFirstResponder();
    _remindGadget->setDateAlarmEnabled(false);
}

void PnReminderViewController::removeInspectorLocation()
{
    // Same order as in removeInspectorDateTime: focus first, then the alert.
    makeFirstResponder();
    _remindGadget->setLocationAlarmEnabled(false);
}

}
