#include "Dayloom/recurrence-alerts/PnUIAlertable.h"

#include "Dayloom/recurrence-alerts/PnCalendarAlertable.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnReminder.h"

namespace dayloom {
namespace {

class ReminderAlertable final : public PnUIAlertable {
public:
    explicit ReminderAlertable(Ref<PnReminder> reminder)
        : _reminder(std::move(reminder))
    {
    }

    Ref<PnStructuredLocation> structuredLocation() const override { return dayloom::structuredLocation(*_reminder); }
    void removeStructuredLocation() override { dayloom::removeStructuredLocation(*_reminder); }
    std::string preferredLocationString() const override { return dayloom::preferredLocationString(*_reminder); }
    std::string completeLocationString() const override { return dayloom::completeLocationString(*_reminder); }
    void setLocation(const std::optional<GvLocation>& location, const std::string& address, const std::string& label,
        double radius) override
    {
        dayloom::setLocation(*_reminder, location, address, label, radius);
    }
    void setProximity(PnAlarmProximity proximity) override { dayloom::setProximity(*_reminder, proximity); }
    PnAlarmProximity proximity() const override { return dayloom::proximity(*_reminder); }
    std::optional<UxDate> alarmTime() const override { return dayloom::alarmTime(*_reminder); }
    void setAlarmTime(std::optional<UxDate> date) override { dayloom::setAlarmTime(*_reminder, date); }
    std::optional<std::string> personIdentifier() const override { return dayloom::personIdentifier(*_reminder); }
    void setPersonIdentifier(const std::optional<std::string>& identifier) override
    {
        dayloom::setPersonIdentifier(*_reminder, identifier);
    }

private:
    Ref<PnReminder> _reminder;
};

class ListAlertable final : public PnUIAlertable {
public:
    explicit ListAlertable(Ref<PnCalendar> list)
        : _list(std::move(list))
    {
    }

    Ref<PnStructuredLocation> structuredLocation() const override { return dayloom::structuredLocation(*_list); }
    void removeStructuredLocation() override { dayloom::removeStructuredLocation(*_list); }
    std::string preferredLocationString() const override { return dayloom::preferredLocationString(*_list); }
    /// A list has no fuller text of its place.
    std::string completeLocationString() const override { return dayloom::preferredLocationString(*_list); }
    void setLocation(const std::optional<GvLocation>& location, const std::string& address, const std::string& label,
        double radius) override
    {
        dayloom::setLocation(*_list, location, address, label, radius);
    }
    void setProximity(PnAlarmProximity proximity) override { dayloom::setProximity(*_list, proximity); }
    PnAlarmProximity proximity() const override { return dayloom::proximity(*_list); }
    std::optional<UxDate> alarmTime() const override { return dayloom::alarmTime(*_list); }
    void setAlarmTime(std::optional<UxDate> date) override { dayloom::setAlarmTime(*_list, date); }
    /// A list has no person alert.
    std::optional<std::string> personIdentifier() const override { return std::nullopt; }
    void setPersonIdentifier(const std::optional<std::string>&) override {}

private:
    Ref<PnCalendar> _list;
};

}

std::unique_ptr<PnUIAlertable> alertableFor(const Ref<PnObject>& object)
{
    if (auto reminder = as<PnReminder>(object))
        return std::make_unique<ReminderAlertable>(std::move(reminder));
    if (auto list = as<PnCalendar>(object))
        return std::make_unique<ListAlertable>(std::move(list));
    return nullptr;
}

}
