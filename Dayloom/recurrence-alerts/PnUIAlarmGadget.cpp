/*
 * Turns an alarm into a selection in a pop-up menu, and a choice from that menu into a change of
 * the event. updateWithAlarm refreshes the menu, selects the fitting item and records its code in
 * _currentTrigger; alarmTriggerSelected compares a later choice with that code, has
 * updateAlarmWithTrigger write it and then saves. Item tags, trigger codes and rows of the title
 * table are the same numbers and must keep one order. init has to come first, because later calls
 * use the views it creates. The "+" takes a separate path through _setAddButtonHidden, which
 * changes its visibility and then the constraints.
 */
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/recurrence-alerts/DlmAlarmUtilities.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmButton.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmCompositeGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmContainerView.h"
#include "Dayloom/recurrence-alerts/PnUICustomAlarmViewController.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnEvent.h"

#include <cmath>

namespace dayloom {
namespace {

using Trigger = PnUIAlarmTrigger;

constexpr double alarmPickerTargetWidth = 118;

struct TriggerTitles {
    // Seconds from the start of the event, negative before it. The all-day rows count from
    // midnight of the event's day: 9 AM is 9 * 3600 = 32400, 9 AM one day earlier is 32400 - 86400
    // = -54000, and one week earlier is 32400 - 604800 = -572400.
    UxTimeInterval offset;
    const char* full;
    const char* fullWithTravel;
    /// Key, then default; none where the item has no short title.
    const char* shortKey;
    // The default may be the same for two items, such as "1 day before" for the timed and the 9 AM
    // alert; their different keys still allow different translations.
    const char* shortTitle;
    const char* shortKeyWithTravel;
    const char* shortTitleWithTravel;
};

// By code; the first three are worded by `titleForTrigger` itself.
constexpr TriggerTitles triggerTitles[] = {
    {0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, textKey("Time to Leave"), textKey("Time to Leave"), textKey("Abbreviated travel time"), "Time to Leave",
        textKey("Abbreviated time to leave"), "Time to Leave"},
    {0, textKey("At time of event"), textKey("At start of travel time"), textKey("Abbreviated At start"),
        "At time of event", textKey("Abbreviated At start travel"), "At start of travel time"},
    {-300, textKey("5 minutes before"), textKey("5 minutes before travel time"), textKey("Abbreviated 5 min. before"),
        "5 min. before", textKey("Abbreviated 5 min. before travel"), "5 min. before travel"},
    {-600, textKey("10 minutes before"), textKey("10 minutes before travel time"),
        textKey("Abbreviated 10 min. before"), "10 min. before", textKey("Abbreviated 10 min. before travel"),
        "10 min. before travel"},
    {-900, textKey("15 minutes before"), textKey("15 minutes before travel time"),
        textKey("Abbreviated 15 min. before"), "15 min. before", textKey("Abbreviated 15 min. before travel"),
        "15 min. before travel"},
    {-1800, textKey("30 minutes before"), textKey("30 minutes before travel time"),
        textKey("Abbreviated 30 min. before"), "30 min. before", textKey("Abbreviated 30 min. before travel"),
        "30 min. before travel"},
    {-3600, textKey("1 hour before"), textKey("1 hour before travel time"), textKey("Abbreviated 1 hr. before"),
        "1 hr. before", textKey("Abbreviated 1 hr. before travel"), "1 hr. before travel"},
    {-7200, textKey("2 hours before"), textKey("2 hours before travel time"), textKey("Abbreviated 2 hrs. before"),
        "2 hrs. before", textKey("Abbreviated 2 hrs. before travel"), "2 hrs. before travel"},
    {-86400, textKey("1 day before"), textKey("1 day before"), textKey("Abbreviated 1 day before"), "1 day before",
        textKey("Abbreviated 1 day before"), "1 day before"},
    {-172800, textKey("2 days before"), textKey("2 days before"), textKey("Abbreviated 2 days before"), "2 days before",
        textKey("Abbreviated 2 days before"), "2 days before"},
    {32400, textKey("On day of event (9 AM)"), textKey("On day of event (9 AM)"),
        textKey("Abbreviated On day of event"), "On day of event (9 AM)", textKey("Abbreviated On day of event"),
        "On day of event (9 AM)"},
    {-54000, textKey("1 day before (9 AM)"), textKey("1 day before (9 AM)"), textKey("Abbreviated 1 day before (9AM)"),
        "1 day before", textKey("Abbreviated 1 day before (9AM)"), "1 day before"},
    {-140400, textKey("2 days before (9 AM)"), textKey("2 days before (9 AM)"),
        textKey("Abbreviated 2 days before (9AM)"), "2 days before", textKey("Abbreviated 2 days before (9AM)"),
        "2 days before"},
    {-572400, textKey("1 week before"), textKey("1 week before"), textKey("Abbreviated 1 wk. before"), "1 wk. before",
        textKey("Abbreviated 1 wk. before"), "1 wk. before"},
    {0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

constexpr long tagOf(Trigger trigger)
{
    return static_cast<long>(trigger);
}

// Covers the timed and the all-day items, whose codes must stay contiguous. Between two of these,
// updateAlarmWithTrigger only has to change the offset of the existing alarm.
constexpr bool isFixedOffset(Trigger trigger)
{
    return trigger >= Trigger::AtTimeOfEvent && trigger <= Trigger::OneWeekBefore;
}

}

void PnUIAlarmGadget::init(const Ref<PnUIAlarmCompositeGadget>& composite)
{
    const auto controller = composite->viewController();
    PnUILabeledGadget::init(controller);
    setParentItem(composite);
    // Held weakly, because the composite owns its rows and a strong reference back would form a
    // cycle.
    _alarmsContainer = composite;

    _container = make<PnUIAlarmContainerView>();
    _container->setTranslatesAutoresizingMaskIntoConstraints(false);

    _alarmPicker = make<PnUIPopUpButton>(controller);
    _alarmPicker->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Keeps the pop-up from stretching, so spare width goes to the flexible gap that
    // updateConstraints leaves at the trailing edge.
    _alarmPicker->setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Horizontal);
    _alarmPicker->setDeemphasizedString(DlmAlarmUtilities::defaultDesignator());
    _alarmPicker->setTargetWidth(alarmPickerTargetWidth);
    // The row's control is the box around the pop-up, so a screen reader would not name the pop-up by its row.
    _alarmPicker->setAccessibilityLabel(labelString().value_or(""));
    _container->addSubview(_alarmPicker);

    _addButton = make<PnUIAlarmButton>();
    _addButton->setTitle("+");
    _addButton->setAction(weakly(composite.get(), &PnUIAlarmCompositeGadget::addNewAlarmGadget));
    ZebAutoLayoutBeIntrinsicSize(*_addButton);
    _addButton->setHidden(true);
    _addButton->setButtonType(UxButtonType::MomentaryChange);
    auto plus = UxImage::imageNamed("Plus");
    if (plus)
        plus->setTemplate(true);
    _addButton->setImage(std::move(plus));
    _addButton->setImagePosition(UxImagePosition::ImageOnly);
    _addButton->setBordered(false);
    _addButton->setAccessibilityLabel(localizedString("add alert"));
    _container->addSubview(_addButton);
    // The container's accessibility methods reach the row through this link; without it they would
    // offer no action and answer false.
    _addButton->setGadget(refTo(this));

    gadgetView()->addSubview(_container);
    setFirstKeyView(_alarmPicker);
    _alarmPicker->setNextKeyView(_addButton);
    setLastKeyView(_addButton);
}

void PnUIAlarmGadget::updateWithAlarm(const Ref<PnAlarm>& alarm)
{
    // Must be set before updateMenu, which leaves this row's own alarm out when it looks for
    // another default alarm.
    _alarm = alarm;
    // updateMenu installs a new menu object only when its key has changed, so comparing the
    // pointers below tells whether the items were replaced and the selection was lost.
    const auto menuBefore = _alarmPicker->menu();
    updateMenu();
    // A row that shows the same alarm again, as the same item, is left as it is.
    const auto selected = _alarmPicker->selectedItem();
    // The values are kept beside the pointer because an alarm can be edited in place: a change
    // from -900 to -3600 leaves the pointer equal, and only the offset shows that the selection is
    // out of date. The editable state belongs here too, since the early return also skips
    // setEnabled.
    ShownKey key{alarm.get(), alarm ? alarm->relativeOffset() : 0, alarm ? alarm->absoluteDate() : std::nullopt,
        alarm ? static_cast<int>(alarm->type()) : -1, alarm && alarm->isDefaultAlarm(),
        alarm && alarm->notRelativeToTravelTime(), isEditable()};
    // The selected item is compared as well, because choosing "Custom..." leaves _currentTrigger
    // alone. If the pop-up then stands on an item other than the recorded one, the selection is
    // made again.
    if (_alarmPicker->menu() == menuBefore && _shownKey == key && selected
        && static_cast<Trigger>(selected->tag()) == _currentTrigger)
        return;
    _shownKey = key;
    _alarmPicker->setEnabled(isEditable());
    // Always present, as updateMenu adds it to every menu it builds. It is hidden again at each
    // refresh and appears only when showOther gives it the alarm's own description.
    const auto other = _alarmPicker->menu()->itemWithTag(tagOf(Trigger::Other));
    other->setHidden(true);

    const auto event = this->event();
    // On an event with travel time, a default alarm that ignores the travel time is not shown as
    // the default item; it goes on to the later branches and is matched by type, date and offset.
    const bool isDetachedFromTravel = event && event->travelDuration() > 0 && alarm && alarm->notRelativeToTravelTime();
    const auto showOther = [&] {
        setMenuItem(
            *other, alarmDescriptionWithAbbreviation(false).value_or(""), alarmDescriptionWithAbbreviation(true));
        other->setHidden(false);
        _alarmPicker->selectItemWithTag(tagOf(Trigger::Other));
    };
    // The order decides. An e-mail alarm at -900 would match the 15-minute item by its offset, so
    // the type is tested first and the alarm keeps its own description. An alarm with an absolute
    // date also gets its description, even if its offset equals one in the table.
    if (!alarm)
        _alarmPicker->selectItemWithTag(tagOf(Trigger::None));
    else if (alarm->isTimeToLeaveAlarm())
        _alarmPicker->selectItemWithTag(tagOf(Trigger::TimeToLeave));
    else if (alarm->isDefaultAlarm() && !isDetachedFromTravel
        && _alarmPicker->menu()->itemWithTag(tagOf(Trigger::Default)))
        _alarmPicker->selectItemWithTag(tagOf(Trigger::Default));
    else if (alarm->type() == PnAlarmType::Procedure || alarm->type() == PnAlarmType::Email)
        showOther();
    else if (const auto trigger = triggerForRelativeOffset(alarm->relativeOffset());
             trigger != Trigger::Other && !alarm->absoluteDate())
        _alarmPicker->selectItemWithTag(tagOf(trigger));
    else
        showOther();
    // Read back from the pop-up rather than set in each branch, so the recorded code is that of
    // the item really selected; no selection counts as None.
    const auto chosen = _alarmPicker->selectedItem();
    _currentTrigger = chosen ? static_cast<Trigger>(chosen->tag()) : Trigger::None;
}

void PnUIAlarmGadget::updateMenu()
{
    const auto event = this->event();
    // Only one row at a time can offer the default alarm: while another alarm of the event is the
    // default, this row's menu leaves the item out.
    const bool otherIsDefault = event && std::ranges::any_of(event->alarms(), [&](const Ref<PnAlarm>& alarm) {
        return alarm != _alarm && alarm->isDefaultAlarm();
    });
    const auto defaultDescription = otherIsDefault ? std::nullopt : defaultAlarmDescriptionWithAbbreviation(false);
    const bool allDay = event && event->isAllDay();
    const MenuKey key{defaultDescription, _hasTravelTime(), allDay, event && event->eligibleForTravelAdvisories()};
    // A row that is shown again keeps its menu unless what the menu is made from has changed.
    if (_menuKey == key)
        return;
    _menuKey = key;

    _alarmPicker->setMenu(make<UxMenu>());
    // The short titles are stored by full title, so those of the previous menu would otherwise
    // stay behind.
    _alarmPicker->setAbbreviatedTitles({});
    if (defaultDescription) {
        const auto item = addMenuItemForTrigger(Trigger::Default);
        // Replaces the provisional title "Default" with the description of the calendar's default
        // alarm.
        setMenuItem(*item, *defaultDescription, defaultAlarmDescriptionWithAbbreviation(true));
    }
    addMenuItemForTrigger(Trigger::None);
    addMenuItemForTrigger(Trigger::Other);
    if (key.isEligibleForTravelAdvisories) {
        _alarmPicker->menu()->addItem(UxMenuItem::separatorItem());
        addMenuItemForTrigger(Trigger::TimeToLeave);
        _alarmPicker->menu()->addItem(UxMenuItem::separatorItem());
    }
    // The two kinds of event use separate, adjacent ranges of codes, and triggerForRelativeOffset
    // must search the same ranges; otherwise it could name an item that this menu lacks.
    const auto first = allDay ? Trigger::OnDayOfEvent : Trigger::AtTimeOfEvent;
    const auto last = allDay ? Trigger::OneWeekBefore : Trigger::TwoDaysBefore;
    for (auto code = tagOf(first); code <= tagOf(last); ++code)
        addMenuItemForTrigger(static_cast<Trigger>(code));
    const auto controller = viewController();
    if (controller && controller->settings() && controller->settings()->allowsCustomPickers) {
        _alarmPicker->menu()->addItem(UxMenuItem::separatorItem());
        addMenuItemForTrigger(Trigger::Custom);
    }
    _alarmPicker->setMenu(_alarmPicker->menu());
}

Ref<UxMenuItem> PnUIAlarmGadget::addMenuItemForTrigger(Trigger trigger)
{
    const auto item = make<UxMenuItem>("", weakly(this, &PnUIAlarmGadget::alarmTriggerSelected));
    item->setTag(tagOf(trigger));
    const bool travel = _hasTravelTime();
    // The Default and Other items get provisional wording here, which updateMenu and
    // updateWithAlarm replace before it is of use.
    setMenuItem(*item, titleForTrigger(trigger, false, travel).value_or(""), titleForTrigger(trigger, true, travel));
    _alarmPicker->menu()->addItem(item);
    return item;
}

void PnUIAlarmGadget::setMenuItem(
    UxMenuItem& item, const std::string& title, const std::optional<std::string>& abbreviatedTitle)
{
    item.setTitle(title);
    if (!abbreviatedTitle)
        return;
    // The whole map is fetched, extended and handed back, which keeps the entries of the other
    // items. An item without a short title adds nothing.
    auto titles = _alarmPicker->abbreviatedTitles();
    titles[title] = *abbreviatedTitle;
    _alarmPicker->setAbbreviatedTitles(std::move(titles));
}

std::optional<std::string> PnUIAlarmGadget::titleForTrigger(Trigger trigger, bool abbreviated, bool hasTravelTime)
{
    const auto code = tagOf(trigger);
    // Guards the table lookup below, since a tag cast to a trigger can hold any number.
    if (code < 0 || code > tagOf(Trigger::Custom))
        return std::nullopt;
    // These four have no titles in the table and must return before it is read. They also have no
    // short form.
    switch (trigger) {
    case Trigger::Default: return abbreviated ? std::nullopt : std::optional<std::string>("Default");
    case Trigger::None:
        return abbreviated ? std::nullopt : std::optional(localizedString("None (no selected alarm)", "None"));
    case Trigger::Other: return abbreviated ? std::nullopt : std::optional<std::string>("(x before)");
    case Trigger::Custom: return abbreviated ? std::nullopt : std::optional(localizedString("Custom..."));
    default: break;
    }
    // For the -900 row with travel time, the full title is "15 minutes before travel time" and the
    // short default is "15 min. before travel".
    const auto& titles = triggerTitles[code];
    if (!abbreviated)
        return localizedString(hasTravelTime ? titles.fullWithTravel : titles.full);
    return hasTravelTime ? localizedString(titles.shortKeyWithTravel, titles.shortTitleWithTravel)
                         : localizedString(titles.shortKey, titles.shortTitle);
}

UxTimeInterval PnUIAlarmGadget::relativeOffsetForTrigger(Trigger trigger)
{
    const auto code = tagOf(trigger);
    // Zero is not proof of "At time of event": None, Other, Custom and codes outside the table
    // give it too.
    return code >= 0 && code <= tagOf(Trigger::Custom) ? triggerTitles[code].offset : 0;
}

PnUIAlarmTrigger PnUIAlarmGadget::triggerForRelativeOffset(UxTimeInterval offset) const
{
    const auto event = this->event();
    const bool allDay = event && event->isAllDay();
    // Drops fractions of a second toward zero, so that -900.4 still matches -900; the comparison
    // below is exact.
    const auto seconds = std::trunc(offset);
    const auto first = allDay ? Trigger::OnDayOfEvent : Trigger::AtTimeOfEvent;
    const auto last = allDay ? Trigger::OneWeekBefore : Trigger::TwoDaysBefore;
    // Only the event's own kind is searched: -900 on an all-day event, or 32400 on a timed one,
    // gives Other.
    for (auto code = tagOf(first); code <= tagOf(last); ++code) {
        if (triggerTitles[code].offset == seconds)
            return static_cast<Trigger>(code);
    }
    return Trigger::Other;
}

std::optional<std::string> PnUIAlarmGadget::alarmDescriptionWithAbbreviation(bool abbreviated) const
{
    return DlmAlarmUtilities::descriptionForAlarm(
        _alarm, item(), abbreviated ? DlmAlarmDescriptionOptions::Abbreviated : DlmAlarmDescriptionOptions::None);
}

std::optional<std::string> PnUIAlarmGadget::defaultAlarmDescriptionWithAbbreviation(bool abbreviated) const
{
    const auto event = this->event();
    const auto defaults = event ? event->defaultAlarms() : std::vector<Ref<PnAlarm>>{};
    if (defaults.empty())
        return std::nullopt;
    // Only the first default alarm is described, the same one that updateAlarmWithTrigger adds.
    return DlmAlarmUtilities::descriptionForAlarm(defaults.front(), event,
        abbreviated ? DlmAlarmDescriptionOptions::Abbreviated : DlmAlarmDescriptionOptions::None);
}

void PnUIAlarmGadget::alarmTriggerSelected(UxMenuItem& sender)
{
    // Keeps the row alive to the end of the method, because a change of the alerts rebuilds the
    // rows and may release this one.
    const auto self = refTo(this);
    const auto trigger = static_cast<Trigger>(sender.tag());
    // Nothing is written here and _currentTrigger stays, so the row still knows what it showed
    // before the pop-up opened.
    if (trigger == Trigger::Custom) {
        PnUICustomAlarmViewController::popupForAlarmGadget(self);
        return;
    }
    if (trigger == _currentTrigger)
        return;
    // Runs while _currentTrigger still holds the previous choice, which decides what has to be
    // removed or switched off. The save comes last, when the event and the row agree.
    updateAlarmWithTrigger(trigger);
    _alarmPicker->selectItemWithTag(tagOf(trigger));
    _currentTrigger = trigger;
    saveCompleteChange();
}

void PnUIAlarmGadget::updateAlarmWithTrigger(Trigger trigger)
{
    const auto event = this->event();
    if (!event)
        return;
    const auto old = _currentTrigger;
    const auto offset = relativeOffsetForTrigger(trigger);
    const auto composite = alarmsContainer();
    // An empty row that receives an alarm no longer counts as a requested further alert. In the
    // other direction, choosing None sets the request, so that an empty row can remain beside the
    // other alarms.
    if (composite && old == Trigger::None && trigger != Trigger::None)
        composite->setShowingNewAlarm(false);
    else if (composite && trigger == Trigger::None && old != Trigger::None)
        composite->setShowingNewAlarm(true);

    // Going from 15 minutes to 1 hour before only sets -900 to -3600 on the same alarm object.
    // Every other change removes the old alarm first.
    if (isFixedOffset(old) && isFixedOffset(trigger) && _alarm) {
        _alarm->setRelativeOffset(offset);
        return;
    }
    if (_alarm)
        event->removeAlarm(_alarm);
    // Time to leave is switched on through the event's travel advisory behavior and not added as
    // an alarm, hence the return. Leaving it switches the behavior off before the new alarm is
    // added.
    if (old != Trigger::TimeToLeave && trigger == Trigger::TimeToLeave) {
        event->setTravelAdvisoryBehavior(PnTravelAdvisoryBehavior::Enabled);
        return;
    }
    if (old == Trigger::TimeToLeave)
        event->setTravelAdvisoryBehavior(PnTravelAdvisoryBehavior::Disabled);
    if (trigger == Trigger::Default) {
        // Without a default alarm nothing is added.
        if (const auto defaults = event->defaultAlarms(); !defaults.empty())
            event->addAlarm(defaults.front());
    } else if (trigger == Trigger::None)
        updateWithAlarm(nullptr);
    else
        event->addAlarm(PnAlarm::alarmWithRelativeOffset(offset));
}

bool PnUIAlarmGadget::showAddAlarmView()
{
    // Only showing asks about read-only; hiding does not, so a visible button can still be removed
    // once the inspector is read-only.
    return !isReadOnly() && _setAddButtonHidden(false);
}

bool PnUIAlarmGadget::hideAddAlarmView()
{
    return _setAddButtonHidden(true);
}

bool PnUIAlarmGadget::_setAddButtonHidden(bool hidden)
{
    const auto window = gadgetView()->window();
    // Without an available button or a key window nothing changes and the answer is false.
    // Otherwise the answer is true, even when the button already was in the requested state.
    if (!_addButtonAvailible || !window || !window->isKeyWindow())
        return false;
    _addButton->setHidden(hidden);
    // Follows setHidden, because the constraints are chosen by the button's visibility; the
    // notification comes after both, when the new layout is in place.
    updateConstraints();
    _container->sendTransientUIChangedNotification();
    return true;
}

bool PnUIAlarmGadget::_hasTravelTime() const
{
    const auto event = this->event();
    return event && event->travelDuration() > 0;
}

bool PnUIAlarmGadget::isEditable() const
{
    const auto event = this->event();
    return event && event->allowsAlarmModifications() && !isReadOnly();
}

bool PnUIAlarmGadget::shouldDisplay() const
{
    // An empty row serves only to add an alert, so it disappears when the event cannot be edited;
    // an existing alarm stays visible.
    return isEditable() || _alarm;
}

std::optional<std::string> PnUIAlarmGadget::labelString() const
{
    return localizedString("alert");
}

Ref<UxView> PnUIAlarmGadget::control() const
{
    return _container;
}

Ref<UxView> PnUIAlarmGadget::viewForBaselineAlignment() const
{
    // The pop-up and not its container, whose bottom edge lies one point lower.
    return _alarmPicker;
}

double PnUIAlarmGadget::baselineOffset() const
{
    const auto controller = viewController();
    return controller && controller->useWideSpacing() ? -1 : 0;
}

double PnUIAlarmGadget::preferredControlWidth() const
{
    const auto controller = viewController();
    if (!controller)
        return 0;
    double widest = 0;
    // Measured without travel time, so the width does not depend on the event. Default, None and
    // Other have no short title and are skipped; the rest get the default marker appended, except
    // Time to Leave.
    for (auto code = tagOf(Trigger::Default); code <= tagOf(Trigger::TwoHoursBefore); ++code) {
        const auto trigger = static_cast<Trigger>(code);
        auto title = titleForTrigger(trigger, true, false);
        if (!title)
            continue;
        if (trigger != Trigger::TimeToLeave)
            title = stringWithFormat("%@ %@", *title, DlmAlarmUtilities::defaultDesignator());
        widest = std::max(widest, UxTextWidth(*title, controller->expandedGadgetFont()));
    }
    return std::ceil(widest) + 30;
}

void PnUIAlarmGadget::updateConstraints()
{
    PnUILabeledGadget::updateConstraints();
    // Layout passes ask again and again; only a shown or hidden "+" changes the constraints.
    const bool isChange = !_alarmConstraints.empty();
    if (isChange && _constrainedWithButtonHidden == _addButton->isHidden())
        return;
    _constrainedWithButtonHidden = _addButton->isHidden();
    // The old set must be removed while the list still holds it; clearing first would leave it
    // active beside the new one.
    _container->removeConstraints(_alarmConstraints);
    const UxLayoutViews views{{"_alarmPicker", _alarmPicker.get()}, {"_addButton", _addButton.get()}};
    const UxLayoutMetrics metrics{{"minWidth", 0}};
    const auto add = [&](std::string_view format) {
        const auto constraints = UxLayoutConstraint::constraintsWithVisualFormat(format, {}, metrics, views);
        _alarmConstraints.insert(_alarmConstraints.end(), constraints.begin(), constraints.end());
    };
    _alarmConstraints.clear();
    // With 22 points for the pop-up and 1 below it, the container is 23 points high.
    add("V:|[_alarmPicker(==22)]-(1)-|");
    // A hidden view still takes part in layout. While hidden, the button is tied only to the
    // pop-up and not to the trailing edge, so it claims no width in the container; once shown, it
    // lies between the two.
    if (_addButton->isHidden()) {
        add("H:|[_alarmPicker(>=minWidth)]-(>=0)-|");
        add("H:|[_alarmPicker]-(3)-[_addButton]");
    } else
        add("H:|[_alarmPicker(>=minWidth)]-(3)-[_addButton]-(>=0)-|");
    // Added by hand, since the visual format cannot express alignment of centers between views.
    _alarmConstraints.push_back(make<UxLayoutConstraint>(
        _addButton, UxLayoutAttribute::CenterY, UxLayoutRelation::Equal, _alarmPicker, UxLayoutAttribute::CenterY));
    _container->addConstraints(_alarmConstraints);
    // A new row is laid out with the others; the "+" of a shown row comes and goes at once.
    if (isChange && _container->window())
        _container->layoutSubtreeIfNeeded();
}

}
