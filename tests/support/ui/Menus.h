#pragma once

#include "paneforge/controls/UxAlert.h"
#include "paneforge/controls/UxMenu.h"
#include "support/ui/User.h"

namespace dayloom {

/// The titles in the menu, with "-" for a separator; none for null.
std::vector<std::string> titlesOf(const Ref<UxMenu>& menu);

/// The titles of the open menu's items that show now, with their tool tips after a "|" where they have one.
std::vector<std::string> titlesShownInOpenMenu();
/// Presses or releases Alt while the menu is open.
void holdAltInOpenMenu(bool held);

/// Clicks the item of the open menu, through Qt's events. For an item in a submenu, choose its parent first.
void chooseFromOpenMenu(std::string_view title);
/// Clicks the control, and then the item of the menu that opens.
void choose(User& user, const Ref<UxView>& control, std::string_view title);

/// Answers alerts in the user's place for as long as it lives.
struct RecordedAlerts {
    RecordedAlerts();
    RecordedAlerts(const RecordedAlerts&) = delete;
    ~RecordedAlerts();

    std::vector<UxAlert> shown;
    /// The index of the button to press.
    std::size_t answer = 0;
};

}
