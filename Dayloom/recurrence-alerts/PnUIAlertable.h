#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"
#include "pendra/PnAlarm.h"
#include "zebcore/GvLocation.h"

#include <memory>

namespace dayloom {

/// One interface for the time, place and person alerts of a reminder and of a reminder list, which map them onto
/// their alarms differently. It holds the object it stands for; none of its operations saves.
class PnUIAlertable {
public:
    virtual ~PnUIAlertable() = default;

    /// The place of the place alert.
    virtual Ref<PnStructuredLocation> structuredLocation() const = 0;
    virtual void removeStructuredLocation() = 0;
    /// The place on one line, and in full; empty without one.
    virtual std::string preferredLocationString() const = 0;
    virtual std::string completeLocationString() const = 0;
    /// Sets the place alert's place, with the contact label that it stands for, which may be empty.
    virtual void setLocation(const std::optional<GvLocation>& location, const std::string& address,
        const std::string& label, double radius) = 0;
    virtual void setProximity(PnAlarmProximity proximity) = 0;
    virtual PnAlarmProximity proximity() const = 0;
    /// The time of the time alert.
    virtual std::optional<UxDate> alarmTime() const = 0;
    /// None clears the time alert.
    virtual void setAlarmTime(std::optional<UxDate> date) = 0;
    /// The contact of the person alert.
    virtual std::optional<std::string> personIdentifier() const = 0;
    virtual void setPersonIdentifier(const std::optional<std::string>& identifier) = 0;
};

/// The alerts of a reminder or a reminder list; null for any other object.
std::unique_ptr<PnUIAlertable> alertableFor(const Ref<PnObject>& object);

}
