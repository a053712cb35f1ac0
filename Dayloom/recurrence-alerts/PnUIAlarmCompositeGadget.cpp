/*
 * Shows an event's alerts as a stack of rows, one for each alarm, with an empty row where a new
 * alert can be entered. updateWithDiff does the main work: it matches the alarms to existing rows,
 * makes the missing ones, discards the rest, then sorts, links and lays out the result. The order
 * of _alarmGadgets is the order on screen, so sorting has to come before the constraints are
 * built. _showingNewAlarm asks for an empty row beside existing alarms and lasts until setObject
 * resets it.
 */
#include "Dayloom/recurrence-alerts/PnUIAlarmCompositeGadget.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmButton.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnSource.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

/// Default alarm first, then time to leave, then the others nearest the event first, then the empty row.
int rankOf(const PnUIAlarmGadget& row)
{
    const auto& alarm = row.alarm();
    if (!alarm)
        return 3;
    if (alarm->isDefaultAlarm())
        return 0;
    return alarm->isTimeToLeaveAlarm() ? 1 : 2;
}

bool isInside(const Ref<UxResponder>& responder, const UxView& ancestor)
{
    // No responder, or one that is not a view, counts as outside.
    const auto view = as<UxView>(responder);
    return view && view->isDescendantOf(&ancestor);
}

}

void PnUIAlarmCompositeGadget::init(const Ref<PnViewController>& viewController)
{
    PnUICompositeGadget::init(viewController);
}

// Appends a row that has no alarm and no place in the layout yet. The caller has to give it its
// alarm and see that updateConstraints runs afterwards.
Ref<PnUIAlarmGadget> PnUIAlarmCompositeGadget::addAlarmGadget()
{
    const auto row = make<PnUIAlarmGadget>(refTo(this));
    // The row is placed by the constraints built below; ones derived from its frame would conflict
    // with them.
    row->view()->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(row->view());
    _alarmGadgets.push_back(row);
    updateKeyViewLoop();
    return row;
}

void PnUIAlarmCompositeGadget::addNoneAlarmGadget()
{
    addAlarmGadget()->updateWithAlarm(nullptr);
    updateGadgetsAddButton();
}

void PnUIAlarmCompositeGadget::addNewAlarmGadget()
{
    const auto self = refTo(this);
    // Set before the rebuild, which reads it to decide on the empty row. Passing null instead of a
    // change summary skips the check for relevant changes.
    _showingNewAlarm = true;
    updateWithDiff(nullptr);
}

void PnUIAlarmCompositeGadget::updateGadgetsAddButton()
{
    const auto event = this->event();
    const auto calendar = event ? event->calendar() : nullptr;
    const auto source = calendar ? calendar->source() : nullptr;
    // One empty row takes the "+" from all rows, so a second empty one cannot be requested while
    // the first is unfilled.
    const bool hasEmptyRow = std::ranges::any_of(_alarmGadgets, [](const auto& row) { return !row->alarm(); });
    const bool available = !hasEmptyRow && source && source->supportsMultipleAlarms();
    for (const auto& row : _alarmGadgets)
        row->setAddButtonAvailible(available);
}

std::optional<PnChangeSummary> PnUIAlarmCompositeGadget::interestedChangeKeys() const
{
    // A change of calendar matters because its source decides whether several alarms, and so the
    // "+", are offered.
    return PnChangeSummary{PnChangedAlarmsAdded, PnChangedAlarmsRemoved, PnChangedAlarmsModified, PnChangedTravelTime,
        PnChangedAllDay, PnChangedCalendar};
}

bool PnUIAlarmCompositeGadget::shouldDisplay() const
{
    const auto event = this->event();
    if (!event || !isExpanded() || !event->allowsAlarmModifications())
        return false;
    // A read-only inspector shows no empty row, so without alarms it shows no row at all.
    return !isReadOnly() || event->hasAlarms() || event->timeToLeaveAlarm();
}

bool PnUIAlarmCompositeGadget::isEditable() const
{
    const auto event = this->event();
    return event && event->allowsAlarmModifications();
}

void PnUIAlarmCompositeGadget::setObject(const Ref<PnObject>&)
{
    _showingNewAlarm = false;
}

std::vector<Ref<PnUIGadget>> PnUIAlarmCompositeGadget::subgadgets() const
{
    return {_alarmGadgets.begin(), _alarmGadgets.end()};
}

double PnUIAlarmCompositeGadget::preferredWidth() const
{
    const auto self = refTo(const_cast<PnUIAlarmCompositeGadget*>(this));
    // The width is measured on a temporary row that joins neither the list nor the view.
    return self ? make<PnUIAlarmGadget>(self)->preferredWidth() : 0;
}

