#!/usr/bin/env python3
"""Prints random recurrence rules, one a line, with the starts that python-dateutil gives them.

Usage: expansion_reference.py SEED COUNT

A line is: zone start timing frequency interval week-start weekdays month-days months weeks year-days positions
count until window-end : starts. Times are seconds since 1970, lists are joined by commas, "-" is none, and a weekday
is "day:number" with 1 for Sunday. Timing is 0 for an event in the zone, 1 for an all-day one and 2 for one that
floats, which the store reads in the zone. A start the rule does not pick still counts as the first occurrence, and a count
includes it, as in the store.
"""

import datetime as dates
import random
import sys
from datetime import datetime, timedelta
from zoneinfo import ZoneInfo

from dateutil import rrule

ZONES = ["America/New_York", "Europe/Berlin", "Australia/Sydney", "Asia/Kolkata"]
FREQUENCIES = [rrule.DAILY, rrule.WEEKLY, rrule.MONTHLY, rrule.YEARLY]
WINDOW_DAYS = 800


def weekday_number(dateutil_weekday):
    return (dateutil_weekday + 1) % 7 + 1


def some(chance, make):
    return make() if random.random() < chance else []


def settled(moment):
    """The moment as the store holds it: a time inside a skipped hour becomes the time after it."""
    return datetime.fromtimestamp(moment.timestamp(), moment.tzinfo)


def random_start(zone):
    day = datetime(2025, 1, 1) + timedelta(days=random.randrange(3 * 365))
    # Half past one and half past two fall into the hours that clocks skip or repeat.
    hour, minute = random.choice([(2, 30), (1, 30), (random.randrange(24), random.choice([0, 15, 45]))])
    start = day.replace(hour=hour, minute=minute, tzinfo=ZoneInfo(zone))
    return settled(start)


def random_rule(frequency):
    weekdays = []
    if frequency != rrule.DAILY or random.random() < 0.3:
        days = random.sample(range(7), random.choice([1, 1, 2, 3, 5]))
        numbered = frequency in (rrule.MONTHLY, rrule.YEARLY) and random.random() < 0.5
        weekdays = [(day, random.choice([1, 2, 3, 4, -1, -2]) if numbered else 0) for day in days]
        weekdays = some(0.7, lambda: weekdays)
    month_days = []
    if frequency != rrule.WEEKLY:
        month_days = some(0.35, lambda: random.sample([1, 15, 28, 29, 30, 31, -1, -2], random.choice([1, 1, 2])))
    months = some(0.3 if frequency != rrule.WEEKLY else 0.1, lambda: random.sample(range(1, 13), random.choice([1, 2, 4])))
    weeks = year_days = []
    if frequency == rrule.YEARLY and not any(number for _, number in weekdays) and random.random() < 0.25:
        # dateutil miscounts the weeks of the year before when week 52 or 53 reaches into January, so only the first
        # and the last week stand for the turn of the year.
        weeks = random.sample([1, 2, 10, 20, -1, -2], random.choice([1, 2]))
    if frequency == rrule.YEARLY and not weeks and random.random() < 0.15:
        year_days = random.sample([1, 59, 60, 100, 200, 365, 366, -1, -306], random.choice([1, 2]))
    positions = some(0.25, lambda: random.sample([1, 2, 3, -1, -2], random.choice([1, 1, 2])))
    return weekdays, month_days, months, weeks, year_days, positions


def listed(values):
    return ",".join(str(value) for value in values) or "-"


def case():
    zone = random.choice(ZONES)
    timing = random.choices([0, 1, 2], [70, 15, 15])[0]
    all_day = timing == 1
    frequency = random.choice(FREQUENCIES)
    interval = random.choice([1, 1, 1, 2, 3, 4])
    week_start = random.randrange(7)
    weekdays, month_days, months, weeks, year_days, positions = random_rule(frequency)
    start = random_start(zone)
    if all_day:
        start = start.replace(hour=0, minute=0)
    count = random.choice([0, 0, random.randrange(1, 40)])
    until = None
    if not count and random.random() < 0.5:
        until = settled(start + timedelta(days=random.randrange(1, WINDOW_DAYS), hours=random.randrange(24)))
    window_end = settled(start + timedelta(days=WINDOW_DAYS))

    # Set positions count in the whole week of the start, where dateutil counts only from the start on.
    first, picked_weekdays = start, weekdays
    if frequency == rrule.WEEKLY:
        first = start - timedelta(days=(start.weekday() - week_start) % 7)
        picked_weekdays = weekdays or [(start.weekday(), 0)]
    rule = rrule.rrule(frequency, dtstart=first, interval=interval, wkst=week_start,
                       byweekday=[rrule.weekday(day, number or None) for day, number in picked_weekdays] or None,
                       bymonthday=month_days or None, bymonth=months or None, byweekno=weeks or None,
                       byyearday=year_days or None, bysetpos=positions or None,
                       until=min(until, window_end) if until else window_end)
    # The window ends at an instant, which a time in a skipped hour may pass though its reading does not.
    starts = [start] + [moment for moment in rule if start < moment and moment.timestamp() < window_end.timestamp()]
    if count:
        starts = starts[:count]

    fields = [zone, int(start.timestamp()), timing, FREQUENCIES.index(frequency), interval,
              weekday_number(week_start), listed(f"{weekday_number(day)}:{number}" for day, number in weekdays),
              listed(month_days), listed(months), listed(weeks), listed(year_days), listed(positions), count,
              int(until.timestamp()) if until else "-", int(window_end.timestamp())]
    return " ".join(str(field) for field in fields) + " : " + " ".join(str(int(moment.timestamp())) for moment in starts)


def main():
    # A rule that picks nothing is searched up to this year, which lies past every window.
    dates.MAXYEAR = 2032
    random.seed(int(sys.argv[1]))
    for _ in range(int(sys.argv[2])):
        print(case())


if __name__ == "__main__":
    main()
