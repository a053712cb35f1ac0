/*
 * A double click in the day area hides the window; other clicks go on to the base picker.
 */
#include "Dayloom/gadgets/VqClosableDatePicker.h"

#include "paneforge/windows/UxWindow.h"

namespace dayloom {

void VqClosableDatePicker::mouseDown(const UxEvent& event)
{
    if (event.clickCount == 2 && locationOf(event).y < dayAreaTop) {
        if (const auto window = this->window())
            window->orderOut();
        return;
    }
    UxDatePicker::mouseDown(event);
}

}
