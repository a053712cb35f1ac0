/*
 * Works out whom the commit of an event must tell and what, and answers the questions about the
 * user's role on which that depends. The live event is compared with an object rebuilt from its
 * committed record, and diffFromCommitted condenses the result into flags. scheduleChange reads
 * those flags and fills an Outbox along the invitee's or the organizer's path, while
 * scheduleRemoval looks at the committed state alone. Scheduling a change also marks attendees of
 * the live event, so a second call no longer finds them uninvited.
 */
#include "pendra/PnEventSchedulingPrivate.h"
#include "pendra/PnObjectPrivate.h"
#include "pendra/storage/TimesPrivate.h"

#include <algorithm>

namespace dayloom {

using namespace pendra;

namespace {

using Attendees = std::vector<Ref<PnAttendee>>;
using Kind = PnSchedulingMessage::Kind;

bool isInvitee(const PnEvent& event)
{
    return event.currentUserGeneralizedParticipantRole() == PnGeneralizedParticipantRole::Invitee;
}

bool mayReply(const PnEvent& event)
{
    // Common gate for the user's answer, comment, proposed time and forwarding; a canceled event
    // takes none of them.
    return isInvitee(event) && event.allowsAlarmModifications() && event.status() != PnEventStatus::Canceled;
}

bool isUnscheduled(const Ref<PnAttendee>& attendee)
{
    // A forced send counts whatever the statuses say. Otherwise both tests must hold, so an
    // attendee who is already recorded as Accepted is not invited again merely because no sending
    // was noted. The <= relies on the order in which the statuses are declared.
    return attendee->scheduleForceSend()
        || (attendee->participantScheduleStatus() == PnParticipantScheduleStatus::None
            && attendee->participantStatus() <= PnParticipantStatus::Pending);
}

template<class Test>
Attendees where(Attendees attendees, Test test)
{
    // Only the list is a copy. Its elements are references, so marking a filtered attendee changes
    // the same object that the original list holds.
    std::erase_if(attendees, std::not_fn(test));
    return attendees;
}

Attendees othersIn(const PnEvent& event)
{
    return where(event.attendees(), std::not_fn(&PnAttendee::isCurrentUser));
}

Attendees othersOnlyIn(const PnEvent& event, const PnEvent& otherState)
{
    // The order of the arguments sets the direction: with A and B committed and B and C live,
    // (live, committed) gives C, who was added, and (committed, live) gives A, who was removed.
    // People are matched with isEqualToParticipant because the two states hold different objects.
    const auto known = otherState.attendees();
    return where(othersIn(event), [&](const auto& attendee) {
        return std::ranges::none_of(known, [&](const auto& other) { return other->isEqualToParticipant(attendee); });
    });
}

/// The event in its committed state; an empty event for a new one.
Ref<PnEvent> committedEvent(const PnEvent& event)
{
    const auto committed = committedOf(event);
    return std::static_pointer_cast<PnEvent>(
        objectFromRecord(event.eventStore(), PnKind::Event, committed ? *committed : Record()));
}

PnParticipantStatus ownStatus(const PnEvent& event)
{
    const auto me = event.selfAttendee();
    // Unknown stands for "not an attendee", so two states that both lack the user compare as equal
    // in requiresReschedule.
    return me ? me->participantStatus() : PnParticipantStatus::Unknown;
}

/// The record without what concerns only the user.
Record sharedRecord(const PnEvent& event)
{
    auto record = recordOf(event);
    for (const auto name : {slot::alarms, slot::travelStart, slot::endLocation, field::availability.name,
             field::container.name, field::privacy.name, field::junk.name, field::travelTime.name,
             field::travelAdvisory.name, field::suggestionKey.name})
        record.assign(name, nullptr);
    std::erase_if(record.fields, [](const auto& entry) { return entry.first.starts_with(field::customPrefix); });

    Record::Parts others;
    // The list is rebuilt without the user's own entry, so a change to that entry alone does not
    // count as a shared change and sends no update.
    for (const auto& attendee : othersIn(event))
        others.push_back(recordOf(*attendee));
    record.setParts(slot::attendees, std::move(others));
    return record;
}

bool requiresReschedule(const PnEvent& before, const PnEvent& after)
{
    // The result depends on the role: for an invitee it means a changed answer or comment,
    // otherwise a change that matters to people who were already attending. A new event, or one
    // committed without attendees, has no such people; its invitees are found through
    // isUnscheduled instead.
    if (after.isNew() || !before.hasAttendees())
        return false;
    if (isInvitee(after))
        return ownStatus(before) != ownStatus(after) || before.responseComment() != after.responseComment();
    const auto old = recordOf(before);
    const auto live = recordOf(after);
    constexpr std::string_view essentials[] = {field::title.name, field::eventStatus.name, slot::location, slot::rules};
    return !haveSameDates(old, live) || !othersOnlyIn(before, after).empty()
        || std::ranges::any_of(essentials, [&](auto name) { return !isSame(old, live, name); });
}

void markAsScheduled(const Attendees& attendees)
{
    for (const auto& attendee : attendees) {
        // Clearing the flag and moving the schedule status off None is what makes isUnscheduled
        // false from here on. Callers must therefore finish filtering by isUnscheduled before they
        // mark anyone.
        attendee->setScheduleForceSend(false);
        attendee->setParticipantScheduleStatus(addressOf(*attendee)
                ? PnParticipantScheduleStatus::Sent
                : PnParticipantScheduleStatus::RecipientNotRecognized);
        if (attendee->participantStatus() == PnParticipantStatus::Unknown)
            attendee->setParticipantStatus(PnParticipantStatus::Pending);
    }
}

struct Outbox {
    void add(Kind kind, const Attendees& recipients)
    {
        // Dropping empty lists here lets callers pass whatever their filters leave. The iterators
        // convert attendee references to participant references, since the two vector types do not
        // convert directly.
        if (!recipients.empty())
            messages.push_back({kind, event, span, {recipients.begin(), recipients.end()}});
    }

