#include "Dayloom/recurrence-alerts/PnUICountField.h"

#include "Dayloom/recurrence-alerts/PnUICustomAlarmView.h"

namespace dayloom {

void PnUICountField::textDidChange(const UxTextNotification& notification)
{
    UxTextField::textDidChange(notification);
    if (const auto view = alarmView(); view && !stringValue().empty())
        view->countTyped();
}

}
