#pragma once

#include "pendra/PnCalendarItem.h"

namespace dayloom {

class UxCalendar;
struct UxDateComponents;

enum class PnEventStatus { None = 0, Confirmed = 1, Tentative = 2, Canceled = 3 };
enum class PnEventAvailability {
    Busy = 0,
    Free = 1,
    Tentative = 2,
    Unavailable = 3,
    OutOfOffice = 4,
    WorkingElsewhere = 5
};
enum class PnPrivacyLevel { None = 0, Public = 1, Confidential = 2, Private = 3 };
enum class PnJunkStatus { Unknown = 0, CouldBeJunk = 1, Junk = 2, NotJunk = 3 };
enum class PnTravelAdvisoryBehavior { Default = 0, Enabled = 1, Disabled = 2 };
enum class PnGeneralizedParticipantRole { None = 0, Invitee = 1, Organizer = 2 };

/// The replies of the other attendees, taken together.
enum class PnAttendeesStatus {
    None = 0,
    NotYetInvited = 1,
    AllPending = 2,
    AllTentative = 3,
    AllAccepted = 4,
    AllDeclined = 5,
    Mixed = 6,
    Undeliverable = 13,
};

/// Where a suggested event was found.
struct PnSuggestionInfo {
    std::string uniqueKey;

    bool operator==(const PnSuggestionInfo&) const = default;
};

/// How an event differed from its committed state at one moment. Ask the event's `isDifferent…WithDiff`.
struct PnDiff {
    bool isDifferent = false;
    bool hasUnscheduledAttendees = false;
    bool hasNewProposedTime = false;
    bool requiresReschedule = false;
    bool hasSharedChanges = false;
    bool hasForwardedAttendees = false;
};

/// A single event, or one occurrence of a series.
class PnEvent : public PnCalendarItem {
public:
    PnEvent();
    /// A new event in the default zone, without calendar or dates.
    static Ref<PnEvent> eventWithEventStore(const Ref<PnEventStore>& store);

    PnEntityType entityType() const override { return PnEntityType::Event; }

    /// The same for all occurrences of a series.
    std::string eventIdentifier() const;
    std::string sharedUID() const { return eventIdentifier(); }
    /// Names this occurrence, and stays when it is moved, detached or made the first of a new series.
    std::string occurrenceIdentifier() const { return uniqueIdentifier(); }
    std::string eventOccurrenceID() const { return uniqueIdentifier(); }

    /// Exclusive: an all-day event ends at the midnight after its last day.
    std::optional<UxDate> endDate() const;
    void setEndDate(std::optional<UxDate> date);
    /// None unless it was set.
    std::optional<UxTimeZone> endTimeZone() const;
    void setEndTimeZone(const std::optional<UxTimeZone>& zone);
    /// The start as it is stored: for a floating or all-day event, its time on the clock read as UTC.
    std::optional<UxDate> startDateUnadjustedFromUTC() const;
    /// The days it touches; at least 1.
    int daysSpannedInCalendar(const UxCalendar& calendar) const;
    /// The calendar on whose clock the event's days and hours are counted: in its own zone, or the default one.
    UxCalendar uxCalendar() const;
    /// From start to end in days and smaller units, so that adding them to another start on that calendar keeps
    /// the length as the clock reads it.
    UxDateComponents durationComponents() const;
    bool allowsAllDayModifications() const { return isEditable(); }

    /// The series' first occurrence as the rule gives it; null outside a series.
    Ref<PnEvent> masterEvent() const;
    /// The occurrences of the series that were changed on their own.
    std::vector<Ref<PnEvent>> detachedEvents() const;
    bool isDetached() const;
    /// Detached, and moved or changed in what it shows, beyond the replies of its people.
    bool isSignificantlyDetachedIgnoringParticipation() const;
    /// The rule ends on a date now: the day of its last occurrence when it ended by a count, else the tenth.
    void makeRecurrenceEndDateBased();
    /// The rule ends by a count now: its occurrences up to the date when it ended on one, else 10.
    void makeRecurrenceEndCountBased();

    PnEventStatus status() const;
    void setStatus(PnEventStatus status);
    PnEventAvailability availability() const;
    void setAvailability(PnEventAvailability availability);
    PnPrivacyLevel privacyLevel() const;
    void setPrivacyLevel(PnPrivacyLevel level);
    bool isPrivacySet() const { return privacyLevel() > PnPrivacyLevel::Public; }
    bool allowsPrivateModifications() const;
    bool isBirthday() const;

    /// The link to the event's call: the one that was set, else the first telephone link or link to a meeting room
    /// in the URL, the location or the notes.
    std::optional<UxURL> conferenceURLForDisplay() const;
    void setConferenceURL(const std::optional<UxURL>& url);

