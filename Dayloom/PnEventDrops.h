#pragma once

#include "basework/UxObject.h"
#include "basework/UxPropertyList.h"
#include "basework/UxURL.h"
#include "pendra/PnForward.h"

namespace dayloom {

class UxPasteboard;
class WqPerson;

// These turn what is dropped into an event's content. None of them saves, or looks for duplicates.

/// Invites the people of the shared address book, the vCards, and the rooms and resources on the pasteboard.
/// Answers whether it holds any of those types, even when nobody could be made from them.
bool draggedWqPeople(PnEvent& event, const UxPasteboard& pasteboard);
/// The same for groups: one of the address book adds its members, and one of a server is added as a group.
bool draggedWqGroup(PnEvent& event, const UxPasteboard& pasteboard);

/// These two answer whether an invitee could be made.
bool addAttendeeFromWqPerson(PnEvent& event, const WqPerson& person);
bool addAttendeeFromAttendeeRep(PnEvent& event, const UxData& record);

/// These two take only the URLs of files, and answer whether the event has more attachments than before.
bool addAttachmentsFromDraggingPasteboard(PnEvent& event, const UxPasteboard& pasteboard);
bool addAttachmentsWithURLs(PnEvent& event, const std::vector<UxURL>& URLs);

}
