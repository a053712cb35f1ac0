#pragma once

#include "basework/dates/UxCalendar.h"

namespace dayloom {

/// Writes a stretch of time without repeating what its two ends share, as in "Jun 8 – 14". Cheap to make, and safe on
/// any thread.
class UxDateIntervalFormatter {
public:
    /// The template names the fields to show, such as "MMMd". The calendar brings the zone and the locale.
    explicit UxDateIntervalFormatter(
        std::string dateTemplate, UxCalendar calendar = UxCalendar::autoupdatingCurrentCalendar());

    std::string stringFromDate(UxDate from, UxDate to) const;

private:
    std::string _dateTemplate;
    UxCalendar _calendar;
};

}
