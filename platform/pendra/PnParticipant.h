#pragma once

#include "basework/dates/UxDate.h"
#include "pendra/PnIdentity.h"

namespace dayloom {

enum class PnParticipantType { Unknown = 0, Person = 1, Room = 2, Resource = 3, Group = 4 };
enum class PnParticipantRole { Unknown = 0, Required = 1, Optional = 2, Chair = 3, NonParticipant = 4 };

/// How far the invitation has come. Everything above `Delivered` is a failure.
enum class PnParticipantScheduleStatus {
    None = 0,
    Pending = 1,
    Sent = 2,
    Delivered = 3,
    RecipientNotRecognized = 4,
    NoPrivileges = 5,
    DeliveryFailed = 6,
    CannotDeliver = 7,
};

/// Someone who takes part in an event. Starts as a required person who has not been invited.
class PnParticipant : public PnIdentity {
public:
    /// "NEEDS-ACTION", "ACCEPTED", "DECLINED", "TENTATIVE" or "DELEGATED"; none for an unknown status.
    static std::optional<std::string> protocolParticipantStatusFromPnParticipantStatus(PnParticipantStatus status);

    PnParticipantType participantType() const;
    void setParticipantType(PnParticipantType type);
    PnParticipantRole participantRole() const;
    void setParticipantRole(PnParticipantRole role);
    PnParticipantStatus participantStatus() const;
    void setParticipantStatus(PnParticipantStatus status);
    PnParticipantScheduleStatus participantScheduleStatus() const;
    void setParticipantScheduleStatus(PnParticipantScheduleStatus status);
    std::optional<std::string> comment() const;
    void setComment(const std::optional<std::string>& comment);

    /// Whether they share an address, ignoring case; without addresses, whether they share a name.
    bool isEqualToParticipant(const Ref<PnParticipant>& other) const;

protected:
    using PnIdentity::PnIdentity;
};

class PnOrganizer : public PnParticipant {
public:
    PnOrganizer();
    static Ref<PnOrganizer> organizerWithName(const std::optional<std::string>& name, const std::optional<UxURL>& url);
};

class PnAttendee : public PnParticipant {
public:
    PnAttendee();
    static Ref<PnAttendee> attendeeWithNameURL(const std::optional<std::string>& name, const std::optional<UxURL>& url);
    static Ref<PnAttendee> attendeeWithNameEmailAddress(
        const std::optional<std::string>& name, const std::optional<std::string>& address);
    static Ref<PnAttendee> attendeeWithNamePhoneNumber(
        const std::optional<std::string>& name, const std::optional<std::string>& number);

    /// Has the next commit send the invitation again.
    bool scheduleForceSend() const;
    void setScheduleForceSend(bool forceSend);

    std::optional<UxDate> proposedStartDate() const;
    void setProposedStartDate(std::optional<UxDate> date);
    std::optional<UxDate> proposedEndDate() const;
    void setProposedEndDate(std::optional<UxDate> date);
};

}
