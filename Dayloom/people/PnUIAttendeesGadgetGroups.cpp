/*
 * Turns an invited group into its single members. A group from the address book is expanded on the
 * spot, while a server group is taken from the shared members cache or requested from the agent.
 * In the last case the reply fills the cache on the main queue and then reaches _membersArrived,
 * which adds the people to the event. A progress indicator runs between request and reply.
 */
#include "Dayloom/DlmLog.h"
#include "Dayloom/people/PnAttendeeAdditions.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "basework/UxQueue.h"
#include "contacts/WqGroup.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"
#include "zebcore/ZebAddresses.h"
#include "zeblink/ZebAgentLink.h"

namespace dayloom {
namespace {

// The result is half of the cache key, the group's address being the other. A source without a
// host falls back to its identifier, so its groups still have a key of their own.
std::string hostOfSource(const PnSource& source)
{
    const auto URL = source.serverURL();
    const auto host = URL ? URL->host() : std::string();
    return host.empty() ? source.sourceIdentifier() : host;
}

// Lowercased because the callers compare it with lowercased member addresses. It is empty when the
// calendar names no organizer.
std::string defaultOrganizerAddress(const PnEvent& event)
{
    const auto calendar = event.calendar();
    const auto organizer = calendar ? calendar->defaultOrganizerForNewItems() : nullptr;
    const auto URL = organizer ? organizer->URL() : std::nullopt;
    return URL ? lowercased(URL->absoluteString()) : std::string();
}

std::vector<Ref<PnAttendee>> attendeesForMembers(
    const std::vector<ZebGroupMember>& members, const std::string& organizer)
{
    std::vector<Ref<PnAttendee>> attendees;
    for (const auto& member : members) {
        // The organizer is already part of the event and must not be invited a second time through
        // a group.
        if (lowercased(member.preferredCUAddress) == organizer)
            continue;
        const auto address = hasTel(member.preferredCUAddress) ? stringRemovingTel(member.preferredCUAddress)
                                                               : stringRemovingMailto(member.preferredCUAddress);
        if (auto attendee = dlm_attendeeWithAddress(address, address))
            attendees.push_back(std::move(attendee));
    }
    return attendees;
}

}

// An empty optional means that the members were requested and will be added later by
// _membersArrived. An empty list means that there is nothing to add, so callers must keep the two
// apart.
std::optional<std::vector<Ref<PnAttendee>>> PnUIAttendeesGadget::expandedAttendeesFromGroupAttendee(
    const Ref<PnAttendee>& attendee, const Ref<WqGroup>& group)
{
    const auto event = this->event();
    if (!event || !attendee)
        return std::vector<Ref<PnAttendee>>();
    const auto organizer = defaultOrganizerAddress(*event);
    if (group) {
        std::vector<Ref<PnAttendee>> members;
        for (const auto& person : group->members()) {
            auto member = dlm_attendeeFromWqPerson(person, *group);
            const auto URL = member ? member->URL() : std::nullopt;
            // A member without a URL cannot be compared with the organizer and is kept.
            if (member && !(URL && lowercased(URL->absoluteString()) == organizer))
                members.push_back(std::move(member));
        }
        return members;
    }
    if (attendee->participantType() != PnParticipantType::Group)
        return std::vector<Ref<PnAttendee>>();

    ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "Found VozDAV group \"%@\"",
        attendee->nameUsingAddressAsBackup());
    const auto URL = attendee->URL();
    const auto calendar = event->calendar();
    const auto source = calendar ? calendar->source() : nullptr;
    if (!URL || URL->absoluteString().empty() || !source)
        return std::vector<Ref<PnAttendee>>();
    const auto address = URL->absoluteString();
    const auto host = hostOfSource(*source);
    if (const auto cached =
            ZebGroupMembersCache::sharedController()->membersOfGroupWithPrincipalAddress(address, host)) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, ":: Found %d cached members.",
            static_cast<int>(cached->size()));
        return attendeesForMembers(*cached, organizer);
    }

    ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, ":: Starting expand operation!");
    _startProgressIndicatorWithTimeout();
    // The reply outlives this call, so it holds copies of the strings and only a weak reference to
    // the row. A row closed in the meantime is neither kept alive nor called.
    auto reply = [row = weak_from_this(), address, host, eventIdentifier = event->uniqueIdentifier()](
                     std::optional<std::vector<ZebGroupMember>> members, std::optional<UxError> error) {
        UxQueue::main().async([row, members = std::move(members), error = std::move(error), address, host,
                                  eventIdentifier] {
            // The members are kept even when nobody is left to add them.
            ZebGroupMembersCache::sharedController()->setMembers(
                error ? std::vector<ZebGroupMember>() : members.value_or(std::vector<ZebGroupMember>()), address, host);
            if (const auto self = std::static_pointer_cast<PnUIAttendeesGadget>(row.lock()))
                self->_membersArrived(members, error, address, host, eventIdentifier);
        });
    };
    ZebAgentLink::agent()->expandGroupForVozDAVprincipalWithObjectIDString(
        "pendra://source/" + source->sourceIdentifier(), address, std::move(reply));
    return std::nullopt;
}

void PnUIAttendeesGadget::_membersArrived(const std::optional<std::vector<ZebGroupMember>>& members,
    const std::optional<UxError>& error, const std::string& address, const std::string&,
    const std::string& eventIdentifier)
{
    ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "%s: %d members found for %@", "_membersArrived",
        static_cast<int>(members ? members->size() : 0), address);
    auto found = members.value_or(std::vector<ZebGroupMember>());
    if (!members || error) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error, ":: There was an error in this expansion.");
        found.clear();
    }
    // This comes before the checks below, or a reply for another event, or one without members,
    // would leave the indicator running until its timeout.
    _stopProgressIndicator();
    // The row may show another event by now, which did not ask for these people.
    const auto event = this->event();
    if (!event || event->uniqueIdentifier() != eventIdentifier || found.empty())
        return;
    // The members are added one by one, but saved once after the loop.
    for (const auto& member : attendeesForMembers(found, defaultOrganizerAddress(*event)))
        addPotentialAttendeeToEvent(member);
    saveCompleteChange();
}

// The delayed stop ends the indicator even if no reply comes. It does not cancel the request:
// members that arrive after it are still added.
void PnUIAttendeesGadget::_startProgressIndicatorWithTimeout()
{
    _startProgressIndicator();
    _pendingProgressStop = UxQueue::main().after(
        secondsGroupExpansionIsAwaited, weakly(this, &PnUIAttendeesGadget::_stopProgressIndicator));
}

}
