/*
 * Gives attendee replies as constant text in the upper-case spelling of iCalendar's participation
 * status, so the values must stay exactly as they are.
 */
#pragma once

#include <string_view>

namespace dayloom {

// An attendee's reply, as calendar protocols spell it.
inline constexpr std::string_view ZebManagedAttendeeStatusNeedsAction = "NEEDS-ACTION";
inline constexpr std::string_view ZebManagedAttendeeStatusAccepted = "ACCEPTED";
inline constexpr std::string_view ZebManagedAttendeeStatusDeclined = "DECLINED";
inline constexpr std::string_view ZebManagedAttendeeStatusTentative = "TENTATIVE";
// The attendee has passed the invitation on to someone else.
inline constexpr std::string_view ZebManagedAttendeeStatusDelegated = "DELEGATED";

}
