#pragma once

#include "basework/dates/UxCalendar.h"

#include <vector>

namespace dayloom {

/// How the clock runs through one day: the seconds that have passed since its start against the 86,400 seconds of
/// a plain day, which the time line's coarser levels divide evenly. On a day whose clocks go forward the skipped hour
/// has no instant; on one whose clocks go back, the hour that comes twice is read at half speed, so that every
/// instant keeps a place of its own. A day that fits neither, such as one that begins after midnight, is stretched
/// or shrunk evenly.
class DlmDayClock {
public:
    static constexpr double nominalDayLength = 86400;

    DlmDayClock(const UxCalendar& calendar, UxDate dayStart);

    UxDate start() const { return _start; }
    /// Seconds from 0 to the length of a plain day.
    double nominalSecondsAt(UxDate date) const;
    /// The first instant at those seconds; a skipped hour gives the instant after it.
    UxDate dateAtNominalSeconds(double seconds) const;

private:
    /// From its elapsed seconds on, the day runs at this rate from these nominal seconds.
    struct Piece {
        double elapsed;
        double nominal;
        double rate;
    };

    UxDate _start;
    double _length = nominalDayLength;
    std::vector<Piece> _pieces;
};

}
