/*
 * Shows the organizer, in one read-only text field, the invitees' comments and proposed times.
 * `setObject` and `updateWithChanges` rebuild a cache of the invitees with something to say; the
 * visibility and the text are both taken from that cache, so they are as fresh as its last
 * rebuild.
 */
#include "Dayloom/people/PnUIAttendeeCommentGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxFormat.h"
#include "jvkit/JvkAvailabilityDescriptionGenerator.h"
#include "jvkit/JvkNotificationDescriptionGenerator.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"

namespace dayloom {

void PnUIAttendeeCommentGadget::init(const Ref<PnViewController>& viewController)
{
    PnUISingleTextFieldGadget::init(viewController);
    textField()->setEditable(false);
    // Selecting stays possible so that the text can be copied.
    textField()->setSelectable(true);
}

std::optional<PnChangeSummary> PnUIAttendeeCommentGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedAttendeeComment, PnChangedAttendeeAlternateTimeProposal};
}

void PnUIAttendeeCommentGadget::setObject(const Ref<PnObject>& object)
{
    PnUISingleTextFieldGadget::setObject(object);
    _refreshCachedProperties();
}

void PnUIAttendeeCommentGadget::updateWithChanges(const PnChangeSummary* changes)
{
    PnUISingleTextFieldGadget::updateWithChanges(changes);
    // Must come before `currentComments`, which reads the cache and not the event.
    _refreshCachedProperties();
    // Set again after the base class's update, so that the field ends up read-only whatever that
    // did.
    textField()->setEditable(false);
    textField()->setAttributedStringValue(currentComments().value_or(UxAttributedString()));
}

void PnUIAttendeeCommentGadget::_refreshCachedProperties()
{
    _cachedParticipantsWithComment.clear();
    const auto event = this->event();
    for (const auto& attendee : event ? event->attendees() : std::vector<Ref<PnAttendee>>()) {
        // A comment that consists of automatic text alone is empty after this and does not count.
        const auto comment =
            JvkNotificationDescriptionGenerator::stringWithAutoCommentRemoved(attendee->comment().value_or(""));
        if (!comment.empty() || attendee->proposedStartDate())
            _cachedParticipantsWithComment.push_back(attendee);
    }
    _cachedShouldDisplay = event && !_cachedParticipantsWithComment.empty() && event->isOrganizedByCurrentUser();
}

std::optional<UxAttributedString> PnUIAttendeeCommentGadget::currentComments() const
{
    const auto controller = viewController();
    const auto font = controller ? controller->gadgetFont() : UxFont();
    const UxTextAttributes note{.font = font, .foregroundColor = UxColor::secondaryLabelColor()};
    const UxTextAttributes name{.font = font, .foregroundColor = PnUIInspectorContext::contentTextColor()};
    // A short gap between entries rather than a whole empty line.
    const UxTextAttributes gap{.font = UxFont::systemFontOfSize(4), .foregroundColor = UxColor::labelColor()};
    UxAttributedString text;
    const auto addEntry = [&](const UxAttributedString& entry) {
        // The gap goes in front of every entry but the first: two entries give one gap, a single
        // entry none.
        if (text.length() > 0)
            text.append(UxAttributedString("\n\n", gap));
        text.append(entry);
    };
    // One invitee can give two entries, the proposed time before the comment.
    for (const auto& attendee : _cachedParticipantsWithComment) {
        const auto attendeeName = attendee->name();
        // The sentence needs a name, so a proposal from an invitee without one adds no entry.
        if (const auto proposed = attendee->proposedStartDate(); proposed && attendeeName)
            addEntry(UxAttributedString(
                JvkAvailabilityDescriptionGenerator::attendeeProposedANewTime(*proposed, *attendeeName), note));
        const auto comment =
            JvkNotificationDescriptionGenerator::stringWithAutoCommentRemoved(attendee->comment().value_or(""));
        if (comment.empty())
            continue;
        auto entry = UxAttributedString(stringWithFormat(localizedString("%@: "), attendeeName.value_or("")), name);
        entry.append(UxAttributedString(comment, note));
        addEntry(entry);
    }
    return text.length() > 0 ? std::optional(text) : std::nullopt;
}

}
