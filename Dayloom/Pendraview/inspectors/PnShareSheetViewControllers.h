#pragma once

#include "Dayloom/Pendraview/PnViewController.h"

namespace dayloom {

// A sheet that makes a reminder of something shared is put together from inspectors of one bare row each.

/// Chooses the list that the reminder goes into, by name alone.
class PnShareSheetReminderCalendarViewController : public PnViewController {
public:
    void init(Ref<PnViewControllerSettings> settings = nullptr);
};

/// Edits the reminder's title, on one line.
class PnShareSheetReminderTitleViewController : public PnViewController {
public:
    void init(Ref<PnViewControllerSettings> settings = nullptr);
};

/// Edits the reminder's notes.
class PnShareSheetReminderNotesViewController : public PnViewController {
public:
    void init(Ref<PnViewControllerSettings> settings = nullptr);
};

}
