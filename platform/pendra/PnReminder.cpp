/*
 * Reads and writes a reminder's fields in its record and picks the alarm that represents it.
 * Completion has no flag of its own: it is the presence of a completion date, so both setters for
 * it act on the same field.
 */
#include "pendra/PnReminder.h"

#include "pendra/PnAlarm.h"
#include "pendra/PnObjectPrivate.h"
#include "pendra/PnStructuredLocation.h"

#include <algorithm>

namespace dayloom {

using namespace pendra;

PnReminder::PnReminder()
    : PnCalendarItem(PnKind::Reminder)
{
}

Ref<PnReminder> PnReminder::reminderWithEventStore(const Ref<PnEventStore>& store)
{
    const auto reminder = makeIn<PnReminder>(store);
    reminder->setTimeZone(UxTimeZone::defaultTimeZone());
    return reminder;
}

std::optional<UxDate> PnReminder::dueDate() const
{
    return timeOf(*this, field::due);
}

void PnReminder::setDueDate(std::optional<UxDate> date)
{
    setTime(*this, field::due, date);
}

void PnReminder::setCompleted(bool completed)
{
    // Completing a completed reminder changes nothing, which preserves its original completion
    // date.
    if (completed != isCompleted())
        setCompletionDate(completed ? std::optional(UxDate::now()) : std::nullopt);
}

std::optional<UxDate> PnReminder::completionDate() const
{
    return get(*this, field::completed);
}

void PnReminder::setCompletionDate(std::optional<UxDate> date)
{
    set(*this, field::completed, date);
}

int PnReminder::priority() const
{
    return get(*this, field::priority);
}

void PnReminder::setPriority(int priority)
{
    set(*this, field::priority, priority);
}

Ref<PnAlarm> PnReminder::bestDisplayAlarm() const
{
    const auto alarms = this->alarms();
    const auto due = dueDate();
    // An alarm's own date takes precedence over its offset, and the special none date means no
    // moment at all. Otherwise the offset is added to the due date: minus 15 minutes on 9:00 gives
    // 8:45.
    const auto momentOf = [&](const Ref<PnAlarm>& alarm) -> std::optional<UxDate> {
        if (const auto date = alarm->absoluteDate())
            return *date == PnAlarm::noneTriggerDate() ? std::nullopt : date;
        return due ? std::optional(*due + alarm->relativeOffset()) : std::nullopt;
    };
    Ref<PnAlarm> earliest;
    std::optional<UxDate> earliestMoment;
    for (const auto& alarm : alarms) {
        const auto moment = momentOf(alarm);
        // The strict comparison lets the alarm listed first win a tie. Moments already past are
        // compared like others.
        if (moment && (!earliestMoment || *moment < *earliestMoment)) {
            earliest = alarm;
            earliestMoment = moment;
        }
    }
    if (earliest)
        return earliest;
    // Only reached when no alarm has a moment; a proximity counts here even without a location.
    const auto placed = std::ranges::find_if(alarms,
        [](const auto& alarm) { return alarm->structuredLocation() || alarm->proximity() != PnAlarmProximity::None; });
    if (placed != alarms.end())
        return *placed;
    return alarms.empty() ? nullptr : alarms.front();
}

bool PnReminder::hasLocationAlarm() const
{
    return std::ranges::any_of(alarms(), [](const auto& alarm) { return alarm->structuredLocation() != nullptr; });
}

std::vector<std::string> PnReminder::contactIdentifiers() const
{
    return get(*this, field::contacts);
}

void PnReminder::setContactIdentifiers(const std::vector<std::string>& identifiers)
{
    set(*this, field::contacts, identifiers);
}

}
