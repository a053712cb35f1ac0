#pragma once

#include "basework/UxObject.h"
#include "pendra/PnForward.h"

namespace dayloom {

class WqPerson;

enum class DlmIdentityKind { Sharee, Attendee };

/// The small questions about an attendee or a sharee: which name and address to show, and how text becomes one.
class DlmPnIdentityUtils {
public:
    /// The e-mail address, else the phone number as it is stored.
    static std::optional<std::string> addressForIdentity(const PnIdentity& identity);
    /// The same, with the phone number formatted.
    static std::optional<std::string> displayAddressForIdentity(const PnIdentity& identity);
    /// The name; the formatted phone number when the name is only a number.
    static std::optional<std::string> displayNameForIdentity(const PnIdentity& identity);
    /// These two are empty for an identity that has neither.
    static std::string displayAddressUsingNameAsBackupForIdentity(const PnIdentity& identity);
    static std::string displayNameUsingAddressAsBackupForIdentity(const PnIdentity& identity);
    /// The text of a token that is being edited, such as "Ann Lee <ann@example.org>".
    static std::string tokenFieldFormattedAddressForIdentity(const PnIdentity& identity);

    /// Formats a phone number, and leaves any other text as it is.
    static std::string identityNameFromString(std::string_view text);
    /// A new attendee or sharee for an e-mail address or a phone number. Other text gives an attendee known by name
    /// only, but no sharee.
    static Ref<PnIdentity> identityFromWqString(std::string_view text, DlmIdentityKind kind);

    /// Someone without an e-mail address can be added only where the event's account supports phone numbers.
    static bool canAddIdentity(const PnIdentity& identity, const Ref<PnEvent>& event);
    static bool canAddIdentityFromWqPerson(const WqPerson& person, const Ref<PnEvent>& event);
};

}
