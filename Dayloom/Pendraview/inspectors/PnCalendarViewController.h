#pragma once

#include "Dayloom/Pendraview/PnInspecting.h"
#include "Dayloom/Pendraview/PnViewController.h"

namespace dayloom {

/// The inspector of a calendar: its title, who shares it, and where it is published or comes from.
class PnCalendarViewController : public PnViewController, public PnCalendarInspecting {
public:
    void init(Ref<PnViewControllerSettings> settings = nullptr);

    Ref<PnCalendar> calendar() const override;
    void setCalendar(const Ref<PnCalendar>& calendar);

    double defaultLabelWidth() const override { return 23; }
    std::optional<std::string> newPlaceholderTitleString() const override;
    std::optional<std::string> emptyPlaceholderTitleString() const override;

private:
    void _buildBody();
};

/// The same for a list of reminders, with the alerts of the whole list below.
class PnReminderListViewController : public PnCalendarViewController {
public:
    void init(Ref<PnViewControllerSettings> settings = nullptr);

    std::optional<std::string> newPlaceholderTitleString() const override;
    std::optional<std::string> emptyPlaceholderTitleString() const override;
};

}
