/*
 * Shows and edits the alerts of a reminder or a list through a short-lived alertable object,
 * fetched afresh for each operation. Init builds the rows once and stacks them; after that a
 * refresh sets the controls from the alerts and chooses which rows are visible. User actions run
 * the other way: a handler checks that editing is allowed, changes the alerts and saves, or else
 * refreshes so that the controls return to the stored state. Two flags outlive a single call and
 * steer this: one keeps the location row open before a place is chosen, the other holds back the
 * date picker's popover once.
 */
#include "Dayloom/recurrence-alerts/PnUIRemindGadget.h"

#include "Dayloom/DateUtilities.h"
#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIResizingTextField.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "Dayloom/recurrence-alerts/PnUIAlertable.h"
#include "Dayloom/recurrence-alerts/RemindMeCheckbox.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxEvent.h"
#include "paneforge/views/UxStackView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnReminder.h"
#include "zebcore/ZebUsageReports.h"

namespace dayloom {

// The rows must exist before the stack is built, because the stack takes the views as they are at
// that moment. Refreshes and object changes also use these controls without null checks, so init
// has to come first.
void PnUIRemindGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILabeledGadget::init(viewController);
    const Ref<PnUIGadget> self = refTo(this);
    _onADay = make<RemindMeCheckbox>(self, onADayString(), weakly(this, &PnUIRemindGadget::onDayChecked));
    _buildDateRow();
    _atALocation =
        make<RemindMeCheckbox>(self, atALocationString(), weakly(this, &PnUIRemindGadget::atALocationChecked));
    _buildLocationRow();
    _buildPersonRow();
    _buildCarRow();
    _buildMapRow();
    _buildStack();
}

void PnUIRemindGadget::_buildDateRow()
{
    _datePickerView = make<RemindMeView>();
    _datePicker = make<VqDatePickerWithMiniVoz>(viewController());
    _datePicker->setPixelsBetweenDateAndTime(-2);
    _datePicker->setDelegate(Ref<VqDatePickerWithMiniVozDelegate>(refTo(this)));
    _datePicker->setTextColor(UxColor::secondaryLabelColor());
    _datePicker->setFont(datePickerFontWithMonoSpacedNumerals());
    _datePicker->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Required hugging keeps the picker at its natural height, so the column cannot stretch it.
    _datePicker->setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    _datePicker->showElements(VqDatePickerElements::DateAndTime);
    // The picker has two separate text fields, and each needs the label to be announced with the
    // row's meaning.
    for (const auto& field : {_datePicker->textDatePicker(), _datePicker->textTimePicker()})
        field->setAccessibilityLabel(onADayString());
    _datePickerView->addSubview(_datePicker);
    const UxLayoutViews views{{"_datePicker", _datePicker}};
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|[_datePicker]|", views);
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|[_datePicker]|", views);
    // The row is entered at the date and left at the time; the key-view loop joins rows by these
    // two ends.
    _datePickerView->setFirstKeyView(_datePicker->textDatePicker());
    _datePickerView->setLastKeyView(_datePicker->textTimePicker());
}

void PnUIRemindGadget::_buildCarRow()
{
    _carLocationView = make<RemindMeView>();
    _carLabel = make<PnUIResizingTextField>();
    _carLabel->setStringValue(carLabelString());
    _carLabel->setEditable(false);
    _carLabel->setSelectable(false);
    _carLabel->setTextColor(UxColor::secondaryLabelColor());
    if (const auto controller = viewController())
        _carLabel->setFont(controller->labelFont());
    _carLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    _carLocationView->addSubview(_carLabel);
    const UxLayoutViews views{{"carLabel", _carLabel}};
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(5)-[carLabel]|", views);
    // Narrower inspectors wrap the explanation sooner rather than break the row.
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|[carLabel(>=218@999)]|", views);
}

