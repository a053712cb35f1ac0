#pragma once

#include <compare>

namespace dayloom {

/// A length of time in seconds.
using UxTimeInterval = double;

/// An instant, independent of any calendar or zone.
class UxDate {
public:
    /// The start of 1970 in UTC.
    constexpr UxDate() = default;

    static constexpr UxDate withTimeIntervalSince1970(UxTimeInterval seconds) { return UxDate(seconds); }
    /// The time on `UxClock`.
    static UxDate now();

    constexpr UxTimeInterval timeIntervalSince1970() const { return _seconds; }

    constexpr UxDate operator+(UxTimeInterval seconds) const { return UxDate(_seconds + seconds); }
    constexpr UxDate operator-(UxTimeInterval seconds) const { return UxDate(_seconds - seconds); }
    constexpr UxTimeInterval operator-(UxDate other) const { return _seconds - other._seconds; }
    constexpr auto operator<=>(const UxDate&) const = default;

private:
    explicit constexpr UxDate(UxTimeInterval seconds)
        : _seconds(seconds)
    {
    }

    UxTimeInterval _seconds = 0;
};

}
