#pragma once

#include <string_view>

namespace dayloom {

/// Usage reports are traced in this log category, and sent nowhere.
inline constexpr std::string_view ZebLogUsage = "com.vorlent.calendar.usage";

/// Editing has ended in a field that showed suggestions.
void tq_log_calendar_suggestions(bool wasSuggestionChosen, int index);
/// A travel time was chosen, named as the report names it, such as "estimated walking time".
void tq_log_calendar_traveltime(const char* choice);
/// Something was done with an event that came from a suggestion.
void tq_log_calendar_anticipa_pseudoevent(std::string_view action);
/// The radius of a reminder's place was dragged.
void tq_log_reminders_geofence();

}
