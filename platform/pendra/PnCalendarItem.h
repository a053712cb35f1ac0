#pragma once

#include "basework/UxURL.h"
#include "basework/dates/UxTimeZone.h"
#include "pendra/PnObject.h"

namespace dayloom {

/// What events and reminders share. Parts are edited in place; one that belongs to another item is copied when it
/// is added. An item without a zone floats: like an all-day one, it keeps its time on the clock in any default zone.
class PnCalendarItem : public PnTitledObject {
public:
    virtual PnEntityType entityType() const = 0;

    Ref<PnCalendar> calendar() const;
    void setCalendar(const Ref<PnCalendar>& calendar);
    Ref<PnCalendar> container() const { return calendar(); }
    bool canMoveToCalendar(const Ref<PnCalendar>& calendar, std::optional<UxError>* error = nullptr) const;

    /// Whether what all participants see may change: never in an invitation or a read-only calendar.
    bool isEditable() const override;
    bool isDeletable() const;

    /// A midnight when the item is all-day. Setting it never moves another date.
    std::optional<UxDate> startDate() const;
    void setStartDate(std::optional<UxDate> date);
    /// Setting it keeps the instants of a timed item.
    std::optional<UxTimeZone> timeZone() const;
    void setTimeZone(const std::optional<UxTimeZone>& zone);
    /// Switching it on widens the dates to midnights; switching it off again brings back their times.
    bool isAllDay() const;
    void setAllDay(bool allDay);

    std::optional<UxURL> URL() const;
    void setURL(const std::optional<UxURL>& url);

    /// The structured location's title and the names of the rooms, as one text.
    std::optional<std::string> location() const;
    /// Another text replaces the structured location by one with that title alone; an empty one removes it.
    void setLocation(const std::optional<std::string>& location);
    /// The lines of the structured location's title, then the names of the rooms.
    std::vector<std::string> locations() const;
    Ref<PnStructuredLocation> structuredLocation() const;
    void setStructuredLocation(const Ref<PnStructuredLocation>& location, bool preserveConferenceRooms = false);

    Ref<PnOrganizer> organizer() const;
    void setOrganizer(const Ref<PnOrganizer>& organizer);
    bool isOrganizedBySomeoneElse() const;
    bool isOrganizedByCurrentUser() const { return !isOrganizedBySomeoneElse(); }
    bool organizedByMe() const { return isOrganizedByCurrentUser(); }

    std::vector<Ref<PnAttendee>> attendees() const;
    std::vector<Ref<PnAttendee>> attendeeSet() const { return attendees(); }
    bool hasAttendees() const { return !attendees().empty(); }
    std::vector<Ref<PnAttendee>> roomAttendees() const;
    /// An attendee taken from another item has not been invited to this one, and has not answered.
    void addAttendee(const Ref<PnAttendee>& attendee);
    void removeAttendee(const Ref<PnAttendee>& attendee);
    /// Adds each as an attendee of the kind room.
    void addConferenceRooms(const std::vector<Ref<PnAttendee>>& rooms);
    void removeConferenceRooms(const std::vector<Ref<PnAttendee>>& rooms);
    /// The user among the attendees, or null.
    Ref<PnAttendee> selfAttendee() const;
    Ref<PnAttendee> participantForMe() const { return selfAttendee(); }

    std::vector<Ref<PnAlarm>> alarms() const;
    bool hasAlarms() const { return !alarms().empty(); }
    void addAlarm(const Ref<PnAlarm>& alarm);
    void removeAlarm(const Ref<PnAlarm>& alarm);
    /// New alarms that stand for the account's default for this kind of event.
    std::vector<Ref<PnAlarm>> defaultAlarms() const;
    bool allowsAlarmModifications() const;

    std::vector<Ref<PnRecurrenceRule>> recurrenceRules() const;
    void setRecurrenceRules(const std::vector<Ref<PnRecurrenceRule>>& rules);
    bool hasRecurrenceRules() const { return !recurrenceRules().empty(); }
    /// The first rule, or null.
    Ref<PnRecurrenceRule> singleRecurrenceRule() const;
    void setSingleRecurrenceRule(const Ref<PnRecurrenceRule>& rule);
    /// The rules say more than "every day, week, month or year": another interval, named days or several rules.
    bool hasComplexRecurrence() const;
    /// The first day at or after the start that the rule picks, at the start's time of day; the start itself
    /// without a rule, or when the rule picks no day.
    std::optional<UxDate> suggestedStartDateForCurrentRecurrenceRule() const;
    /// A rule's end date as the date to show. A floating item's end keeps the reading of the clock it had when it
    /// was set, whatever the default zone has become since.
    UxDate adjustDateFromUTC(UxDate date) const;
    /// The zone on whose clocks the item's days begin: its own, or the default one when it floats.
    UxTimeZone recurrenceTimeZone() const;

    std::vector<Ref<PnAttachment>> attachments() const;
    std::vector<Ref<PnAttachment>> attachmentSet() const { return attachments(); }
    bool hasAttachment() const { return !attachments().empty(); }
    void setAttachments(const std::vector<Ref<PnAttachment>>& attachments);
    void addAttachment(const Ref<PnAttachment>& attachment);
    void removeAttachment(const Ref<PnAttachment>& attachment);
    bool allowsAttachmentModifications() const;
    /// Fetches in the background what is not cached and was not tried before. Each arrival is reported once.
    void downloadAttachments();

    /// Texts that a host keeps with the item on this computer.
    std::optional<std::string> localCustomObjectForKey(std::string_view key) const;
    void setLocalCustomObject(const std::optional<std::string>& value, std::string_view key);

protected:
    using PnTitledObject::PnTitledObject;
};

}
