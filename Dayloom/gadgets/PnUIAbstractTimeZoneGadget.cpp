/*
 * Connects the time-zone picker to an event's zones. An update reads the event and shows its zone
 * in the picker; a choice comes back through the delegate methods, is written to the event and
 * saved. "Other…" runs the shared city picker and hands its answer to the completion, which leads
 * back to the same delegate method. The single row and the start and end rows share this code, and
 * one test on the event decides which of them may show.
 */
#include "Dayloom/gadgets/PnUIAbstractTimeZoneGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/gadgets/DlmTimeZoneCityPickerController.h"
#include "basework/UxFormat.h"
#include "basework/UxNotificationCenter.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnSource.h"

namespace dayloom {

void PnUIAbstractTimeZoneGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    _timeZonePicker = make<DlmTimeZonePicker>();
    PnUIPopUpButton::setupAppearanceForPopUpButton(*_timeZonePicker, viewController);
    // This also gives the picker something to select for an event without a zone when floating
    // time is not supported.
    _timeZonePicker->setIncludeGMT(true);
    _timeZonePicker->setDelegate(refTo(this));
    // The picker is the row's one control, so it is both the first and the last stop for the
    // keyboard.
    setFirstKeyView(_timeZonePicker);
    setLastKeyView(_timeZonePicker);
    observe(this, ZEBPreferencesEnableTimeZoneSupportChangedNotification, nullptr,
        &PnUIAbstractTimeZoneGadget::_timeZoneEnabledPrefChanged);
}

// With Paris as the default, Paris to Paris gives false, while Tokyo to Paris gives true, and so
// does Tokyo to Tokyo. The last line calls the base class by name: a virtual call would reach the
// subclasses' shouldDisplay(), which call this method, and never end.
bool PnUIAbstractTimeZoneGadget::shouldShowBothTimeZones() const
{
    const auto event = this->event();
    if (!event)
        return false;
    const auto start = event->timeZone();
    const auto end = event->endTimeZone();
    if (!start || !end)
        return false;
    const auto defaultZone = UxTimeZone::defaultTimeZone();
    if (start->isEquivalentTo(defaultZone) && end->isEquivalentTo(defaultZone))
        return false;
    return PnUILabeledGadget::shouldDisplay();
}

std::optional<PnChangeSummary> PnUIAbstractTimeZoneGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedTimeZone};
}

Ref<UxView> PnUIAbstractTimeZoneGadget::control() const
{
    return _timeZonePicker;
}

bool PnUIAbstractTimeZoneGadget::shouldDisplay() const
{
    return _abstractShouldDisplay();
}

// An event without a zone still counts as worth showing; only UTC is hidden.
bool PnUIAbstractTimeZoneGadget::shouldDisplayWhenNotEditable() const
{
    const auto event = this->event();
    const auto zone = event ? event->timeZone() : std::nullopt;
    return !(zone && zone->isUTC());
}

void PnUIAbstractTimeZoneGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto event = this->event();
    if (!event)
        return;
    const auto calendar = event->calendar();
    const auto source = calendar ? calendar->source() : nullptr;
    // The flag must be set before the zone is selected, because selecting rebuilds the menu from
    // it. An event without a calendar or source gets no floating item.
    _timeZonePicker->setSupportsFloating(source && source->supportsFloatingTimeZone());
    _timeZonePicker->selectTimeZone(event->timeZone());
    updatePickerEnabledState();
}

void PnUIAbstractTimeZoneGadget::timeZoneSelected(const std::optional<UxTimeZone>& zone)
{
    const auto event = this->event();
    if (!event)
        return;
    event->setTimeZone(zone);
    saveCompleteChange();
    // Selecting the zone again rebuilds the menu with the new zone at its top.
    updateWithChanges(nullptr);
}

void PnUIAbstractTimeZoneGadget::otherSelected(std::function<void(const std::optional<UxTimeZone>&)> completion)
{
    const auto picker = DlmTimeZoneCityPickerController::sharedInstance();
    // The popup runs until the user is done, so the completion is called before this method
    // returns. On cancel it is not called at all, and nothing is saved.
    if (picker->popupOnView(_timeZonePicker)) {
        completion(picker->timeZone());
        return;
    }
    // The menu showed "Other…" as chosen; show the event's zone again.
    updateWithChanges(nullptr);
}

void PnUIAbstractTimeZoneGadget::updatePickerEnabledState()
{
    const auto event = this->event();
    _timeZonePicker->setEnabled(event && event->isEditable() && !isReadOnly());
}

// A row that can't be edited is hidden for a UTC event, even where the host supports time zones.
// All-day events have no row either way.
bool PnUIAbstractTimeZoneGadget::_abstractShouldDisplay() const
{
    const auto event = this->event();
    const auto controller = viewController();
    if (!event || !controller)
        return false;
    const auto delegate = controller->applicationDelegate();
    const bool supportsTimeZones = delegate && delegate->timeZoneSupportEnabled();
    const auto zone = event->timeZone();
    if ((!event->isEditable() || isReadOnly()) && zone && zone->isUTC())
        return false;
    return supportsTimeZones && !event->isAllDay() && PnUILabeledGadget::shouldDisplay();
}

void PnUIAbstractTimeZoneGadget::_timeZoneEnabledPrefChanged()
{
    // Refreshing the container alone would leave the rows where they were; the inspector also lays them out again.
    if (const auto controller = viewController())
        controller->updateAllContainers();
}

std::optional<std::string> PnUITimeZoneGadget::labelString() const
{
    return localizedString("time zone");
}

// The exact opposite of the test in the start and end rows, so this row never shows together with
// them.
bool PnUITimeZoneGadget::shouldDisplay() const
{
    return !shouldShowBothTimeZones() && PnUIAbstractTimeZoneGadget::shouldDisplay();
}

std::optional<std::string> PnUIStartTimeZoneGadget::labelString() const
{
    return localizedString("start time zone");
}

bool PnUIStartTimeZoneGadget::shouldDisplay() const
{
    return shouldShowBothTimeZones() && PnUIAbstractTimeZoneGadget::shouldDisplay();
}

std::optional<std::string> PnUIEndTimeZoneGadget::labelString() const
{
    return localizedString("end time zone");
}

bool PnUIEndTimeZoneGadget::shouldDisplay() const
{
    return shouldShowBothTimeZones() && PnUIAbstractTimeZoneGadget::shouldDisplay();
}

// Shows the end zone in place of the start zone. Floating time is off, so an event without an end
// zone shows as UTC.
void PnUIEndTimeZoneGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto event = this->event();
    if (!event)
        return;
    timeZonePicker()->setSupportsFloating(false);
    timeZonePicker()->selectTimeZone(event->endTimeZone());
    updatePickerEnabledState();
}

// Writes the end zone only and leaves the event's main zone alone.
void PnUIEndTimeZoneGadget::timeZoneSelected(const std::optional<UxTimeZone>& zone)
{
    if (const auto event = this->event()) {
        event->setEndTimeZone(zone);
        saveCompleteChange();
    }
}

}
