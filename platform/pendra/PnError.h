/*
 * Declares the domain and the codes of the calendar errors, and the function that builds an error
 * from a code.
 */
#pragma once

#include "basework/UxError.h"

#include <string_view>

namespace dayloom {

inline constexpr std::string_view PnErrorDomain = "PnErrorDomain";

// Values after the first follow from position, so inserting a code renumbers those below it.
enum class PnErrorCode {
    NoCalendar = 1,
    NoSource,
    NoTitle,
    NoDates,
    DatesInverted,
    CalendarReadOnly,
    WrongEntityType,
    InvitationCannotMove,
    InvalidRecurrenceRule,
    AttachmentUnreadable,
    ObjectGone,
    NotStorable,
    CannotOpen,
    ForeignFile,
    NewerFile,
    DamagedFile,
    DiskFull,
    FileReadOnly,
    Locked,
    DiskFailure,
};

/// The error of that code, with its sentence for the user.
UxError PnError(PnErrorCode code);

}