bool PnUIAlarmCompositeGadget::updateWithDiff(const PnChangeSummary* changes)
{
    const auto self = refTo(this);
    const auto event = this->event();
    const bool displays = shouldDisplay();
    // Recorded before the early return, so that a change of visibility is reported once even when
    // the rows are not rebuilt.
    const bool visibilityChanged = std::exchange(_wasDisplaying, displays) != displays;
    // A birthday's rows are rebuilt even while they are not displayed.
    if ((changes && !isInterestedInChanges(changes)) || (!displays && !(event && event->isBirthday())))
        return visibilityChanged;

    const auto window = view()->window();
    // Has to be asked while the old rows are still in the view, since a removed row no longer
    // counts as inside it.
    const bool hadFocus = window && isInside(window->firstResponder(), *view());
    // A row that shows the same alarm again is kept and refreshed, so that its views stay where they are laid out.
    auto previous = std::exchange(_alarmGadgets, {});
    // Moves a matching row from the old list to the new one. Taking it out of the old list means
    // that it cannot serve two alarms, and whatever remains there at the end is what must leave
    // the view.
    const auto reuse = [&](const auto& matches) -> Ref<PnUIAlarmGadget> {
        const auto found = std::ranges::find_if(previous, matches);
        if (found == previous.end())
            return nullptr;
        auto row = *found;
        previous.erase(found);
        // As a new row would, it starts without its "+".
        row->addButton()->setHidden(true);
        _alarmGadgets.push_back(row);
        return row;
    };
    const auto show = [&](const Ref<PnAlarm>& alarm) {
        auto row = reuse([&](const auto& candidate) {
            const auto& shown = candidate->alarm();
            // The time-to-leave row is matched by its kind, so it survives a change of alarm
            // object; other rows must hold the same alarm.
            return alarm->isTimeToLeaveAlarm() ? shown && shown->isTimeToLeaveAlarm() : shown == alarm;
        });
        (row ? row : addAlarmGadget())->updateWithAlarm(alarm);
    };

    const auto timeToLeave = event ? event->timeToLeaveAlarm() : nullptr;
    if (timeToLeave)
        show(timeToLeave);
    const auto alarms = event ? event->alarms() : std::vector<Ref<PnAlarm>>{};
    for (const auto& alarm : alarms)
        show(alarm);
    // Two alarms give two rows, or three after a new one was requested; no alarms at all give one
    // empty row. A read-only inspector gets no empty row in any of these cases.
    const bool wantsEmptyRow = _showingNewAlarm || (!timeToLeave && alarms.empty());
    if (wantsEmptyRow && !isReadOnly()) {
        if (const auto row = reuse([](const auto& candidate) { return !candidate->alarm(); }))
            row->updateWithAlarm(nullptr);
        else
            addNoneAlarmGadget();
    }
    for (const auto& row : previous)
        row->view()->removeFromSuperview();

    // Reused and new rows were appended in the order they were matched, so the key view loop and
    // the constraints have to wait for the sort.
    _sortRows();
    updateKeyViewLoop();
    updateGadgetsAddButton();
    updateConstraints();
    // The keyboard returns to the first key view of the gadget, not to the exact view that had it,
    // which may have been removed.
    if (hadFocus && window && firstKeyView())
        window->makeFirstResponder(firstKeyView());
    return true;
}

void PnUIAlarmCompositeGadget::_sortRows()
{
    // The sort is stable, so rows that compare equal keep the order in which they were built. For
    // offsets -300 and -900 the difference is -600, which puts -300 first; -300 and -300.5
    // truncate to 0 and stay as they were.
    std::ranges::stable_sort(_alarmGadgets, [](const auto& a, const auto& b) {
        const int rankA = rankOf(*a);
        const int rankB = rankOf(*b);
        if (rankA != rankB)
            return rankA < rankB;
        // Offsets less than a second apart count as the same.
        return rankA == 2 && std::trunc(b->alarm()->relativeOffset() - a->alarm()->relativeOffset()) < 0;
    });
}

void PnUIAlarmCompositeGadget::updateConstraints()
{
    // The rows update their own constraints each time, even when the stack around them is left as
    // it is.
    for (const auto& row : _alarmGadgets)
        row->updateConstraints();
    // The rows' places change only when they are rebuilt.
    if (std::exchange(_constrainedRows, _alarmGadgets) == _alarmGadgets && !_existingConstraints.empty())
        return;
    const auto& root = view();
    root->removeConstraints(_existingConstraints);
    _existingConstraints.clear();
    const auto container = enclosingGadgetContainer();
    const auto metrics = container ? container->metrics() : UxLayoutMetrics{};
    // Without a container, or without this metric, the rows touch.
    const auto between = metrics.contains(PnUIGadgetContainerBetweenSpacingExpanded)
        ? metrics.find(PnUIGadgetContainerBetweenSpacingExpanded)->second
        : 0.0;
    const auto add = [&](std::string_view format, const UxLayoutViews& views) {
        const auto constraints =
            UxLayoutConstraint::constraintsWithVisualFormat(format, {}, {{"between", between}}, views);
        // Collected here so that the next rebuild can remove exactly these constraints and no
        // others.
        _existingConstraints.insert(_existingConstraints.end(), constraints.begin(), constraints.end());
    };
    Ref<UxView> previous;
    for (const auto& row : _alarmGadgets) {
        const auto& rowView = row->view();
        add("H:|[alarmView]|", {{"alarmView", rowView.get()}});
        // Three rows give a pin to the top, two gaps and a pin to the bottom.
        if (previous)
            add("V:[previousAlarmView]-(between)-[alarmView]",
                {{"previousAlarmView", previous.get()}, {"alarmView", rowView.get()}});
        else
            add("V:|[alarmView]", {{"alarmView", rowView.get()}});
        previous = rowView;
    }
    // The pin to the bottom lets the rows determine the height of the view; without rows there is
    // nothing to pin.
    if (previous)
        add("V:[previousAlarmView]|", {{"previousAlarmView", previous.get()}});
    root->addConstraints(_existingConstraints);
}

}
