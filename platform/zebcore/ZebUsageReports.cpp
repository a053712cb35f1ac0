/*
 * Turns usage events into trace messages in one log category, so they appear only when that
 * category or level is enabled.
 */
#include "zebcore/ZebUsageReports.h"

#include "zebcore/ZebLog.h"

namespace dayloom {

void tq_log_calendar_suggestions(bool wasSuggestionChosen, int index)
{
    ZebLog(ZebLogUsage, ZebLogLevel::Tracing, "suggestions: chosen %d, index %d", wasSuggestionChosen, index);
}

void tq_log_calendar_anticipa_pseudoevent(std::string_view action)
{
    ZebLog(ZebLogUsage, ZebLogLevel::Tracing, "anticipa pseudoevent: %@", action);
}

void tq_log_calendar_traveltime(const char* choice)
{
    // The view is built even when tracing is off, so the choice must not be null.
    ZebLog(ZebLogUsage, ZebLogLevel::Tracing, "traveltime: %@", std::string_view(choice));
}

void tq_log_reminders_geofence()
{
    ZebLog(ZebLogUsage, ZebLogLevel::Tracing, "reminders geofence");
}

}
