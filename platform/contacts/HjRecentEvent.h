#pragma once

#include "basework/UxPropertyList.h"
#include "basework/dates/UxDate.h"

#include <string>

namespace dayloom {

enum class HjAddressKind { Email = 0, PhoneNumber = 1, MapLocation = 2 };

enum class HjRecentEventOptions : unsigned {
    None = 0,
    /// The user chose the address, and did not merely receive something from it.
    UserInitiated = 1,
};

/// Where recents are kept apart: those of invitees, sharees and event places, and those of reminders' places.
inline constexpr std::string_view HjRecentsDomainCalendar = "com.vorlent.calendar";
inline constexpr std::string_view HjRecentsDomainNudgelistLocation = "com.vorlent.reminders.location";

/// One use of an address, for a list of recent contacts.
struct HjRecentEvent {
    std::string address;
    std::string displayName;
    HjAddressKind kind = HjAddressKind::Email;
    UxDate date;
    HjRecentEventOptions options = HjRecentEventOptions::None;
    /// How much the use counts beside others; none counts as one.
    std::optional<double> weight;
    /// Stored with the address as it is and answered back in later runs; a dictionary, or no value.
    UxPropertyList metadata;

    bool operator==(const HjRecentEvent&) const = default;
};

}