void PnUIRemindGadget::_buildMapRow()
{
    _mapLocationView = make<RemindMeView>();
    _arriveButton = _proximityRadioButtonWithTitle(arrivingString());
    _departButton = _proximityRadioButtonWithTitle(leavingString());
    _mapLocationView->addSubview(_arriveButton);
    _mapLocationView->addSubview(_departButton);
    _mapLocationView->setFirstKeyView(_arriveButton);
    // Only the link inside the row is made here. Links between rows change with visibility and are
    // made at each refresh.
    _arriveButton->setNextKeyView(_departButton);
    _mapLocationView->setLastKeyView(_departButton);

    _mapController = make<PnUIRadialMapController>();
    _mapController->setDelegate(Ref<MapDragRadiusDelegate>(refTo(this)));
    const auto mapView = _mapController->view();
    mapView->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (auto* layer = mapView->layer()) {
        layer->setBorderWidth(1);
        layer->setBorderColor(UxColor::blackColor().colorWithAlphaComponent(0.2));
        layer->setCornerRadius(4);
    }
    _mapLocationView->addSubview(mapView);

    const UxLayoutViews views{{"_arriveButton", _arriveButton}, {"_departButton", _departButton}, {"mapView", mapView}};
    // The fixed parts add up to 5 + 13 + 144 + 2 = 164 points, to which the height of the arriving
    // button is added.
    DlmAutoLayout::installConstraintsWithVisualFormat("V:|-(5)-[_arriveButton]-(13)-[mapView(==144)]-(2)-|", views);
    // Centre alignment gives the leaving button its vertical place, as the vertical format names
    // only the arriving one. The open trailing gap leaves room for titles of different lengths.
    DlmAutoLayout::installConstraintsWithVisualFormat(
        "H:|-(0)-[_arriveButton]-(10)-[_departButton]-(>=0)-|", views, {}, UxLayoutFormatOptions::AlignAllCenterY);
    DlmAutoLayout::installConstraintsWithVisualFormat("H:|-(0)-[mapView]-(0)-|", views);
}

Ref<UxButton> PnUIRemindGadget::_proximityRadioButtonWithTitle(const std::string& title)
{
    const auto button = make<UxButton>();
    if (const auto controller = viewController())
        button->setAttributedTitle(UxAttributedString(title, controller->contentTextAttributes()));
    else
        button->setTitle(title);
    button->setButtonType(UxButtonType::Radio);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->setContentHuggingPriority(UxLayoutPriorityDefaultLow + 500, UxLayoutOrientation::Vertical);
    // The button is captured as a plain pointer because it holds this action itself; a counted
    // reference would keep it alive through its own closure.
    button->setAction(weakly(this, [this, sender = button.get()] { proximityToggled(*sender); }));
    return button;
}

// The two buttons are kept exclusive by hand: a click on arriving turns leaving off, and the
// reverse.
void PnUIRemindGadget::proximityToggled(const UxButton& sender)
{
    auto proximity = PnAlarmProximity::None;
    if (&sender == _arriveButton.get()) {
        proximity = PnAlarmProximity::Arriving;
        _departButton->setOn(false);
    } else if (&sender == _departButton.get()) {
        proximity = PnAlarmProximity::Leaving;
        _arriveButton->setOn(false);
    }
    const auto alerts = _alertableObject();
    // The click has already changed the buttons, so a refused change is undone by refreshing from
    // the stored alerts.
    if (!isEditable() || !alerts) {
        updateWithChanges(nullptr);
        return;
    }
    // A proximity is stored only where there is something to arrive at or leave: a place or the
    // car. Otherwise nothing is changed or saved.
    if (alerts->structuredLocation() || isCarProximity()) {
        alerts->setProximity(proximity);
        saveCompleteChange();
    }
}

// The radius belongs to the place, so without one there is nothing to store, and the refresh puts
// the controls back to the alerts' state.
void PnUIRemindGadget::radiusDidChange(double radius)
{
    const auto alerts = _alertableObject();
    const auto place = alerts ? alerts->structuredLocation() : nullptr;
    if (!place || !isEditable()) {
        updateWithChanges(nullptr);
        return;
    }
    place->setRadius(radius);
    tq_log_reminders_geofence();
    saveCompleteChange();
}

