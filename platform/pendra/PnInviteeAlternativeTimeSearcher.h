#pragma once

#include "basework/UxObject.h"
#include "basework/dates/UxDate.h"
#include "pendra/PnForward.h"

#include <vector>

namespace dayloom {

/// A time at which an event could take place instead, of the event's length, and who is busy then. A plain value.
struct PnInviteeAlternativeTime {
    UxDate startDate;
    UxDate endDate;
    /// In the order of the event's people: the organizer first, then the attendees.
    std::vector<Ref<PnParticipant>> conflictedParticipants;
};

enum class PnInviteeAlternativeTimeSearcherState {
    /// Nothing is searched, and the lists are empty.
    Idle = 0,
    Searching = 1,
    /// The lists hold what the search found, however few.
    Finished = 2,
    /// The event has no time that could move: no start, or all day.
    Failed = 3,
};

/// Looks for other times at which an event's people are free: on the half hour within the work day, on the event's
/// day and on the working days of the week after. The user's busy times come from the store, everybody else's from the
/// free/busy server. It searches on threads of its own and reports each state from whichever thread it is on; a
/// search that a later reset has superseded, or whose searcher is gone, reports nothing.
class PnInviteeAlternativeTimeSearcher : public UxObject {
public:
    using State = PnInviteeAlternativeTimeSearcherState;
    using StateChanged = std::function<void(State)>;

    ~PnInviteeAlternativeTimeSearcher() override;
    void init(StateChanged stateChanged);

    /// With yes, a time at which the user is busy is left out; otherwise it counts the user among those who cannot
    /// come.
    void setNoConflictRequired(bool required);
    /// In minutes after midnight on the event's clock; at first 9:00 to 17:00. A search already running keeps its own.
    void setWorkDay(int startMinutes, int endMinutes);
    /// Empties the lists and reports `Idle` at once; then searches for the event, unless it is null. The address
    /// names the user among the people of an event that has no organizer yet.
    void resetWithEvent(
        const Ref<PnEvent>& event, const std::optional<std::string>& organizerAddressForNewlyScheduledEvent);

    State state() const;
    /// Times without conflicts, earliest first.
    std::vector<PnInviteeAlternativeTime> timesWhenAllAttendeesCanAttend() const;
    /// Times at which some but not all are busy, those with the fewest first, then the earliest.
    std::vector<PnInviteeAlternativeTime> timesWhenSomeAttendeesCanAttend() const;

    static std::string stateAsString(State state);

    /// Neither list holds more.
    static constexpr std::size_t maximumTimesPerList = 20;
    /// The event's day and the seven after it.
    static constexpr int daysSearched = 8;
    static constexpr int minutesBetweenTimes = 30;

    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
};

}
