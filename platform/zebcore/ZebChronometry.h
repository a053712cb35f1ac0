#pragma once

#include "basework/dates/UxCalendar.h"

namespace dayloom {

// The names of notifications, each without a sender.
inline constexpr std::string_view ZebTimeZoneChangedNotification = "com.vorlent.calendar.TimeZoneChanged";
inline constexpr std::string_view ZebLocaleChangedNotification = "com.vorlent.calendar.LocaleChanged";
/// The host posts this on the default centre when the user turns time-zone support on or off.
inline constexpr std::string_view ZEBPreferences_enableTimeZoneSupportChangedNotification =
    "ZEBPreferences_enableTimeZoneSupportChangedNotification";

/// The zone and the calendar in which the user's calendars are shown. Safe on any thread.
class ZebChronometry {
public:
    /// The default zone, unless another has been set.
    static UxTimeZone activeTimeZone();
    static void setActiveTimeZone(const std::optional<UxTimeZone>& zone);

    /// The current calendar, unless another has been set; always in the active zone.
    static UxCalendar activeCalendar();
    static void setActiveCalendar(const std::optional<UxCalendar>& calendar);

    /// A host calls these after it has changed a zone or the locale. They post on the default and on the distributed
    /// centre, so that the views of every process follow. Main thread only.
    static void postTimeZoneChanged();
    static void postLocaleChanged();
};

}