    void addForOrganizer(Kind kind) { messages.push_back({kind, event, span, {event->organizer()}}); }

    Ref<PnEvent> event;
    PnSpan span;
    std::vector<PnSchedulingMessage> messages;
};

void scheduleAsInvitee(Outbox& outbox, const PnEvent& before, const PnDiff& diff)
{
    // A proposal takes the place of a reply: declining and proposing another time in one commit
    // sends a single Proposal. Forwarding is decided separately below, so it can come on top of
    // either.
    if (diff.hasNewProposedTime)
        outbox.addForOrganizer(Kind::Proposal);
    else if (diff.requiresReschedule)
        outbox.addForOrganizer(Kind::Reply);
    if (diff.hasForwardedAttendees) {
        const auto added = othersOnlyIn(*outbox.event, before);
        markAsScheduled(added);
        outbox.add(Kind::Forward, added);
    }
}

void scheduleAsOrganizer(Outbox& outbox, const PnEvent& before, const PnDiff& diff)
{
    auto& event = *outbox.event;
    // Changes the live event, and does so before any message is made for it.
    if (event.hasAttendees() && !event.organizer() && event.calendar())
        event.setOrganizer(event.calendar()->defaultOrganizerForNewItems());
    // Collected before anyone is marked, because marking empties this selection. The update below
    // must also come before the marking, or newcomers would get an Update besides their
    // Invitation. With A and B told earlier, A removed, C added and the title changed, B gets the
    // Update, A the Cancellation and C the Invitation.
    const auto uninvited = where(othersIn(event), isUnscheduled);
    if (diff.hasSharedChanges && !event.isNew()) {
        const auto kind = event.status() == PnEventStatus::Canceled ? Kind::Cancellation : Kind::Update;
        outbox.add(kind, where(othersIn(event), std::not_fn(isUnscheduled)));
    }
    // Looks at the committed attendees, so someone who was added and removed again without ever
    // being scheduled hears nothing.
    outbox.add(Kind::Cancellation, where(othersOnlyIn(before, event), std::not_fn(isUnscheduled)));
    markAsScheduled(uninvited);
    outbox.add(Kind::Invitation, uninvited);
}

}

bool pendra::hasUnsentChanges(const PnEvent& event)
{
    // Reads the diff only; unlike scheduleChange, asking leaves the event as it was.
    const auto diff = event.diffFromCommitted();
    return diff->requiresReschedule || diff->hasUnscheduledAttendees || diff->hasNewProposedTime
        || diff->hasForwardedAttendees;
}

std::vector<PnSchedulingMessage> pendra::scheduleChange(const Ref<PnEvent>& event, PnSpan span)
{
    // Taken first, because scheduling alters the event that it describes. An event of someone
    // else's that does not list the user matches neither branch and gives no messages.
    const auto diff = event->diffFromCommitted();
    Outbox outbox{event, span};
    if (diff->isDifferent && isInvitee(*event))
        scheduleAsInvitee(outbox, *committedEvent(*event), *diff);
    else if (diff->isDifferent && !event->isOrganizedBySomeoneElse())
        scheduleAsOrganizer(outbox, *committedEvent(*event), *diff);
    return outbox.messages;
}

std::vector<PnSchedulingMessage> pendra::scheduleRemoval(const Ref<PnEvent>& event, PnSpan span)
{
    // Starts from the committed state, so attendees added in an uncommitted edit are not told of a
    // removal. An event that was already committed as canceled sends no second cancellation.
    Outbox outbox{committedEvent(*event), span};
    if (!outbox.event->isOrganizedBySomeoneElse() && outbox.event->status() != PnEventStatus::Canceled)
        outbox.add(Kind::Cancellation, where(othersIn(*outbox.event), std::not_fn(isUnscheduled)));
    return outbox.messages;
}

PnGeneralizedParticipantRole PnEvent::currentUserGeneralizedParticipantRole() const
{
    using enum PnGeneralizedParticipantRole;
    if (isOrganizedBySomeoneElse())
        return selfAttendee() ? Invitee : None;
    // Attendees without an organizer still make the user the organizer; scheduleAsOrganizer relies
    // on this state to fill one in.
    return organizer() || hasAttendees() ? Organizer : None;
}

PnAttendeesStatus PnEvent::attendeesStatus() const
{
    const auto others = othersIn(*this);
    // Raises anything below Pending to Pending, so one Unknown and one Pending attendee together
    // still count as all pending.
    const auto allSay = [&](PnParticipantStatus status) {
        return std::ranges::all_of(others, [&](const auto& other) {
            return std::max(other->participantStatus(), PnParticipantStatus::Pending) == status;
        });
    };
    const auto isOutOfReach = [](const auto& other) {
        return other->participantScheduleStatus() > PnParticipantScheduleStatus::Delivered;
    };
    // Must come first: all_of is true for an empty list, so an event without others would
    // otherwise be reported as Undeliverable.
    if (others.empty())
        return PnAttendeesStatus::None;
    if (std::ranges::all_of(others, isOutOfReach))
        return PnAttendeesStatus::Undeliverable;
    // A single attendee who has been scheduled is enough to turn NotYetInvited into AllPending.
    if (allSay(PnParticipantStatus::Pending))
        return std::ranges::all_of(others, isUnscheduled) ? PnAttendeesStatus::NotYetInvited
                                                          : PnAttendeesStatus::AllPending;
    if (allSay(PnParticipantStatus::Tentative))
        return PnAttendeesStatus::AllTentative;
    if (allSay(PnParticipantStatus::Accepted))
        return PnAttendeesStatus::AllAccepted;
    return allSay(PnParticipantStatus::Declined) ? PnAttendeesStatus::AllDeclined : PnAttendeesStatus::Mixed;
}

bool PnEvent::allowsAttendeesModifications() const
{
    // Whoever can edit the event needs a source that supports invitations; an invitee can only
    // forward it, and only while a reply is possible.
    return isEditable() ? sourceSupports(*this, PnSourceCapability::Invitations)
                        : mayReply(*this) && sourceSupports(*this, PnSourceCapability::Forwarding);
}

bool PnEvent::allowsParticipantStatusModifications() const
{
    return mayReply(*this);
}

bool PnEvent::allowsResponseCommentModifications() const
{
    return mayReply(*this) && sourceSupports(*this, PnSourceCapability::ResponseComments);
}

bool PnEvent::allowsProposedTimeModifications() const
{
    return mayReply(*this) && sourceSupports(*this, PnSourceCapability::ProposedTimes);
}

// The comment and the proposed dates are kept on the user's own attendee. When the user is not
// among the attendees, the getters give nothing and the setters have no effect.
std::optional<std::string> PnEvent::responseComment() const
{
    const auto me = selfAttendee();
    return me ? me->comment() : std::nullopt;
}

void PnEvent::setResponseComment(const std::optional<std::string>& comment)
{
    if (const auto me = selfAttendee())
        me->setComment(comment);
}

std::optional<UxDate> PnEvent::proposedStartDate() const
{
    const auto me = selfAttendee();
    return me ? me->proposedStartDate() : std::nullopt;
}

void PnEvent::setProposedStartDate(std::optional<UxDate> date)
{
    if (const auto me = selfAttendee())
        me->setProposedStartDate(date);
}

std::optional<UxDate> PnEvent::proposedEndDate() const
{
    const auto me = selfAttendee();
    return me ? me->proposedEndDate() : std::nullopt;
}

void PnEvent::setProposedEndDate(std::optional<UxDate> date)
{
    if (const auto me = selfAttendee())
        me->setProposedEndDate(date);
}

Ref<PnDiff> PnEvent::diffFromCommitted() const
{
    const auto diff = std::make_shared<PnDiff>();
    if (!isDifferentFromCommitted())
        return diff;
    // Unscheduled attendees are looked for in the live state only, so one left over from an
    // earlier commit is picked up with the next change. A proposed time counts as new when it is
    // withdrawn, too, since the dates are compared for any difference.
    const auto before = committedEvent(*this);
    *diff = {
        .isDifferent = true,
        .hasUnscheduledAttendees = !isOrganizedBySomeoneElse() && std::ranges::any_of(othersIn(*this), isUnscheduled),
        .hasNewProposedTime =
            before->proposedStartDate() != proposedStartDate() || before->proposedEndDate() != proposedEndDate(),
        .requiresReschedule = requiresReschedule(*before, *this),
        .hasSharedChanges = !isSame(sharedRecord(*before), sharedRecord(*this)),
        .hasForwardedAttendees = isInvitee(*this) && !isNew() && !othersOnlyIn(*this, *before).empty(),
    };
    return diff;
}

}
