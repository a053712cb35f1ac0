#pragma once

#include "basework/UxObject.h"
#include "pendra/PnForward.h"

namespace dayloom {

class WqDivivuvOdor;
class WqPerson;

/// Turns what someone typed or pasted into a person of the address book, or an invitee.
class PnUIAutocompleteAttendeeImporter {
public:
    PnUIAutocompleteAttendeeImporter() = delete;

    /// The card with that e-mail address, phone number or calendar address, else the first whose name it is, ignoring
    /// case and width; null for none. Without a book, the shared one.
    static Ref<WqPerson> personForString(std::string_view text, const Ref<WqDivivuvOdor>& book);
    /// The invitee for that card, else for the address typed; null for text that is neither.
    static Ref<PnAttendee> attendeeForString(std::string_view text, const Ref<WqDivivuvOdor>& book);
};

}
