/*
 * Turns an error code into an error that can be shown to the user. The code selects an English
 * sentence, which serves as the key for the localized text, and the error carries the domain, the
 * code's number and that text. Nothing is stored between calls, so the sentence is looked up anew
 * for each error.
 */
#include "pendra/PnError.h"

#include "basework/UxFormat.h"

namespace dayloom {
namespace {

// Answers the key, not the translation; PnError passes it to localizedString under the same
// "Pendra" name. Changing a sentence here therefore changes its key too.
std::string_view sentenceFor(PnErrorCode code)
{
    // Without a default label, a compiler that warns of unhandled enumerators can point out a new
    // code that has no sentence yet.
    switch (code) {
    case PnErrorCode::NoCalendar: return textKey("The item is not in a calendar.", "Pendra");
    case PnErrorCode::NoSource: return textKey("The calendar is not in an account.", "Pendra");
    case PnErrorCode::NoTitle: return textKey("A calendar needs a name.", "Pendra");
    case PnErrorCode::NoDates: return textKey("The event needs a start and an end.", "Pendra");
    case PnErrorCode::DatesInverted: return textKey("The event must start before it ends.", "Pendra");
    case PnErrorCode::CalendarReadOnly: return textKey("That calendar cannot be changed.", "Pendra");
    case PnErrorCode::WrongEntityType: return textKey("That calendar does not hold this kind of item.", "Pendra");
    case PnErrorCode::InvitationCannotMove:
        return textKey("An event with invitees cannot be moved to that account.", "Pendra");
    case PnErrorCode::InvalidRecurrenceRule: return textKey("The repeat rule is not valid.", "Pendra");
    case PnErrorCode::AttachmentUnreadable: return textKey("An attached file could not be copied.", "Pendra");
    case PnErrorCode::ObjectGone: return textKey("The item has been deleted.", "Pendra");
    case PnErrorCode::NotStorable: return textKey("The object cannot be saved in this calendar database.", "Pendra");
    case PnErrorCode::CannotOpen: return textKey("The calendar database could not be opened.", "Pendra");
    case PnErrorCode::ForeignFile: return textKey("The file is not a calendar database.", "Pendra");
    case PnErrorCode::NewerFile: return textKey("The calendar database was made by a newer version.", "Pendra");
    case PnErrorCode::DamagedFile: return textKey("The calendar database is damaged.", "Pendra");
    case PnErrorCode::DiskFull: return textKey("The disk is full.", "Pendra");
    case PnErrorCode::FileReadOnly: return textKey("The calendar database is read-only.", "Pendra");
    case PnErrorCode::Locked: return textKey("The calendar database is in use by another program.", "Pendra");
    // Leaves the switch for the general sentence below, which also catches a number outside the
    // enumeration that was cast to the type.
    case PnErrorCode::DiskFailure: break;
    }
    return textKey("The calendar database could not be read or written.", "Pendra");
}

}

UxError PnError(PnErrorCode code)
{
    // The number is the enumerator's own value: NoCalendar gives 1 and DiskFailure 20.
    return {std::string(PnErrorDomain), static_cast<int>(code), localizedString(sentenceFor(code), {}, "Pendra")};
}

}
