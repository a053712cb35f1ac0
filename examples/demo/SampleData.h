#pragma once

#include "pendra/PnEventStore.h"

namespace dayloom::demo {

/// The store in the file, or one in memory. An empty one is given accounts, calendars, reminders, and a full week of
/// events around today. Ends the program with a message when the file cannot be used.
Ref<PnEventStore> openSampleStore(const std::optional<std::string>& path);

// Each of these finds one of the samples by its title, and ends the program with a message when the store has none.
Ref<PnEvent> sampleEvent(PnEventStore& store, const std::string& title);
Ref<PnReminder> sampleReminder(PnEventStore& store, const std::string& title);
Ref<PnCalendar> sampleCalendar(PnEventStore& store, const std::string& title);

}
