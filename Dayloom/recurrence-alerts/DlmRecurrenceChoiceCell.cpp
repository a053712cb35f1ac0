/*
 * Sets a choice cell up as a bordered, centred push-on push-off button, emphasizes its background
 * only while it is both on and enabled, and draws nothing, border included, while its title is
 * empty.
 */
#include "Dayloom/recurrence-alerts/DlmRecurrenceChoiceCell.h"

namespace dayloom {

void DlmRecurrenceChoiceCell::init()
{
    UxButtonCell::init();
    setButtonType(UxButtonType::PushOnPushOff);
    setBordered(true);
    setAlignment(UxTextAlignment::Center);
}

UxBackgroundStyle DlmRecurrenceChoiceCell::interiorBackgroundStyle() const
{
    return isOn() && isEnabled() ? UxBackgroundStyle::Emphasized : UxBackgroundStyle::Normal;
}

void DlmRecurrenceChoiceCell::drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    if (!stringValue().empty())
        UxButtonCell::drawWithFrame(context, frame, view);
}

}
