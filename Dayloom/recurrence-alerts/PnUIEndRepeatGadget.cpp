/*
 * Shows and edits how a repeating item ends: never, after a number of occurrences, or on a date.
 * The recurrence rule holds the truth; updateWithChanges copies it into the pop-up, count field
 * and date picker, then hides the controls that the current type does not use. User input goes the
 * other way, through endTypeSelected, datePickerChangedToDate and the text callbacks, which change
 * the rule and save. Layout follows the pop-up's selected tag, so the selection has to be set
 * before updateConstraints runs. The reminder variant at the end changes only the label and the
 * display test.
 */
#include "Dayloom/recurrence-alerts/PnUIEndRepeatGadget.h"

#include "Dayloom/DateUtilities.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/recurrence-alerts/DlmIntegerFormatter.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "paneforge/windows/UxWorkspace.h"
#include "pendra/PnEvent.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnReminder.h"

namespace dayloom {
namespace {

constexpr int mostCountDigits = 4;
// Counted from now, not from the reminder's own date, and used only when the reminder has no end
// date yet.
constexpr int daysToADefaultReminderEnd = 7;

}

void PnUIEndRepeatGadget::init(const Ref<PnViewController>& viewController)
{
    PnUIDateTimeGadget::init(viewController);
    _endRepeatContainerView = make<UxView>();
    _endRepeatContainerView->setTranslatesAutoresizingMaskIntoConstraints(false);

    _endRepeatTypePicker = make<PnUIPopUpButton>(viewController);
    _endRepeatTypePicker->setTranslatesAutoresizingMaskIntoConstraints(false);
    addNewMenuItemForEndType(EndType::Never, localizedString("Never"));
    if (shouldShowAfter())
        addNewMenuItemForEndType(EndType::AfterOccurrences, localizedString("After"));
    addNewMenuItemForEndType(EndType::OnDate, localizedString("On Date"));
    _endRepeatContainerView->addSubview(_endRepeatTypePicker);

    const auto font = viewController ? viewController->expandedGadgetFont() : UxFont();
    _numberOfTimesField = make<DlmResizingTextField>();
    _numberOfTimesField->setTranslatesAutoresizingMaskIntoConstraints(false);
    _numberOfTimesField->setDrawsBackground(false);
    _numberOfTimesField->setFont(font);
    _numberOfTimesField->setTextColor(PnViewController::contentTextColor());
    _numberOfTimesField->setBezeled(false);
    _numberOfTimesField->setFocusRingType(UxFocusRingType::None);
    _numberOfTimesField->setUnownedZebDelegate(Ref<DlmResizingTextFieldDelegate>(refTo(this)));
    // 1000 is the required level, so layout may not squeeze the field narrower than its digits.
    _numberOfTimesField->setContentCompressionResistancePriority(1000, UxLayoutOrientation::Horizontal);
    // Counts are whole, at most four digits, and never negative.
    const auto formatter = make<DlmIntegerFormatter>();
    formatter->setMinimum(0);
    formatter->setMaximumIntegerDigits(mostCountDigits);
    _numberOfTimesField->setFormatter(formatter);
    _numberOfTimesField->cell()->setLineBreakMode(UxLineBreakMode::Clipping);
    _endRepeatContainerView->addSubview(_numberOfTimesField);

    _numberOfTimesLabel = UxTextField::labelWithString({}, font, PnViewController::contentTextColor());
    _numberOfTimesLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    _numberOfTimesLabel->setContentCompressionResistancePriority(1000, UxLayoutOrientation::Horizontal);
    _endRepeatContainerView->addSubview(_numberOfTimesLabel);

    datePicker()->setTranslatesAutoresizingMaskIntoConstraints(false);
    datePicker()->showElements(VqDatePickerElements::Date);
    _endRepeatContainerView->addSubview(datePicker());

    // The pop-up is both first and last to begin with; _updateKeyViewLoop moves the last key view
    // as the end type changes.
    setFirstKeyView(_endRepeatTypePicker);
    setLastKeyView(_endRepeatTypePicker);
}

// A missing rule or end reads as Never. The count is tested first, and 0 means that the end is not
// based on a count; an end with neither a count nor a date is Never too.
PnUIEndRepeatGadget::EndType PnUIEndRepeatGadget::currentEndType() const
{
    const auto item = this->item();
    const auto rule = item ? item->singleRecurrenceRule() : nullptr;
    const auto end = rule ? rule->recurrenceEnd() : std::nullopt;
    if (!end)
        return EndType::Never;
    if (end->occurrenceCount != 0)
        return EndType::AfterOccurrences;
    return end->endDate ? EndType::OnDate : EndType::Never;
}

void PnUIEndRepeatGadget::addNewMenuItemForEndType(EndType type, const std::string& title)
{
    _endRepeatTypePicker->addItemWithTitle(
        title, weakly(this, &PnUIEndRepeatGadget::endTypeSelected), static_cast<long>(type));
}

std::optional<std::string> PnUIEndRepeatGadget::labelString() const
{
    return localizedString("end repeat");
}

bool PnUIEndRepeatGadget::shouldDisplay() const
{
    const auto event = this->event();
    if (event && event->isSignificantlyDetachedIgnoringParticipation())
        return false;
    const auto item = this->item();
    return item && item->hasRecurrenceRules() && PnUIDateTimeGadget::shouldDisplay();
}

bool PnUIEndRepeatGadget::shouldDisplayWhenNotEditable() const
{
    const auto item = this->item();
    const auto rule = item ? item->singleRecurrenceRule() : nullptr;
    // A read-only item shows the row only when there is an end to tell; a plain "Never" is left
    // out.
    return rule && rule->recurrenceEnd();
}

bool PnUIEndRepeatGadget::isEditable() const
{
    const auto event = this->event();
    // A detached event can still show the row, as shouldDisplay hides it only for a significant
    // detachment, but its controls are then disabled.
    return PnUIDateTimeGadget::isEditable() && !(event && event->isDetached());
}

Ref<UxView> PnUIEndRepeatGadget::viewForBaselineAlignment() const
{
    return _endRepeatTypePicker;
}

void PnUIEndRepeatGadget::updateWithChanges(const PnChangeSummary*)
{
    const auto item = this->item();
    const auto rule = item ? item->singleRecurrenceRule() : nullptr;
    const auto end = rule ? rule->recurrenceEnd() : std::nullopt;
    const auto type = currentEndType();
    datePicker()->setTimeZone(timeZoneToDisplayIn());
    if (type == EndType::AfterOccurrences) {
        // Neither the end nor its date is tested in these branches: currentEndType reads the same
        // rule and returns these types only when the matching value is there.
        _numberOfTimesField->setStringValue(std::to_string(end->occurrenceCount));
        _numberOfTimesLabel->setStringValue(localizedString(end->occurrenceCount == 1 ? "time" : "times"));
    } else if (type == EndType::OnDate) {
        updateDatePickerWithDate(item->adjustDateFromUTC(*end->endDate));
    }

    // Has to come before updateConstraints below, which takes both the format and the pop-up's
    // width from the selected item.
    _endRepeatTypePicker->selectItemWithTag(static_cast<long>(type));
    datePicker()->setHidden(type != EndType::OnDate);
    _numberOfTimesField->setHidden(type != EndType::AfterOccurrences);
    _numberOfTimesLabel->setHidden(type != EndType::AfterOccurrences);
    _updateKeyViewLoop(type);

    const bool editable = isEditable();
    const auto color = editable ? PnViewController::contentTextColor() : PnViewController::placeholderTextColor();
    _endRepeatTypePicker->setEnabled(editable);
    _numberOfTimesField->setEnabled(editable);
    _numberOfTimesField->setEditable(editable);
    _numberOfTimesField->setTextColor(color);
    _numberOfTimesLabel->setEnabled(editable);
    _numberOfTimesLabel->setTextColor(color);
    datePicker()->setEnabled(editable);
    updateConstraints();
}

// Puts the visible editor between the pop-up and whatever followed the row. If the pop-up led to
// X, choosing a date makes it pop-up, date picker, X; going back to Never makes it pop-up, X
// again.
void PnUIEndRepeatGadget::_updateKeyViewLoop(EndType type)
{
    // Read before the last key view is replaced, since the way out of the row hangs on the old
    // one.
    const auto last = lastKeyView();
    const auto following = last ? last->nextKeyView() : nullptr;
    Ref<UxView> newLast = _endRepeatTypePicker;
    if (type == EndType::OnDate)
        newLast = datePicker()->textDatePicker();
    else if (type == EndType::AfterOccurrences)
        newLast = _numberOfTimesField;
    if (newLast != _endRepeatTypePicker)
        _endRepeatTypePicker->setNextKeyView(newLast);
    setLastKeyView(newLast);
    // The second test keeps a view from being made its own successor, which would trap the Tab key
    // there.
    if (following && following != newLast)
        newLast->setNextKeyView(following);
}

void PnUIEndRepeatGadget::updateConstraints()
{
    PnUIDateTimeGadget::updateConstraints();
    // Takes away only the constraints this method added last time, which _endConstraints
    // remembers; those of the base class stay.
    _endRepeatContainerView->removeConstraints(_endConstraints);
    const auto controller = viewController();
    const auto title = _endRepeatTypePicker->selectedItem() ? _endRepeatTypePicker->selectedItem()->title() : "";
    const auto attributes = controller ? controller->expandedContentTextAttributes() : UxTextAttributes();
    // The pop-up is as wide as its title and the room its padding and arrow take, which is more than 25 points in
    // this toolkit; any narrower and a short title such as "Danach" or a single character is cut to an ellipsis.
    const double width = std::max(
        UxAttributedString(title, attributes).size().width + 25, _endRepeatTypePicker->cell()->cellSize().width);
    const UxLayoutMetrics metrics{{"repeatPickerWidth", width}};
    const UxLayoutViews views{{"repeatPicker", _endRepeatTypePicker}, {"numberOfTimesField", _numberOfTimesField},
        {"numberOfTimesLabel", _numberOfTimesLabel}, {"datePicker", datePicker()}};

    std::vector<std::pair<std::string_view, UxLayoutFormatOptions>> formats;
    switch (static_cast<EndType>(_endRepeatTypePicker->selectedTag())) {
    case EndType::AfterOccurrences:
        formats.emplace_back(
            "H:|-(1)-[repeatPicker(==repeatPickerWidth)]-(2)-[numberOfTimesField][numberOfTimesLabel]-(>=0)-|",
            UxLayoutFormatOptions::AlignAllLastBaseline);
        break;
    case EndType::OnDate:
        formats.emplace_back("H:|-(1)-[repeatPicker(==repeatPickerWidth)][datePicker(>=68)]-(>=0)-|",
            UxLayoutFormatOptions::AlignAllLastBaseline);
        break;
    // For Never the pop-up stands alone and keeps its natural width, so the computed one is not
    // used.
    default: formats.emplace_back("H:|-(1)-[repeatPicker]-(>=0)-|", UxLayoutFormatOptions::None); break;
    }
    formats.emplace_back("V:|-(>=0)-[repeatPicker]-(>=0)-|", UxLayoutFormatOptions::None);
    // At 750 these pull the container tight around the pop-up but may give way, while the required
    // >=0 pair above still keeps the pop-up inside.
    formats.emplace_back("V:|-(0@750)-[repeatPicker]-(0@750)-|", UxLayoutFormatOptions::None);

    _endConstraints.clear();
    for (const auto& [format, options] : formats) {
        const auto made = UxLayoutConstraint::constraintsWithVisualFormat(format, options, metrics, views);
        _endConstraints.insert(_endConstraints.end(), made.begin(), made.end());
    }
    _endRepeatContainerView->addConstraints(_endConstraints);
}

void PnUIEndRepeatGadget::endTypeSelected(UxMenuItem& sender)
{
    const auto type = static_cast<EndType>(sender.tag());
    // Choosing the current type again must not reset its count or date, nor cause a save.
    if (type == currentEndType())
        return;
    // Held to the end of the call, so that the gadget outlives the changes and the save below even
    // if they drop other references to it.
    const auto self = refTo(this);
    const auto event = this->event();
    const auto reminder = this->reminder();
    switch (type) {
    case EndType::OnDate:
        if (event)
            event->makeRecurrenceEndDateBased();
        else if (reminder && !recurrenceEndDate(*reminder))
            setRecurrenceEndDate(*reminder, dateByAddingDays(UxDate::now(), daysToADefaultReminderEnd));
        break;
    case EndType::AfterOccurrences:
        // Only an event is converted. For a reminder the rule stays as it is, and the refresh
        // below puts the pop-up back on the rule's real type.
        if (event)
            event->makeRecurrenceEndCountBased();
        break;
    case EndType::Never: removeRecurrenceEnd(); break;
    }
    // Refreshes first, so that the editor for the new type is filled and visible before the change
    // is saved.
    updateWithChanges(nullptr);
    saveCompleteChange();
}

void PnUIEndRepeatGadget::datePickerChangedToDate(UxDate date)
{
    const auto item = this->item();
    const auto rule = item ? item->singleRecurrenceRule() : nullptr;
    if (!rule)
        return;
    const auto end = rule->recurrenceEnd();
    // The date already stored is no change, so it causes no save. The stored end is adjusted from
    // UTC first, just as updateWithChanges does when it fills the picker.
    if (end && end->endDate && item->adjustDateFromUTC(*end->endDate) == date)
        return;
    const auto event = this->event();
    // A series may not end before its event starts. The beep reports it and the refresh puts the
    // stored end back in the controls; nothing is saved. A date equal to the start passes, and an
    // item without an event is not tested.
    if (event && event->startDate() && date < *event->startDate()) {
        UxWorkspace::sharedWorkspace()->beep();
        updateWithChanges(nullptr);
        return;
    }
    updateRecurrenceEndWithDate(date);
    saveCompleteChange();
}

// Changes the rule but does not save; datePickerChangedToDate does that afterwards. Without a
// single rule nothing happens.
void PnUIEndRepeatGadget::updateRecurrenceEndWithDate(UxDate date)
{
    const auto item = this->item();
    if (const auto rule = item ? item->singleRecurrenceRule() : nullptr)
        rule->setRecurrenceEnd(PnRecurrenceEnd::recurrenceEndWithEndDate(date));
}

// Expects a positive count, because currentEndType takes 0 to mean that there is no count. It does
// not save either.
void PnUIEndRepeatGadget::updateRecurrenceEndForAfterNumberOfOccurrences(int count)
{
    const auto item = this->item();
    if (const auto rule = item ? item->singleRecurrenceRule() : nullptr)
        rule->setRecurrenceEnd(PnRecurrenceEnd::recurrenceEndWithOccurrenceCount(count));
}

void PnUIEndRepeatGadget::removeRecurrenceEnd()
{
    const auto item = this->item();
    if (const auto rule = item ? item->singleRecurrenceRule() : nullptr)
        rule->setRecurrenceEnd(std::nullopt);
}

// Runs as the user types, so entering "12" sets the end to 1 and then to 12. Saving waits for
// controlTextDidEndEditing, which spares a save for each digit.
void PnUIEndRepeatGadget::controlTextDidChange(const UxTextNotification&)
{
    // A count ends the series only when it is positive; 0, an empty field and anything else change nothing.
    const auto count = integerValue(_numberOfTimesField->stringValue());
    // The cap of 9999 matches the formatter's four digits and keeps the cast to int in range.
    if (count > 0)
        updateRecurrenceEndForAfterNumberOfOccurrences(static_cast<int>(std::min<long long>(count, 9999)));
}

void PnUIEndRepeatGadget::controlTextDidEndEditing(const UxTextNotification&)
{
    // Saves whatever the rule now holds; a field left empty or at 0 has not changed it, so the
    // last positive count stands.
    saveCompleteChange();
}

std::optional<std::string> PnUIReminderEndRepeatGadget::labelString() const
{
    return localizedString("end");
}

bool PnUIReminderEndRepeatGadget::shouldDisplay() const
{
    const auto reminder = this->reminder();
    // The base class is not asked, so its test for detached events and its other display
    // conditions do not apply to reminders.
    return reminder && reminder->hasRecurrenceRules();
}

}
