/*
 * Describes an event's alerts as text, one line each, while the inspector section is collapsed.
 * shouldDisplay and attributedSummaryString both ask for the time-to-leave alarm separately, so an
 * event with no other alarm still gets a summary.
 */
#include "Dayloom/recurrence-alerts/PnUIAlarmSummaryGadget.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/recurrence-alerts/DlmAlarmUtilities.h"
#include "basework/UxString.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnEvent.h"

namespace dayloom {

std::optional<PnChangeSummary> PnUIAlarmSummaryGadget::interestedChangeKeys() const
{
    return PnChangeSummary{PnChangedAlarmsAdded, PnChangedAlarmsRemoved, PnChangedAlarmsModified, PnChangedLocation};
}

bool PnUIAlarmSummaryGadget::shouldDisplay() const
{
    const auto event = this->event();
    return event && !isExpanded() && (event->hasAlarms() || event->timeToLeaveAlarm());
}

std::optional<UxAttributedString> PnUIAlarmSummaryGadget::attributedSummaryString() const
{
    const auto event = this->event();
    const auto controller = viewController();
    UxAttributedString summary;
    // Gives an empty string rather than no value.
    if (!event || !controller)
        return summary;
    // A copy, so putting the time-to-leave alarm in front leaves the event's own list unchanged.
    auto alarms = event->alarms();
    if (const auto timeToLeave = event->timeToLeaveAlarm())
        alarms.insert(alarms.begin(), timeToLeave);
    const auto designator = DlmAlarmUtilities::defaultDesignator();
    for (std::size_t index = 0; index < alarms.size(); ++index) {
        auto text = DlmAlarmUtilities::descriptionForAlarm(alarms[index], event, DlmAlarmDescriptionOptions::Sentence)
                        .value_or("");
        if (index + 1 < alarms.size())
            text += "\n";
        UxAttributedString piece(text, controller->contentParagraphAttributes());
        // Only a default alarm has its marker restyled; the same words in another alarm's text
        // keep the content style.
        if (alarms[index]->isDefaultAlarm()) {
            if (const auto found = text.find(designator); found != std::string::npos) {
                // find counts bytes, while the range counts UTF-16 units: a marker after "é "
                // starts at byte 3 but at unit 2. The range is relative to this piece, so it is
                // applied before the piece is appended.
                const UxRange range{utf16Length(std::string_view(text).substr(0, found)), utf16Length(designator)};
                piece.addAttributes(controller->placeholderTextAttributes(), range);
            }
        }
        summary.append(piece);
    }
    return summary;
}

}
