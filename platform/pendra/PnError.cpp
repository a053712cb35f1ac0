#include "pendra/PnError.h"

#include "basework/UxFormat.h"

namespace dayloom {
namespace {

std::string_view sentenceFor(PnErrorCode code)
{
    switch (code) {
    case PnErrorCode::NoCalendar: return "The item is not in a calendar.";
    case PnErrorCode::NoSource: return "The calendar is not in an account.";
    case PnErrorCode::NoTitle: return "A calendar needs a name.";
    case PnErrorCode::NoDates: return "The event needs a start and an end.";
    case PnErrorCode::DatesInverted: return "The event must start before it ends.";
    case PnErrorCode::CalendarReadOnly: return "That calendar cannot be changed.";
    case PnErrorCode::WrongEntityType: return "That calendar does not hold this kind of item.";
    case PnErrorCode::InvitationCannotMove: return "An event with invitees cannot be moved to that account.";
    case PnErrorCode::InvalidRecurrenceRule: return "The repeat rule is not valid.";
    case PnErrorCode::AttachmentUnreadable: return "An attached file could not be copied.";
    case PnErrorCode::ObjectGone: return "The item has been deleted.";
    case PnErrorCode::NotStorable: return "The object cannot be saved in this calendar database.";
    case PnErrorCode::CannotOpen: return "The calendar database could not be opened.";
    case PnErrorCode::ForeignFile: return "The file is not a calendar database.";
    case PnErrorCode::NewerFile: return "The calendar database was made by a newer version.";
    case PnErrorCode::DamagedFile: return "The calendar database is damaged.";
    case PnErrorCode::DiskFull: return "The disk is full.";
    case PnErrorCode::FileReadOnly: return "The calendar database is read-only.";
    case PnErrorCode::Locked: return "The calendar database is in use by another program.";
    case PnErrorCode::DiskFailure: break;
    }
    return "The calendar database could not be read or written.";
}

}

UxError PnError(PnErrorCode code)
{
    return {std::string(PnErrorDomain), static_cast<int>(code), localizedString(sentenceFor(code), {}, "Pendra")};
}

}
