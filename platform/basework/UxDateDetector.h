#pragma once

#include "basework/UxString.h"
#include "basework/dates/UxDate.h"

namespace dayloom {

/// A time of day that the user has typed, or a span of two.
struct UxTypedTime {
    /// In minutes after midnight. The end is later than the start, and may lie on the next day.
    int start = 0;
    std::optional<int> end;
    /// Where its words lie, in bytes of the text.
    std::size_t location = 0;
    std::size_t length = 0;
};

/// A date that the user has written.
struct UxDateCheckingResult {
    /// In UTF-16 units, the words of the date and of its time.
    UxRange range;
    /// A day without a time of day is taken at noon.
    UxDate date;
    /// Whether a time of day was written, as a clock reading or as a part of the day.
    bool timeIsSignificant = false;
    /// Whether that time was only a part of the day, such as "morning".
    bool timeIsApproximate = false;
};

/// Finds the dates and times of day that people write in a line of plain text, in linear time. Safe on any thread.
class UxDateDetector {
public:
    /// "at 3", "3pm", "3:30 p.m.", "15:30", "15h30" or "noon", also as a span such as "from 2 to 3pm" or
    /// "14:00-15:30". A number alone counts only after "at", and then means an hour of the working day.
    static std::vector<UxTypedTime> timesInString(std::string_view text);

    /// Today, tonight, tomorrow, a weekday (the next one after today), a date with the month's name or in numbers in
    /// the current locale's order, each with a time of day or a part of the day, or a time of day alone, which is
    /// today. Words are English or the current locale's. Days count in the current calendar and the default zone,
    /// from the reference date, or from now. In order, and never overlapping.
    static std::vector<UxDateCheckingResult> datesInString(
        std::string_view text, std::optional<UxDate> referenceDate = std::nullopt);
};

/// The issue-tracker link in a text, "tellbug://" and digits, bare or in angle brackets as written; none without one.
std::optional<std::string> tellbugLink(std::string_view text);

}
