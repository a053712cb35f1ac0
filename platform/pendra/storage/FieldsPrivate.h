#pragma once

#include "pendra/PnAlarm.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnSharee.h"
#include "pendra/PnSource.h"
#include "pendra/storage/RecordPrivate.h"

namespace dayloom {

/// The first five have rows of their own, under these numbers; the others are parts.
enum class PnKind {
    Source = 1,
    Calendar = 2,
    Event = 3,
    Reminder = 4,
    Preferences = 5,
    Organizer,
    Attendee,
    Sharee,
    Alarm,
    Location,
    Rule,
    Attachment,
};

}

// The names and fallbacks below are the file format: add to them, but change none.

/// The fields that hold parts.
namespace dayloom::pendra::slot {

inline constexpr std::string_view alarms = "alarms";
inline constexpr std::string_view attachments = "attachments";
inline constexpr std::string_view attendees = "attendees";
inline constexpr std::string_view endLocation = "endLocation";
inline constexpr std::string_view location = "location";
inline constexpr std::string_view organizer = "organizer";
inline constexpr std::string_view rules = "rules";
inline constexpr std::string_view sharees = "sharees";
inline constexpr std::string_view travelStart = "travelStart";

}

namespace dayloom::pendra::field {

using Text = Field<std::optional<std::string>>;
using Number = Field<std::optional<double>>;
using Date = Field<std::optional<UxDate>>;
using Link = Field<std::optional<UxURL>>;
using Zone = Field<std::optional<UxTimeZone>>;
using Texts = Field<std::vector<std::string>>;
using Integers = Field<std::vector<int>>;

// Many kinds
inline constexpr Field<std::string> uid{"uid"};
/// The calendar of an item, or the account of a calendar.
inline constexpr Field<std::string> container{"container"};
inline constexpr Text title{"title"};
inline constexpr Text notes{"notes"};
inline constexpr Link url{"url"};
inline constexpr Text name{"name"};
inline constexpr Text email{"email"};

// Accounts
inline constexpr Field<PnSourceType> sourceType{"sourceType"};
inline constexpr Field<PnSourceCapability> capabilities{"capabilities"};
inline constexpr Text provider{"provider"};
inline constexpr Texts ownerAddresses{"ownerAddresses"};
inline constexpr Text ownerName{"ownerName"};
inline constexpr Field<bool> nested{"nested"};
inline constexpr Field<bool> eventsEnabled{"eventsEnabled", true};
inline constexpr Field<bool> remindersEnabled{"remindersEnabled", true};
inline constexpr Number defaultAlarm{"defaultAlarm"};
inline constexpr Number defaultAllDayAlarm{"defaultAllDayAlarm"};

// Calendars
inline constexpr Field<PnEntityType> entityType{"entityType"};
inline constexpr Field<double> red{"red", 0x2f / 255.0};
inline constexpr Field<double> green{"green", 0x7d / 255.0};
inline constexpr Field<double> blue{"blue", 0xe1 / 255.0};
inline constexpr Field<double> alpha{"alpha", 1};
inline constexpr Text colorName{"colorName"};
inline constexpr Field<int> displayOrder{"displayOrder"};
inline constexpr Field<bool> editable{"editable", true};
inline constexpr Field<bool> contentEditable{"contentEditable", true};
inline constexpr Field<PnCalendarPurpose> purpose{"purpose"};
inline constexpr Link subscriptionURL{"subscriptionURL"};
inline constexpr Link publishURL{"publishURL"};
inline constexpr Link prePublishURL{"prePublishURL"};
inline constexpr Field<int> availabilities{"availabilities", -1};
inline constexpr Field<bool> affectsAvailability{"affectsAvailability", true};
inline constexpr Text ownerAddress{"ownerAddress"};
inline constexpr Field<bool> immutableSharees{"immutableSharees"};

// Items. The three times are instants, or readings of the clock when the item floats.
inline constexpr Number start{"start"};
inline constexpr Number end{"end"};
inline constexpr Number due{"due"};
inline constexpr Zone timeZone{"timeZone"};
inline constexpr Zone endTimeZone{"endTimeZone"};
inline constexpr Field<bool> allDay{"allDay"};
inline constexpr std::string_view customPrefix = "custom:";

// Events
/// Numbers the occurrences of one uid by the days between them. It stays when an occurrence or its series is moved.
inline constexpr Field<int> day{"day"};
inline constexpr Field<bool> detached{"detached"};
inline constexpr Integers deletedDays{"deletedDays"};
/// A series' time on the clock, where the clocks skipped it on the first day.
inline constexpr Number skippedStart{"skippedStart"};
inline constexpr Field<PnEventStatus> eventStatus{"status"};
inline constexpr Field<PnEventAvailability> availability{"availability"};
inline constexpr Field<PnPrivacyLevel> privacy{"privacy"};
inline constexpr Field<PnJunkStatus> junk{"junk"};
inline constexpr Link conferenceURL{"conferenceURL"};
inline constexpr Field<double> travelTime{"travelTime"};
inline constexpr Field<PnTravelAdvisoryBehavior> travelAdvisory{"travelAdvisory"};
inline constexpr Text suggestionKey{"suggestionKey"};

// Reminders
inline constexpr Date completed{"completed"};
inline constexpr Field<int> priority{"priority"};
inline constexpr Texts contacts{"contacts"};

// People
inline constexpr Text phone{"phone"};
inline constexpr Field<bool> currentUser{"currentUser"};
inline constexpr Field<PnParticipantType> participantType{"type", 1};
inline constexpr Field<PnParticipantRole> role{"role", 1};
inline constexpr Field<PnParticipantStatus> reply{"reply"};
inline constexpr Field<PnParticipantScheduleStatus> scheduleStatus{"scheduleStatus"};
inline constexpr Field<bool> forceSend{"forceSend"};
inline constexpr Text comment{"comment"};
inline constexpr Date proposedStart{"proposedStart"};
inline constexpr Date proposedEnd{"proposedEnd"};
inline constexpr Field<PnShareeStatus> shareeStatus{"status"};
inline constexpr Field<PnShareeAccessLevel> accessLevel{"accessLevel", 2};

// Alarms
inline constexpr Field<double> offset{"offset"};
inline constexpr Date date{"date"};
inline constexpr Field<PnAlarmProximity> proximity{"proximity"};
inline constexpr Text sound{"sound"};
inline constexpr Text bookmark{"bookmark"};
inline constexpr Field<bool> isDefault{"default"};
inline constexpr Field<bool> timeToLeave{"timeToLeave"};
inline constexpr Field<bool> ignoresTravel{"ignoresTravel"};

// Locations
inline constexpr Number latitude{"latitude"};
inline constexpr Number longitude{"longitude"};
inline constexpr Field<double> radius{"radius"};
inline constexpr Text routeType{"routeType"};
inline constexpr Text contactAddress{"contactAddress"};
inline constexpr Text mapHandle{"mapHandle"};
inline constexpr Number horizontalAccuracy{"hAccuracy"};
inline constexpr Number verticalAccuracy{"vAccuracy"};
inline constexpr Text address{"address"};

// Rules
inline constexpr Field<PnRecurrenceFrequency> frequency{"frequency"};
inline constexpr Field<int> interval{"interval", 1};
/// Pairs of a weekday and its week number.
inline constexpr Integers weekdays{"weekdays"};
inline constexpr Integers monthDays{"monthDays"};
inline constexpr Integers months{"months"};
inline constexpr Integers weeks{"weeks"};
inline constexpr Integers yearDays{"yearDays"};
inline constexpr Integers positions{"positions"};
inline constexpr Field<int> weekStart{"weekStart", 2};
inline constexpr Field<int> count{"count"};
inline constexpr Date until{"until"};
/// What the clock read at `until` where it was chosen, so that a floating series ends on the same day everywhere.
inline constexpr Number untilOnClock{"untilOnClock"};

// Attachments
inline constexpr Field<std::string> filename{"filename"};
/// Names the stored copy, which copies of the attachment share.
inline constexpr Field<std::string> content{"content"};
inline constexpr Field<bool> remote{"remote"};

// Preferences
inline constexpr Texts hiddenCalendars{"hiddenCalendars"};
inline constexpr Texts accountOrder{"accountOrder"};
inline constexpr Text defaultCalendar{"defaultCalendar"};
inline constexpr Text defaultList{"defaultList"};

}
