/*
 * Paints the popup's rounded ground and sorts the left clicks that reach it. A press in the top
 * left corner of a popup with a close box aborts the modal run; any other goes to the window
 * controller, which ends field editing.
 */
#include "Dayloom/PopupWindowControl/YwPopupContentView.h"

#include "Dayloom/PopupWindowControl/YwPopupWindow.h"
#include "Dayloom/PopupWindowControl/YwPopupWindowController.h"
#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {

UxBezierPath YwPopupContentView::pushRoundedRectPath(UxRect rect, double cornerRadius, bool alignOnPixelCenter)
{
    return UxBezierPath::withRoundedRect(alignOnPixelCenter ? rect.insetBy(0.5, 0.5) : rect, cornerRadius);
}

void YwPopupContentView::drawRect(UxGraphicsContext& context, UxRect)
{
    constexpr double cornerRadius = 10;
    constexpr auto ground = UxColor::adaptive({0.92, 0.92, 0.92}, {0.21, 0.21, 0.22});
    auto rect = bounds();
    rect.height -= 1;
    // The opening animation starts with a window 1 point high, which leaves a height of 0 here and
    // nothing to fill.
    if (!rect.isEmpty())
        context.fill(pushRoundedRectPath(rect, cornerRadius, false), ground);
}

void YwPopupContentView::mouseDown(const UxEvent& event)
{
    const auto popup = as<YwPopupWindow>(window());
    if (!popup || event.type != UxEventType::LeftMouseDown)
        return UxView::mouseDown(event);
    const auto point = event.locationInWindow;
    // Window coordinates grow upwards: in a popup 200 high the box covers x below 10 and y above
    // 190.
    const bool isInCorner =
        point.x < YwPopupWindow::closeBoxSize && point.y > bounds().height - YwPopupWindow::closeBoxSize;
    if (popup->hasCloseBox() && isInCorner)
        UxApplication::abortModal();
    else if (const auto controller = as<YwPopupWindowController>(popup->windowController()))
        controller->windowMouseDown(&event);
}

}
