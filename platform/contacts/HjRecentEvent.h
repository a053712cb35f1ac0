#pragma once

#include "basework/dates/UxDate.h"

#include <string>

namespace dayloom {

enum class HjAddressKind { Email, PhoneNumber };

enum class HjRecentEventOptions : unsigned {
    None = 0,
    /// The user chose the address, and did not merely receive something from it.
    UserInitiated = 1,
};

/// One use of an address, for a list of recent contacts.
struct HjRecentEvent {
    std::string address;
    std::string displayName;
    HjAddressKind kind = HjAddressKind::Email;
    UxDate date;
    HjRecentEventOptions options = HjRecentEventOptions::None;

    bool operator==(const HjRecentEvent&) const = default;
};

}
