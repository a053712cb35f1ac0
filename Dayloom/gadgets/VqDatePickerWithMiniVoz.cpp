/*
 * Builds four pickers and keeps them on one date-time value: a date field, a time field, and a
 * second date field and a month for the pop-up panel. A user's change reaches
 * _textDatePickerChanged or _textTimePickerChanged, becomes one value, and is spread by
 * _updateAllPickersWithDate and reported to the delegate. Values from the owner come in through
 * setDateValue instead. init has to run before the setters here, as it makes the pickers they use.
 */
#include "Dayloom/gadgets/VqDatePickerWithMiniVoz.h"

#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/gadgets/VqClosableDatePicker.h"
#include "Dayloom/gadgets/VqDatePickerPanelContentView.h"
#include "paneforge/windows/UxApplication.h"

#include <algorithm>
#include <array>

namespace dayloom {

VqDatePickerWithMiniVoz::VqDatePickerWithMiniVoz() = default;
VqDatePickerWithMiniVoz::~VqDatePickerWithMiniVoz() = default;

void VqDatePickerWithMiniVoz::init(const Ref<PnViewController>& viewController)
{
    UxView::init();
    _viewController = viewController;
    _textDatePicker = make<VqDatePicker>();
    _textDatePicker->setDatePickerElements(UxDatePickerElementFlags::YearMonthDay);
    _textDatePickerForPanel = make<VqDatePicker>();
    _textDatePickerForPanel->setDatePickerElements(UxDatePickerElementFlags::YearMonthDay);
    _textTimePicker = make<VqDatePicker>();
    _textTimePicker->setDatePickerElements(UxDatePickerElementFlags::HourMinute);
    for (const auto& picker : {_textDatePicker, _textDatePickerForPanel, _textTimePicker})
        addSubview(picker);
    _setUp();
    // showElements links the fields only when it unhides the time field, and both start out
    // visible, so the first link is made here.
    _textDatePicker->UxView::setNextKeyView(_textTimePicker);
    _pixelsBetweenDateAndTime = 6;
}

void VqDatePickerWithMiniVoz::_setUp()
{
    const auto calendar = UxCalendar::autoupdatingCurrentCalendar();
    // The three text fields report to this control as their delegate; the month below gets only an
    // action. The actions hold the control weakly, as it owns the pickers and a strong hold would
    // keep both alive for good.
    const auto configure = [&](const Ref<VqDatePicker>& picker, std::function<void()> action) {
        picker->setFocusRingType(UxFocusRingType::None);
        // With carry, a minute step from 10:59 gives 11:00, 60 seconds on, which is the difference
        // datePickerCellValidateProposedDateValue looks for.
        picker->cell()->setStepsWithCarry(true);
        picker->setBackgroundColor(UxColor::controlBackgroundColor());
        picker->setDrawsBackground(false);
        picker->cell()->setDisabledTextColor(PnViewController::placeholderTextColor());
        picker->setAction(std::move(action));
        picker->setDelegate(Ref<VqDatePickerDelegate>(refTo(this)));
        picker->setCalendar(calendar);
    };
    configure(_textDatePicker, weakly(this, [this] { _textDatePickerChanged(*_textDatePicker); }));
    configure(_textDatePickerForPanel, weakly(this, [this] { _textDatePickerChanged(*_textDatePickerForPanel); }));
    configure(_textTimePicker, weakly(this, &VqDatePickerWithMiniVoz::_textTimePickerChanged));
    _textDatePicker->cell()->setForcesLeadingZeroes(true);
    _textDatePickerForPanel->cell()->setForcesLeadingZeroes(true);
    // The panel's field is left out: VqDatePickerPanelContentView places it by frame, not by
    // constraints.
    for (const auto& picker : {_textDatePicker, _textTimePicker}) {
        picker->setTextColor(UxColor::labelColor());
        picker->setTranslatesAutoresizingMaskIntoConstraints(false);
        picker->setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Horizontal);
    }

    _vozDatePicker = make<VqClosableDatePicker>();
    _vozDatePicker->setDrawsBackground(false);
    _vozDatePicker->setBezeled(false);
    _vozDatePicker->setDatePickerStyle(UxDatePickerStyle::ClockAndCalendar);
    _vozDatePicker->setDatePickerElements(UxDatePickerElementFlags::YearMonthDay);
    _vozDatePicker->setAction(weakly(this, [this] { _textDatePickerChanged(*_vozDatePicker); }));
    _vozDatePicker->setCalendar(calendar);
    _vozDatePicker->setTextColor(UxColor::labelColor());

    _vozPanelContentView = make<VqDatePickerPanelContentView>();
    _vozPanelContentView->setCalendarDatePicker(_vozDatePicker);
    _vozPanelContentView->setTextDatePicker(_textDatePickerForPanel);

