/*
 * Sets up a text field as a plain, transparent label and keeps an optional time behind a mutex,
 * separate from the text shown.
 */
#include "Dayloom/calendar-views/HourLabel.h"

#include "Dayloom/calendar-views/DlmOccurrenceUtilities.h"

namespace dayloom {

void HourLabel::init()
{
    UxTextField::init();
    setEditable(false);
    setSelectable(false);
    setDrawsBackground(false);
    setBezeled(false);
    setBordered(false);
    setBackgroundColor(UxColor::withWhite(0, 0));
    setAlignment(UxTextAlignment::Right);
}

std::optional<UxDate> HourLabel::time() const
{
    const std::lock_guard lock(_mutex);
    return _time;
}

void HourLabel::setTime(std::optional<UxDate> time)
{
    const std::lock_guard lock(_mutex);
    _time = time;
}

bool HourLabel::accessibilityIsIgnored() const
{
    // Outside the widget applications the base class decides.
    return DlmIsRunningInWidgetApplication() || UxTextField::accessibilityIsIgnored();
}

}
