#pragma once

#include "pendra/PnCalendarItem.h"

namespace dayloom {

/// Something to be done, in a list.
class PnReminder : public PnCalendarItem {
public:
    PnReminder();
    /// A new reminder in the default zone, without a list.
    static Ref<PnReminder> reminderWithEventStore(const Ref<PnEventStore>& store);

    PnEntityType entityType() const override { return PnEntityType::Reminder; }

    /// The start of the day when the reminder is all-day.
    std::optional<UxDate> dueDate() const;
    void setDueDate(std::optional<UxDate> date);

    bool isCompleted() const { return completionDate().has_value(); }
    /// Completes it now, unless it is completed already.
    void setCompleted(bool completed);
    std::optional<UxDate> completionDate() const;
    void setCompletionDate(std::optional<UxDate> date);

    /// From 1, the highest, to 9; 0 for none.
    int priority() const;
    void setPriority(int priority);

    /// The alarm to show for the reminder: the first to go off, then one with a place, then the first of all. An alarm
    /// without a moment (no date, or an offset without a due date) still counts.
    Ref<PnAlarm> bestDisplayAlarm() const;
    /// Whether an alarm has a place, at whatever proximity.
    bool hasLocationAlarm() const;

    /// The people whom the reminder is about.
    std::vector<std::string> contactIdentifiers() const;
    void setContactIdentifiers(const std::vector<std::string>& identifiers);
};

}
