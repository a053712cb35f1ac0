#pragma once

#include "basework/UxObject.h"
#include "pendra/PnForward.h"

#include <cstdint>

namespace dayloom {

// What rows ask of particular inspectors, which stand above them: `as<PnEventInspecting>(viewController())`.

/// The questions that an event's inspector answers.
class PnEventInspecting {
public:
    virtual ~PnEventInspecting() = default;

    virtual bool shouldDisplayURLS() const = 0;
    virtual bool shouldDisplayAttachments() const = 0;
    /// How the event differed from its committed state when the rows were last updated; null without an event.
    virtual const Ref<PnDiff>& diffFromCommitted() const = 0;
    /// How many occurrences the host has selected.
    virtual std::int64_t numOccurrencesSelected() const = 0;
};

/// The questions that the inspector of a calendar or a list answers. Without a calendar each answer is no.
class PnCalendarInspecting {
public:
    virtual ~PnCalendarInspecting() = default;

    virtual Ref<PnCalendar> calendar() const = 0;

    bool isCalendarFamilyCalendar() const;
    bool calendarSupportsSharing() const;
    bool calendarSupportsPublishing() const;
    bool isCalendarMarkedImmutableSharees() const;
    bool isCalendarSharedToMe() const;
    /// Whether its account's server offers the calendar to everyone.
    bool isCalendarPublicallyShared() const;
    bool isCalendarPubSub() const { return isCalendarSubscribed() || isCalendarPublished(); }
    bool isCalendarSubscribed() const;
    /// Whether a local calendar is copied to a server.
    bool isCalendarPublished() const;
    /// Where the calendar is published, or else where it comes from.
    std::optional<std::string> infoViewPublicURLString() const;
};

}
