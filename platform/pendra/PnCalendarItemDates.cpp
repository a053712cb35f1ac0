/*
 * Keeps an item's start, end and due dates as numbers whose meaning depends on the item: seconds
 * since 1970 when it is timed in a zone, a reading of the clock when it floats, a midnight on the
 * clock when it is all-day. Setters reach storeTime, which picks the form, and dateOf turns the
 * number back into a date. A change of zone or of the all-day flag therefore reads the dates from
 * a copy of the record made beforehand, then stores them anew.
 */
#include "pendra/PnObjectPrivate.h"
#include "pendra/storage/TimesPrivate.h"

namespace dayloom {

using namespace pendra;

namespace {

using State = PnObject::Private::State;

constexpr field::Number allTimes[] = {field::start, field::end, field::due};

/// Stores the midnight before the date, or after it for an end, and remembers the time of day.
void storeMidnight(State& state, field::Number time, UxDate date, const UxTimeZone& zone)
{
    // An end at 15:00 moves on to the next midnight and remembers 54000 - 86400 = -32400. A date
    // already at midnight leaves the remembered time alone, so an all-day item can change days and
    // still get its time back.
    const double reading = zone.wallClockTimeForDate(date);
    double midnight = dayOf(reading) * secondsPerDay;
    // Where the clocks skip midnight, the day's first moment reads otherwise.
    if (zone.dateForWallClockTime(midnight) != date) {
        if (time.name == field::end.name)
            midnight += secondsPerDay;
        state.timesOfDay[time.name] = reading - midnight;
    }
    state.values.set(time, midnight);
}

void storeTime(State& state, field::Number time, std::optional<UxDate> date)
{
    auto& item = state.values;
    if (!date)
        item.set(time, std::nullopt);
    else if (item.get(field::allDay))
        storeMidnight(state, time, *date, clockZone(item));
    else
        item.set(time, isFloating(item) ? clockZone(item).wallClockTimeForDate(*date) : date->timeIntervalSince1970());
}

void widenToMidnights(State& state, const Record& timed)
{
    state.timesOfDay.clear();
    for (const auto time : allTimes) {
        if (const auto date = dateOf(timed, time))
            storeMidnight(state, time, *date, clockZone(timed));
    }
    auto& item = state.values;
    // Only an event without length at midnight gets here. It must fill a day, and the remembered
    // -86400 makes it empty again later.
    if (item.get(field::start) && item.get(field::start) == item.get(field::end)) {
        item.set(field::end, *item.get(field::start) + secondsPerDay);
        state.timesOfDay[field::end.name] = -secondsPerDay;
    }
}

void restoreTimesOfDay(State& state, const Record& allDay)
{
    // Clearing the times at the end makes a second call yield plain midnights. Monday 22:00 to
    // Tuesday 02:00, widened and then cut to Monday, would come back ending on Monday at 02:00, so
    // it becomes midnight to midnight.
    const auto restore = [&] {
        for (const auto time : allTimes) {
            if (const auto midnight = allDay.get(time))
                storeTime(
                    state, time, clockZone(state.values).dateForWallClockTime(*midnight + state.timesOfDay[time.name]));
        }
        state.timesOfDay.clear();
    };
    restore();
    // An overnight event that was since cut to one day cannot have its times back.
    if (areDatesInverted(state.values))
        restore();
}

}

std::optional<UxDate> pendra::timeOf(const PnCalendarItem& item, field::Number time)
{
    return withState(item, [&](State& state) { return dateOf(state.values, time); });
}

void pendra::setTime(PnCalendarItem& item, field::Number time, std::optional<UxDate> date)
{
    withState(item, [&](State& state) {
        if (date != dateOf(state.values, time))
            storeTime(state, time, date);
    });
}

std::optional<UxDate> PnCalendarItem::startDate() const
{
    return timeOf(*this, field::start);
}

void PnCalendarItem::setStartDate(std::optional<UxDate> date)
{
    setTime(*this, field::start, date);
}

std::optional<UxTimeZone> PnCalendarItem::timeZone() const
{
    return get(*this, field::timeZone);
}

void PnCalendarItem::setTimeZone(const std::optional<UxTimeZone>& zone)
{
    withState(*this, [&](State& state) {
        const auto before = state.values;
        state.values.set(field::timeZone, zone);
        // Seconds since 1970 are the same in each zone, so only gaining or losing a zone needs a
        // conversion.
        if (isFloating(before) == isFloating(state.values))
            return;
        for (const auto time : allTimes)
            storeTime(state, time, dateOf(before, time));
    });
}

bool PnCalendarItem::isAllDay() const
{
    return get(*this, field::allDay);
}

void PnCalendarItem::setAllDay(bool allDay)
{
    withState(*this, [&](State& state) {
        const auto before = state.values;
        // Widening twice would forget the times of day.
        if (before.get(field::allDay) == allDay)
            return;
        state.values.set(field::allDay, allDay);
        if (allDay)
            widenToMidnights(state, before);
        else
            restoreTimesOfDay(state, before);
    });
}

}
