#include "pendra/PnObjectPrivate.h"
#include "pendra/storage/RecurrencePrivate.h"

namespace dayloom {

using namespace pendra;

PnRecurrenceRule::PnRecurrenceRule()
    : PnObject(PnKind::Rule)
{
}

void PnRecurrenceRule::init(const PnRecurrencePattern& pattern, const std::optional<PnRecurrenceEnd>& end)
{
    setLive(*this, ruleWithPattern(pattern));
    setRecurrenceEnd(end);
}

void PnRecurrenceRule::init(PnRecurrenceFrequency frequency, int interval, const std::optional<PnRecurrenceEnd>& end)
{
    init({.frequency = frequency, .interval = interval}, end);
}

PnRecurrencePattern PnRecurrenceRule::pattern() const
{
    return patternOf(recordOf(*this));
}

std::optional<PnRecurrenceEnd> PnRecurrenceRule::recurrenceEnd() const
{
    const PnRecurrenceEnd end{get(*this, field::until), get(*this, field::count)};
    return end != PnRecurrenceEnd() ? std::optional(end) : std::nullopt;
}

void PnRecurrenceRule::setRecurrenceEnd(const std::optional<PnRecurrenceEnd>& end)
{
    if (end == recurrenceEnd())
        return;
    const auto date = end ? end->endDate : std::nullopt;
    set(*this, field::count, end && !date ? end->occurrenceCount : 0);
    set(*this, field::until, date);
    set(*this, field::untilOnClock,
        date ? std::optional(UxTimeZone::defaultTimeZone().wallClockTimeForDate(*date)) : std::nullopt);
}

}
