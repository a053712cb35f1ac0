#pragma once

#include <string_view>

namespace dayloom {

/// A dragged calendar event.
inline constexpr std::string_view DlmPasteboardTypeEvent = "com.vorlent.Tempix.pasteboard.event";

/// Server groups: an array of dictionaries with "GroupIdentifier" and "DisplayName".
inline constexpr std::string_view ZEBGroupPboardType = "ZEBGroupPboardType";
/// Rooms and resources: arrays of data, each a serialised dictionary with "TYPE", "CN" and "ZEBURI".
inline constexpr std::string_view ZEBLocationPboardType = "ZEBLocationPboardType";
inline constexpr std::string_view ZEBResourcePboardType = "ZEBResourcePboardType";

/// Invitees: an array of dictionaries with "name", "URL", "email", "phoneNumber" and "userType".
inline constexpr std::string_view PnUIAttendeePasteboardType = "PnUIAttendeePasteboardType";
/// People as address fields write them: an array of texts such as "Ann Lee <ann@example.org>".
inline constexpr std::string_view IkpAddressPasteboardType = "IkpAddressPasteboardType";

}
