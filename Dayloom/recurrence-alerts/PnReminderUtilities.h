#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"

namespace dayloom {

class PnAlarm;
class PnReminder;

/// The alarm that holds the reminder's alert: the one shown first.
Ref<PnAlarm> singleAlarm(const PnReminder& reminder);
/// When the single alarm goes off: its date, or its offset from the due date. None without an alarm.
std::optional<UxDate> alarmTime(const PnReminder& reminder);
/// The due day at nine in the morning, in the current calendar; none without a due date.
std::optional<UxDate> allDayDueDate(const PnReminder& reminder);

}
