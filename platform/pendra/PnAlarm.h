#pragma once

#include "basework/UxURL.h"
#include "basework/dates/UxDate.h"
#include "pendra/PnObject.h"

namespace dayloom {

enum class PnAlarmType { Display = 0, Audio = 1, Procedure = 2, Email = 3 };
enum class PnAlarmProximity { None = 0, Arriving = 1, Leaving = 2, ConnectingToCar = 3, DisconnectingFromCar = 4 };

/// An alert at a date, at an offset from an item's start, or at a place.
class PnAlarm : public PnObject {
public:
    PnAlarm();
    static Ref<PnAlarm> alarmWithRelativeOffset(UxTimeInterval offset);
    static Ref<PnAlarm> alarmWithAbsoluteDate(UxDate date);
    /// The date of an alarm that goes off at a place and never at a time.
    static constexpr UxDate noneTriggerDate() { return UxDate::withTimeIntervalSince1970(-2208988800); }

    /// Negative before the start. Setting the offset drops the date, and setting a date drops the offset.
    UxTimeInterval relativeOffset() const;
    void setRelativeOffset(UxTimeInterval offset);
    std::optional<UxDate> absoluteDate() const;
    void setAbsoluteDate(std::optional<UxDate> date);

    Ref<PnStructuredLocation> structuredLocation() const;
    void setStructuredLocation(const Ref<PnStructuredLocation>& location);
    PnAlarmProximity proximity() const;
    void setProximity(PnAlarmProximity proximity);

    /// Follows from which of the four targets below are set.
    PnAlarmType type() const;
    std::optional<std::string> soundName() const;
    void setSoundName(const std::optional<std::string>& name);
    std::optional<std::string> emailAddress() const;
    void setEmailAddress(const std::optional<std::string>& address);
    std::optional<UxURL> url() const;
    void setUrl(const std::optional<UxURL>& url);
    std::optional<std::string> bookmark() const;
    void setBookmark(const std::optional<std::string>& data);

    bool isDefaultAlarm() const;
    void setDefaultAlarm(bool isDefault);
    bool isTimeToLeaveAlarm() const;
    void setTimeToLeaveAlarm(bool isTimeToLeave);
    bool notRelativeToTravelTime() const;
    void setNotRelativeToTravelTime(bool notRelative);
};

}