void PnUIRemindGadget::_buildStack()
{
    // The order here is both the order on screen and the order in which the Tab key visits the
    // rows.
    _stackView = UxStackView::stackViewWithViews(
        {_onADay, _datePickerView, _atALocation, _locationView, _carLocationView, _mapLocationView});
    _stackView->setTranslatesAutoresizingMaskIntoConstraints(false);
    _stackView->setOrientation(UxLayoutOrientation::Vertical);
    _stackView->setAlignment(UxLayoutAttribute::Leading);
    _stackView->setEdgeInsets({0, 0, 6, 0});
    _stackView->setSpacing(0);
    _stackView->setHuggingPriority(UxLayoutPriorityDefaultLow + 500, UxLayoutOrientation::Vertical);
    _stackView->setCustomSpacing(4, _datePickerView);
    _stackView->setCustomSpacing(2, _atALocation);
}

std::optional<PnChangeSummary> PnUIRemindGadget::interestedChangeKeys() const
{
    return PnChangeSummary{
        PnChangedDueDate, PnChangedLocation, PnChangedAlarmsAdded, PnChangedAlarmsModified, PnChangedAlarmsRemoved};
}

std::optional<std::string> PnUIRemindGadget::labelString() const
{
    return localizedString("remind me label", "remind me");
}

Ref<UxView> PnUIRemindGadget::control() const
{
    return _stackView;
}

// The label lines up with the first check box rather than with the column as a whole.
Ref<UxView> PnUIRemindGadget::viewForBaselineAlignment() const
{
    return _onADay->checkbox();
}

// The caller owns the result and should drop it after use. Nothing is cached, so each call starts
// from the object inspected at that time.
std::unique_ptr<PnUIAlertable> PnUIRemindGadget::_alertableObject() const
{
    return alertableFor(object());
}

// A read-only inspector settles the matter first. A reminder then answers for itself, and an
// object that is neither a reminder nor a calendar fails the cast and is not editable.
bool PnUIRemindGadget::isEditable() const
{
    if (isReadOnly())
        return false;
    if (const auto reminder = this->reminder())
        return reminder->isEditable();
    const auto list = as<PnCalendar>(object());
    return list && list->isEditable();
}

bool PnUIRemindGadget::isCarProximity() const
{
    const auto alerts = _alertableObject();
    // The namespace must be spelled out, since this method's own name hides the free function of
    // the same name.
    return alerts && dayloom::isCarProximity(alerts->proximity());
}

// Clears what belongs to the previous object before the base class takes the new one. A leftover
// entering flag would tick the location box and open its row for an object that has no place.
void PnUIRemindGadget::setObject(const Ref<PnObject>& object)
{
    _mapController->setStructuredLocation(nullptr);
    _enteringLocation = false;
    _enteringPerson = false;
    _locationField->setStringValue("");
    PnUILabeledGadget::setObject(object);
}

// An unchecked box keeps 7 points below it; a checked one keeps none, as its detail row follows
// directly.
void PnUIRemindGadget::_setBottomPadding(RemindMeCheckbox& row, bool isChecked)
{
    row.bottomPadding()->setConstant(isChecked ? 0 : 7);
}

