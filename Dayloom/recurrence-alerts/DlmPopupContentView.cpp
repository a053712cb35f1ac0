/*
 * Sorts presses on the popup's ground: first the close box, which aborts the modal run, then the
 * window's controller for a left press, and the plain view for the rest.
 */
#include "Dayloom/recurrence-alerts/DlmPopupContentView.h"

#include "Dayloom/recurrence-alerts/DlmPopupWindow.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

void DlmPopupContentView::mouseDown(const UxEvent& event)
{
    const auto popup = as<DlmPopupWindow>(window());
    if (!popup)
        return UxView::mouseDown(event);
    const auto point = convertPointFromView(event.locationInWindow, nullptr);
    const double box = YwPopupWindow::closeBoxSize;
    // With y growing upwards, the box is the square below the top-left corner.
    if (popup->hasCloseBox() && point.x < box && point.y > bounds().height - box)
        return UxApplication::abortModal();
    const auto controller = popup->windowController();
    if (event.type == UxEventType::LeftMouseDown && controller)
        return controller->mouseDown(event);
    UxView::mouseDown(event);
}

}
