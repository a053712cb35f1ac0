#pragma once

#include "pendra/PnEvent.h"

namespace dayloom {

/// The event that a journey to this one most likely starts from: of those in the day before its start that have a
/// place, that the user has not declined and that end less than three hours before it starts, the one that ends last.
/// Never the event itself, whether stored or being edited.
Ref<PnEvent> findEventWithLocationBeforeEvent(const Ref<PnEvent>& event);

/// The place an event leaves the user at: where its journey ends when it is one, else its own.
Ref<PnStructuredLocation> preferredStructuredLocation(const PnEvent& event);

}
