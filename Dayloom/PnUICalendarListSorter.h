#pragma once

#include "basework/UxObject.h"
#include "pendra/PnForward.h"

namespace dayloom {

/// The order of every list of accounts and calendars. A comparator answers -1 when the first comes before the second,
/// 1 when it comes after, and 0 for the same place. Safe on any thread.
class PnUICalendarListSorter {
public:
    /// The local account first and nested local ones last; else in the user's order, then by title.
    static int pnSourceComparator(const PnSource& first, const PnSource& second);
    /// By account, then in display order, then by title.
    static int pnCalendarComparator(const PnCalendar& first, const PnCalendar& second);
    /// By `orderForOtherCalendar`; equal positions answer 1.
    static int pnOtherCalendarComparator(const PnCalendar& first, const PnCalendar& second);
    /// 0 for birthdays, 1 for holidays and 2 for suggested events. Any other calendar is logged, and answers -1.
    static int orderForOtherCalendar(const PnCalendar& calendar);
};

/// An empty test passes every calendar.
using PnUICalendarTest = std::function<bool(const Ref<PnCalendar>&)>;

std::vector<Ref<PnSource>> sortedSourcesEnabledForEntityType(PnEventStore& store, PnEntityType type);
std::vector<Ref<PnCalendar>> sortedCalendarsForEntityType(
    PnEventStore& store, PnEntityType type, const PnUICalendarTest& passingTest = {});
std::vector<Ref<PnCalendar>> sortedCalendarsForEntityType(
    const PnSource& source, PnEntityType type, const PnUICalendarTest& passingTest = {});

}