// Reads everything anew and ignores the change summary, which is why handlers can pass null to
// restore the controls after a refused edit.
void PnUIRemindGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto alerts = _alertableObject();
    const auto time = alerts ? alerts->alarmTime() : std::nullopt;
    _onADay->checkbox()->setOn(time.has_value());
    _setBottomPadding(*_onADay, time.has_value());
    _datePicker->setDateValue(time);

    _updatePersonRow(alerts.get());

    const bool hasPlace = alerts && alerts->structuredLocation();
    // The flag matters between ticking the box and choosing a place: the alerts hold no location
    // yet, and without the flag this refresh would untick the box again. A car alert has a
    // proximity but needs no place, so it is asked about separately.
    _atALocation->checkbox()->setOn(hasPlace || _enteringLocation || isCarProximity());
    const auto proximity = alerts ? alerts->proximity() : PnAlarmProximity::None;
    // Exactly one of the two buttons is on after a refresh.
    _arriveButton->setOn(proximity == PnAlarmProximity::Arriving);
    _departButton->setOn(proximity != PnAlarmProximity::Arriving);
    _updateLocationText(alerts.get());

    const bool isEditable = this->isEditable();
    for (const auto& button :
        {_onADay->checkbox(), _atALocation->checkbox(), _personCheckbox->checkbox(), _arriveButton, _departButton})
        button->setEnabled(isEditable);
    _datePicker->setEnabled(isEditable);
    _locationField->setEnabled(isEditable);
    _personField->setEnabled(isEditable);
    updateStackView();
}

// Rows are hidden through their visibility priority and stay in the stack, so they can return
// without being rebuilt. With a time but no place or car, for example, the two check boxes and the
// date row show, and the location, car and map rows do not.
void PnUIRemindGadget::updateStackView()
{
    const auto alerts = _alertableObject();
    const bool hasTime = alerts && alerts->alarmTime();
    const bool hasPlace = alerts && alerts->structuredLocation();
    const bool isCar = isCarProximity();
    const std::vector<std::pair<Ref<UxView>, bool>> chosen{
        {_onADay, true},
        {_datePickerView, hasTime},
        {_atALocation, true},
        {_locationView, _enteringLocation || hasPlace || isCar},
        {_carLocationView, isCar},
        {_mapLocationView, hasPlace},
    };
    for (const auto& [view, isChosen] : chosen)
        _stackView->setVisibilityPriority(
            isChosen ? UxStackViewVisibilityPriorityMustHold : UxStackViewVisibilityPriorityNotVisible, view);
    // Has to follow the loop above, because it reads the priorities just set to tell which rows
    // are visible.
    _updateKeyViewLoop();
    updateConstraints();
}

// Walks the rows from top to bottom and joins the last key view of each usable row to the first of
// the next. The first and last usable rows also give the gadget its own ends; with no usable row
// those ends stay as they were.
void PnUIRemindGadget::_updateKeyViewLoop()
{
    Ref<RemindMeView> previous;
    for (const auto& view : _stackView->arrangedSubviews()) {
        const auto row = as<RemindMeView>(view);
        if (!row || _stackView->visibilityPriorityForView(row) != UxStackViewVisibilityPriorityMustHold)
            continue;
        // A row whose first control cannot take the keyboard now is passed over, so its neighbours
        // are joined directly.
        if (!row->firstKeyView() || !row->firstKeyView()->canBecomeKeyView())
            continue;
        if (previous)
            previous->lastKeyView()->setNextKeyView(row->firstKeyView());
        else
            setFirstKeyView(row->firstKeyView());
        previous = row;
    }
    if (previous)
        setLastKeyView(previous->lastKeyView());
}

// Reads the new state from the check box, so the box must be set before this is called.
void PnUIRemindGadget::onDayChecked()
{
    const bool isChecked = _onADay->checkbox()->isOn();
    const auto alerts = _alertableObject();
    if (!isEditable() || !alerts) {
        updateWithChanges(nullptr);
        return;
    }
    if (isChecked) {
        // A time already stored is kept; only an alert without one gets the next rounded hour.
        auto time = alerts->alarmTime();
        if (!time) {
            time = nextRoundedHour();
            alerts->setAlarmTime(time);
        }
        _datePicker->setDateValue(time);
    } else {
        alerts->setAlarmTime(std::nullopt);
    }
    _setBottomPadding(*_onADay, isChecked);
    updateWithChanges(nullptr);
    saveCompleteChange();

    const auto* event = UxApplication::currentEvent();
    const bool isByKeyboard = event && (event->type == UxEventType::KeyDown || event->type == UxEventType::KeyUp);
    // Set before the focus moves below, since focusing the date field can make the picker ask
    // whether to show its popover. A tick by mouse holds it back, while one by keyboard lets it
    // open.
    _shouldSuppressMiniVoz = isChecked && !isByKeyboard;
    // The refresh above has made the date row visible by now, so its field can take the focus.
    if (const auto window = gadgetView()->window(); isChecked && window)
        window->makeFirstResponder(_datePickerView->firstKeyView());
}

