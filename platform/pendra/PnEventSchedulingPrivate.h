#pragma once

#include "pendra/PnEventStore.h"

namespace dayloom::pendra {

/// Whether a commit would have others told something.
bool hasUnsentChanges(const PnEvent& event);
/// What others must be told when the event is committed. Gives it an organizer and marks its invitees as scheduled.
std::vector<PnSchedulingMessage> scheduleChange(const Ref<PnEvent>& event, PnSpan span);
std::vector<PnSchedulingMessage> scheduleRemoval(const Ref<PnEvent>& event, PnSpan span);

}