    // setFont goes through _allPickers, so it waits until the month has been made. Digits of one
    // width keep the fields from shifting as the value changes.
    if (const auto controller = viewController()) {
        setFont(UxFont{.pointSize = controller->expandedGadgetFont().pointSize,
            .weight = UxFontWeight::Regular,
            .hasMonospacedDigits = true});
    }

    _calendarDatePickerShown = false;
    _userDismissedCalendarPicker = false;
    _indexOfSelectedTimeSuggestion.reset();
    _horizontalConstraints.clear();
    showElements(VqDatePickerElements::DateAndTime);
    const UxLayoutViews views{{"_textDatePicker", _textDatePicker.get()}, {"_textTimePicker", _textTimePicker.get()}};
    addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(
        "V:|[_textDatePicker]|", UxLayoutFormatOptions::AlignAllLastBaseline, {}, views));
    // Either field may stand alone, so the time keeps to the date's baseline even while the date is hidden.
    addConstraint(_textTimePicker->lastBaselineAnchor().constraintEqualTo(_textDatePicker->lastBaselineAnchor()));
    setContentCompressionResistancePriority(UxLayoutPriorityRequired, UxLayoutOrientation::Horizontal);
}

std::vector<Ref<UxDatePicker>> VqDatePickerWithMiniVoz::_allPickers() const
{
    return {_textDatePicker, _textDatePickerForPanel, _textTimePicker, _vozDatePicker};
}

void VqDatePickerWithMiniVoz::setFont(const UxFont& font)
{
    for (const auto& picker : _allPickers())
        picker->setFont(font);
}

void VqDatePickerWithMiniVoz::setTextColor(const UxColor& color)
{
    for (const auto& picker : _allPickers())
        picker->setTextColor(color);
}

void VqDatePickerWithMiniVoz::setBackgroundColor(const UxColor& color)
{
    for (const auto& picker : _allPickers()) {
        picker->setBackgroundColor(color);
        picker->setDrawsBackground(true);
    }
}

void VqDatePickerWithMiniVoz::setTimeZone(const std::optional<UxTimeZone>& zone)
{
    for (const auto& picker : _allPickers())
        picker->setTimeZone(zone);
}

void VqDatePickerWithMiniVoz::setMinDate(std::optional<UxDate> date)
{
    for (const auto& picker : _allPickers())
        picker->setMinDate(date);
}

void VqDatePickerWithMiniVoz::setEnabled(bool enabled)
{
    for (const auto& picker : _allPickers())
        picker->setEnabled(enabled);
}

void VqDatePickerWithMiniVoz::setDateValue(std::optional<UxDate> date)
{
    // Sets the visible date field too, which _updateAllPickersWithDate leaves alone. The list of
    // end times is reloaded only if it has been made, since timeSuggestionTable() would make it.
    for (const auto& picker : _allPickers())
        picker->setDateValue(date);
    if (_timeSuggestionTable)
        _timeSuggestionTable->reloadData();
}

std::optional<UxDate> VqDatePickerWithMiniVoz::dateValue() const
{
    return _textTimePicker->dateValue();
}

bool VqDatePickerWithMiniVoz::isValueHalfTyped() const
{
    return std::ranges::any_of(std::array{_textDatePicker, _textDatePickerForPanel, _textTimePicker},
        [](const Ref<VqDatePicker>& field) { return field->cell()->isValueHalfTyped(); });
}

void VqDatePickerWithMiniVoz::endTyping()
{
    // Ending the typing can report a value, and the delegate may then let go of the control, so a
    // reference is kept until the loop is through.
    const auto self = refTo(this);
    for (const auto& field : {_textDatePicker, _textDatePickerForPanel, _textTimePicker})
        field->cell()->endTyping();
}

UxDatePickerCell* VqDatePickerWithMiniVoz::cell() const
{
    return _textDatePicker->cell();
}

