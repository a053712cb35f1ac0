/*
 * Decides which attendees may join or leave an event, whether one of them is its organizer, and
 * which part of a reply's comment is shown. None of these methods changes the event, and a missing
 * participant or URL leads to no.
 */
#include "basework/UxString.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "zebcore/ZebAutoComment.h"

namespace dayloom {

bool PnEvent::isValidAttendee(const Ref<PnAttendee>& attendee, const Ref<PnCalendar>& calendar) const
{
    if (!attendee || !calendar)
        return false;
    const auto URL = attendee->URL();
    return URL && !URL->absoluteString().empty() && lowercased(URL->scheme()) != "wq";
}

bool PnEvent::allowsAttendeeRemoval(const Ref<PnAttendee>& attendee) const
{
    if (!attendee || !allowsAttendeesModifications())
        return false;
    // Someone who cannot edit the event may remove only attendees whose schedule status is still
    // None.
    return isEditable() || attendee->participantScheduleStatus() == PnParticipantScheduleStatus::None;
}

bool PnEvent::organizerIsRepresentedByAttendee(const Ref<PnAttendee>& attendee) const
{
    const auto organizer = this->organizer();
    if (!attendee || !organizer)
        return false;
    const auto organizerURL = organizer->URL();
    const auto attendeeURL = attendee->URL();
    return organizerURL && attendeeURL
        && lowercased(organizerURL->absoluteString()) == lowercased(attendeeURL->absoluteString());
}

std::optional<std::string> PnEvent::responseCommentForDisplay() const
{
    const auto comment = responseComment();
    // A missing comment becomes an empty string, so it ends as none, just like one that was
    // entirely automatic.
    auto shown = comment ? ZebStringWithAutoCommentRemoved(*comment) : std::string();
    return shown.empty() ? std::nullopt : std::optional(std::move(shown));
}

}