    /// Where a journey that the event is ends, as the place of arrival; none unless it was set.
    Ref<PnStructuredLocation> endLocation() const;
    void setEndLocation(const Ref<PnStructuredLocation>& location);
    Ref<PnStructuredLocation> travelStartLocation() const;
    void setTravelStartLocation(const Ref<PnStructuredLocation>& location);
    UxTimeInterval travelTime() const;
    void setTravelTime(UxTimeInterval seconds);
    UxTimeInterval travelDuration() const { return travelTime(); }
    /// All-day events have no journey.
    std::optional<UxDate> startDateIncludingTravel() const;
    bool allowsTravelTimeModifications() const;
    PnTravelAdvisoryBehavior travelAdvisoryBehavior() const;
    /// Reported as a change of alarms, since it turns the time-to-leave alert on or off.
    void setTravelAdvisoryBehavior(PnTravelAdvisoryBehavior behavior);
    /// A timed event whose alarms may change, in an account that knows travel time, with a place to travel to: its
    /// end location, or a location with a coordinate.
    bool eligibleForTravelAdvisories() const;
    /// The alert that tells when to set off, while the advisories are on and the event is eligible. It stands for
    /// the behaviour and is none of `alarms`: each call makes it anew.
    Ref<PnAlarm> timeToLeaveAlarm() const;

    std::optional<PnSuggestionInfo> suggestionInfo() const;
    void setSuggestionInfo(const std::optional<PnSuggestionInfo>& info);
    std::optional<std::string> suggestionInfoUniqueKey() const;

    /// Range fetches leave out what was reported as junk.
    PnJunkStatus junkStatus() const;
    void setJunkStatus(PnJunkStatus status);
    bool couldBeJunk() const { return junkStatus() == PnJunkStatus::CouldBeJunk; }
    /// Saving commits the junk status alone, and no other edit.
    void setIsJunk(bool isJunk, bool shouldSave);

    PnGeneralizedParticipantRole currentUserGeneralizedParticipantRole() const;
    bool currentUserMayActAsOrganizer() const { return isEditable(); }
    PnAttendeesStatus attendeesStatus() const;
    bool allowsAttendeesModifications() const;
    /// Whether the attendee may join the event in the calendar: it needs a URL, and not one of an address-book group.
    bool isValidAttendee(const Ref<PnAttendee>& attendee, const Ref<PnCalendar>& calendar) const;
    /// The organizer may remove anyone; an invitee who forwards the event only those not sent it yet.
    bool allowsAttendeeRemoval(const Ref<PnAttendee>& attendee) const;
    /// Whether the attendee is the organizer, by address ignoring case.
    bool organizerIsRepresentedByAttendee(const Ref<PnAttendee>& attendee) const;
    bool allowsParticipantStatusModifications() const;
    bool allowsResponseCommentModifications() const;
    bool allowsProposedTimeModifications() const;

    /// The comment and the proposed time are those of `selfAttendee`; without one, setting them does nothing.
    std::optional<std::string> responseComment() const;
    /// The comment without the part that calendar software wrote itself; none when nothing else is left.
    std::optional<std::string> responseCommentForDisplay() const;
    void setResponseComment(const std::optional<std::string>& comment);
    std::optional<UxDate> proposedStartDate() const;
    void setProposedStartDate(std::optional<UxDate> date);
    std::optional<UxDate> proposedEndDate() const;
    void setProposedEndDate(std::optional<UxDate> date);

    /// Never null. Each test below answers no for a null difference.
    Ref<PnDiff> diffFromCommitted() const;
    bool isDifferentWithDiff(const Ref<PnDiff>& diff) const { return diff && diff->isDifferent; }
    /// The user organizes the event and some invitees have not been sent it.
    bool isDifferentAndHasUnscheduledAttendeesWithDiff(const Ref<PnDiff>& diff) const
    {
        return diff && diff->hasUnscheduledAttendees;
    }
    bool isDifferentAndHasNewProposedTimeWithDiff(const Ref<PnDiff>& diff) const
    {
        return diff && diff->hasNewProposedTime;
    }
    /// Others must be told: of another time, place, title, rule or status, of a removed invitee, or of the user's
    /// reply.
    bool isDifferentAndRequiresRescheduleWithDiff(const Ref<PnDiff>& diff) const
    {
        return diff && diff->requiresReschedule;
    }
    /// More has changed than alarms, availability, calendar, privacy, travel and the user's own reply.
    bool isDifferentExceptingPerUserPropertiesWithDiff(const Ref<PnDiff>& diff) const
    {
        return diff && diff->hasSharedChanges;
    }
    /// The user is an invitee and has added others.
    bool isDifferentAndHasForwardedAttendeesWithDiff(const Ref<PnDiff>& diff) const
    {
        return diff && diff->hasForwardedAttendees;
    }
};

}
