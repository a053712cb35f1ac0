#pragma once

#include <string>

namespace dayloom {

/// A length of time in whole minutes, as the calendar writes it for people.
class ZEBDuration {
public:
    static ZEBDuration durationWithMinutes(long minutes) { return ZEBDuration(minutes); }

    long minutes() const { return _minutes; }
    /// Such as "1 hour, 30 minutes". A zero length is "0 minutes" when it is to be included, else empty.
    std::string humanReadableDescription(bool includeZero, bool abbreviate) const;

private:
    explicit ZEBDuration(long minutes)
        : _minutes(minutes)
    {
    }

    long _minutes;
};

}
