#pragma once

#include "basework/dates/UxDate.h"
#include "paneforge/text/UxAttributedString.h"
#include "pendra/PnForward.h"

#include <vector>

namespace dayloom {

/// Texts about people's time, in the current locale and the default zone.
class JvkAvailabilityDescriptionGenerator {
public:
    /// "Ann proposed a new time: Wednesday, 10 June 2026, 14:00".
    static std::string attendeeProposedANewTime(UxDate proposedStart, std::string_view attendeeName);

    // The headings of the lists of other times, and the line that ends each list.
    static std::string allInviteesCanAttendString();
    static std::string someInviteesCanAttendString();
    static std::string waitingForAvailabilityQueryString();
    static std::string showMoreString();
    /// What marks the time that the user proposed.
    static std::string youProposedString();
    /// Invites the user to propose another time.
    static std::string proposeANewTimePlaceholderString();

    /// Such as "Wednesday, June 10".
    static std::string weekdayMonthDayString(UxDate date);
    /// Such as "2:00 – 3:30 PM"; the days are left out.
    static std::string timeRangeStringWithStartDate(UxDate start, UxDate end);
    /// The icon, then who cannot come, by the names they display.
    static UxAttributedString attendeesWhoCanNotAttendStringWithBusyStatusIcon(const Ref<UxImage>& icon,
        const std::vector<Ref<PnParticipant>>& participants, const UxTextAttributes& attributes);
    /// The names of the participants, joined by ", ".
    static std::string displayNamesOfParticipants(const std::vector<Ref<PnParticipant>>& participants);
};

}
