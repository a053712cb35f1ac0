#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dayloom {

/// A time of day that the user has typed into a title.
struct JvkTypedTime {
    /// Finds the last of "at 3", "3pm", "3:30 p.m.", "15:30", "15h30" or "noon", also as a span such as "from 2 to 3pm"
    /// or "14:00-15:30". A number alone counts only after "at", and then means an hour of the working day.
    static std::optional<JvkTypedTime> detectedInString(std::string_view text);

    /// In minutes after midnight. The end is later than the start, and may lie on the next day.
    int start = 0;
    std::optional<int> end;
    /// The text without the words of the time.
    std::string remainder;
};

}
