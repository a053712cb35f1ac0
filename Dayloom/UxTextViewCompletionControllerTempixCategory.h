#pragma once

#include "paneforge/text/UxTextViewCompletionController.h"

namespace dayloom {

/// The table in which the controller offers its candidates; null before it has offered any.
Ref<UxTableView> tableView(const UxTextViewCompletionController& receiver);

}
