#include "pendra/PnReminder.h"

#include "pendra/PnObjectPrivate.h"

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

std::vector<std::string> PnReminder::contactIdentifiers() const
{
    return get(*this, field::contacts);
}

void PnReminder::setContactIdentifiers(const std::vector<std::string>& identifiers)
{
    set(*this, field::contacts, identifiers);
}

}