void VqDatePickerWithMiniVoz::showElements(VqDatePickerElements elements)
{
    removeConstraints(_horizontalConstraints);
    const bool showsTime = has(elements, VqDatePickerElements::Time);
    if (showsTime && _textTimePicker->isHidden()) {
        _textTimePicker->setHidden(false);
        _textDatePicker->UxView::setNextKeyView(_textTimePicker);
    } else if (!showsTime && !_textTimePicker->isHidden()) {
        _textTimePicker->setHidden(true);
    }
    std::string format;
    // Date gives the date and free space, Time the time and free space, and DateAndTime (3, both
    // bits) the two with the gap between. The >=0 at the end lets the control be wider than its
    // fields, which stay at the leading end.
    if (has(elements, VqDatePickerElements::Date)) {
        _textDatePicker->setHidden(false);
        format = showsTime ? "H:|[_textDatePicker]-(pixelsBetweenDateAndTime)-[_textTimePicker]-(>=0)-|"
                           : "H:|[_textDatePicker]-(>=0)-|";
    } else {
        _textDatePicker->setHidden(true);
        format = "H:|[_textTimePicker]-(>=0)-|";
    }
    _horizontalConstraints = UxLayoutConstraint::constraintsWithVisualFormat(format,
        UxLayoutFormatOptions::AlignAllLastBaseline, {{"pixelsBetweenDateAndTime", _pixelsBetweenDateAndTime}},
        {{"_textDatePicker", _textDatePicker.get()}, {"_textTimePicker", _textTimePicker.get()}});
    addConstraints(_horizontalConstraints);
}

void VqDatePickerWithMiniVoz::setNextKeyView(Borrowed<UxView> view)
{
    UxView::setNextKeyView(view);
    // Goes by what is hidden at the time of the call, so it belongs after showElements, which also
    // points the date field back at the time field when that reappears.
    const auto& last = _textTimePicker->isHidden() ? _textDatePicker : _textTimePicker;
    last->UxView::setNextKeyView(view);
}

void VqDatePickerWithMiniVoz::setKeystrip(Ref<UxKeystrip> keystrip)
{
    // Both take the same strip, so the move comes last. vozPanel() makes the panel here if the
    // calendar has not been shown yet.
    UxResponder::setKeystrip(keystrip);
    vozPanel()->setKeystrip(std::move(keystrip));
}

void VqDatePickerWithMiniVoz::clearDelegates()
{
    for (const auto& picker : _allPickers())
        picker->setDelegate({});
    if (_timeSuggestionTable) {
        _timeSuggestionTable->setDelegate({});
        _timeSuggestionTable->setDataSource({});
    }
}

void VqDatePickerWithMiniVoz::_textDatePickerChanged(UxDatePicker& picker)
{
    const auto datePart = picker.dateValue();
    if (!datePart)
        return;
    // A new day keeps the time of day: 14:30 on 3 May in the time field and 7 May picked in the
    // month give 14:30 on 7 May. With no value in the time field the picked date is taken as it
    // is.
    const auto timePart = _textTimePicker->dateValue();
    _updateAllPickersWithDate(
        timePart ? dateWithDatePartFromDate(*datePart, *timePart, _vozDatePicker->calendar()) : *datePart);
}

void VqDatePickerWithMiniVoz::_textTimePickerChanged()
{
    if (const auto value = _textTimePicker->dateValue())
        _updateAllPickersWithDate(*value);
}

void VqDatePickerWithMiniVoz::_updateAllPickersWithDate(UxDate date)
{
    // The delegate can read dateValue(), which is the time field's value, so the pickers are set
    // before it is told. It may also release the control, hence the reference.
    const auto self = refTo(this);
    // The visible date field keeps its value until the owner sets the control's value from the model.
    _textTimePicker->setDateValue(date);
    _vozDatePicker->setDateValue(date);
    _textDatePickerForPanel->setDateValue(date);
    if (const auto delegate = this->delegate())
        delegate->datePickerWithMiniVozChanged(*this);
}

void VqDatePickerWithMiniVoz::datePickerCellValidateProposedDateValue(
    UxDatePickerCell& cell, UxDate& proposed, UxTimeInterval&)
{
    // Alt with an arrow on the minutes moves to the neighbouring quarter hour.
    const auto* event = UxApplication::currentEvent();
    if (!event || event->type != UxEventType::KeyDown || !has(event->modifierFlags, UxEventModifierFlags::Option))
        return;
    const auto current = cell.dateValue();
    // One minute either way marks a step of the minutes; an hour step differs by 3600 seconds and
    // passes unchanged.
    if (!current || std::abs(proposed - *current) != 60)
        return;
    const auto calendar = cell.calendar();
    const int remainder = calendar.component(UxCalendarUnit::Minute, *current) % 15;
    int delta = 0;
    // From 10:07, up adds 15 - 7 = 8 for 10:15 and down takes 7 for 10:00; from 10:15 either moves
    // a full 15. It counts from the current value, not from the proposed one. Another key leaves
    // delta at 0 and the proposal as it was.
    if (event->charactersIgnoringModifiers == UxUpArrowFunctionKey)
        delta = remainder ? 15 - remainder : 15;
    else if (event->charactersIgnoringModifiers == UxDownArrowFunctionKey)
        delta = remainder ? -remainder : -15;
    if (delta)
        proposed = calendar.dateByAddingUnit(UxCalendarUnit::Minute, delta, *current);
}

}
