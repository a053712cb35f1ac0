/*
 * Declares the classes and shared enums of the module, so that headers can name them without
 * including their definitions.
 */
#pragma once

namespace dayloom {

class PnAlarm;
class PnAttachment;
class PnAttendee;
class PnCalendar;
class PnCalendarItem;
class PnChangeSummary;
class PnCommitDelegate;
class PnDecisionDelegate;
class PnEditingContext;
class PnEditingContextObserver;
class PnEvent;
class PnEventStore;
class PnIdentity;
class PnObject;
class PnOrganizer;
class PnParticipant;
class PnRecurrenceRule;
class PnReminder;
class PnSharee;
class PnSource;
class PnStructuredLocation;
class PnTitledObject;
class PnUndoDelegate;
struct PnDiff;

// An item can only be committed to a calendar of the same type.
enum class PnEntityType { Event = 0, Reminder = 1 };

/// How far a change to an occurrence of a series reaches.
enum class PnSpan { ThisEvent = 0, FutureEvents = 1 };

// Events the user has declined leave that time free in the search for alternative times.
enum class PnParticipantStatus { Unknown = 0, Pending = 1, Accepted = 2, Declined = 3, Tentative = 4, Delegated = 5 };

}