void PnUIRemindGadget::atALocationChecked()
{
    const auto alerts = _alertableObject();
    if (!isEditable() || !alerts) {
        updateWithChanges(nullptr);
        return;
    }
    if (!_atALocation->checkbox()->isOn()) {
        if (alerts->structuredLocation())
            alerts->removeStructuredLocation();
        // Removing the place is not enough: a car proximity left behind would tick the box again
        // at the refresh below.
        alerts->setProximity(PnAlarmProximity::None);
        _enteringLocation = false;
        updateWithChanges(nullptr);
        saveCompleteChange();
        return;
    }
    // Nothing is stored yet for a new location, so the flag alone keeps the box ticked and the
    // field open for typing.
    if (!alerts->structuredLocation())
        _enteringLocation = true;
    updateWithChanges(nullptr);
    saveCompleteChange();
    if (const auto window = gadgetView()->window())
        window->makeFirstResponder(_locationField);
}

// Sets the box first and then takes the same path as a click, including the editing check, the
// save and the move of focus.
void PnUIRemindGadget::setDateAlarmEnabled(bool enabled)
{
    _onADay->checkbox()->setOn(enabled);
    onDayChecked();
}

// The handler reads the box to decide between opening the location row and removing the place.
void PnUIRemindGadget::setLocationAlarmEnabled(bool enabled)
{
    _atALocation->checkbox()->setOn(enabled);
    atALocationChecked();
}

// The suppression lasts for one question: it is cleared here, and the next request shows the
// popover again unless accessibility is active.
bool PnUIRemindGadget::datePickerShouldDisplayMiniVoz(VqDatePickerWithMiniVoz&)
{
    if (_shouldSuppressMiniVoz || UxApplication::isAccessibilityActive()) {
        _shouldSuppressMiniVoz = false;
        return false;
    }
    return true;
}

// The picker may already show the new date when a change is refused, so the refresh puts the
// stored time back.
void PnUIRemindGadget::datePickerWithMiniVozChanged(VqDatePickerWithMiniVoz& control)
{
    const auto alerts = _alertableObject();
    if (!isEditable() || !alerts) {
        updateWithChanges(nullptr);
        return;
    }
    alerts->setAlarmTime(control.dateValue());
    saveCompleteChange();
}

// Digits of equal width keep the date and time from shifting as their numbers change.
UxFont PnUIRemindGadget::datePickerFontWithMonoSpacedNumerals()
{
    auto font = UxFont::systemFontOfSize(12);
    font.hasMonospacedDigits = true;
    return font;
}

std::string PnUIRemindGadget::onADayString()
{
    return localizedString("On a Day");
}

std::string PnUIRemindGadget::atALocationString()
{
    return localizedString("At a Location");
}

std::string PnUIRemindGadget::arrivingString()
{
    return localizedString("Arriving");
}

std::string PnUIRemindGadget::leavingString()
{
    return localizedString("Leaving");
}

std::string PnUIRemindGadget::personString()
{
    return localizedString("When Connecting with");
}

// Here the first argument names the text and the second gives the English wording, unlike the
// shorter labels above, where one string serves as both.
std::string PnUIRemindGadget::carLabelString()
{
    return localizedString(
        "CarLabel", "Automatically detect when you pair your phone with your car via Bluetooth or Dashlink.");
}

std::string PnUIRemindGadget::connectingToCarString()
{
    return localizedString("inspector label for the remind when getting in a car setting", "Getting in Car");
}

std::string PnUIRemindGadget::disconnectingFromCarString()
{
    return localizedString("inspector label for the remind when getting out of a car setting", "Getting out of Car");
}

}
