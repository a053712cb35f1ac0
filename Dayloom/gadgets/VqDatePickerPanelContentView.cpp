#include "Dayloom/gadgets/VqDatePickerPanelContentView.h"

#include "Dayloom/gadgets/VqDatePicker.h"
#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {

void VqDatePickerPanelContentView::init()
{
    UxView::init();
}

void VqDatePickerPanelContentView::_replace(Ref<UxView>& held, const Ref<UxView>& view)
{
    if (held)
        held->removeFromSuperview();
    held = view;
    if (view) {
        view->removeFromSuperview();
        addSubview(view);
    }
}

void VqDatePickerPanelContentView::setTextDatePicker(const Ref<VqDatePicker>& picker)
{
    Ref<UxView> held = _textDatePicker;
    _replace(held, picker);
    _textDatePicker = picker;
}

void VqDatePickerPanelContentView::setCalendarDatePicker(const Ref<UxDatePicker>& picker)
{
    Ref<UxView> held = _calendarDatePicker;
    _replace(held, picker);
    _calendarDatePicker = picker;
}

void VqDatePickerPanelContentView::sizeToFitAndArrange()
{
    if (!_textDatePicker || !_calendarDatePicker)
        return;
    _textDatePicker->sizeToFit();
    _calendarDatePicker->sizeToFit();
    const auto field = _textDatePicker->frame().size();
    const auto month = _calendarDatePicker->frame().size();
    setFrameSize({std::max(month.width, field.width), field.height + month.height});
    const auto bounds = this->bounds();
    const UxPoint fieldOrigin{bounds.x, bounds.maxY() - field.height};
    _textDatePicker->setFrameOrigin(fieldOrigin);
    _calendarDatePicker->setFrameOrigin({fieldOrigin.x, fieldOrigin.y - month.height});
    setNeedsDisplay();
}

UxBezierPath VqDatePickerPanelContentView::outline() const
{
    UxBezierPath path;
    if (!_textDatePicker || !_calendarDatePicker)
        return path;
    const auto field = _textDatePicker->frame();
    const auto month = _calendarDatePicker->frame();
    const double tl = field.x, tr = field.maxX(), tt = field.maxY();
    const double cl = month.x, cr = month.maxX(), ct = month.maxY(), cb = month.y;
    constexpr double r = cornerRadius;
    path.moveToPoint({tl + r, tt});
    path.lineToPoint({tr - r, tt});
    path.curveToPoint({tr, tt - r}, {tr, tt}, {tr, tt});
    path.lineToPoint({tr, ct + r});
    path.curveToPoint({tr + r, ct}, {tr, ct}, {tr, ct});
    path.lineToPoint({cr - r, ct});
    path.curveToPoint({cr, ct - r}, {cr, ct}, {cr, ct});
    path.lineToPoint({cr, cb + r});
    path.curveToPoint({cr - r, cb}, {cr, cb}, {cr, cb});
    path.lineToPoint({cl + r, cb});
    path.curveToPoint({cl, cb + r}, {cl, cb}, {cl, cb});
    path.lineToPoint({tl, tt - r});
    path.curveToPoint({tl + r, tt}, {tl, tt}, {tl, tt});
    path.closePath();
    return path;
}

void VqDatePickerPanelContentView::drawRect(UxGraphicsContext& context, UxRect)
{
    const auto path = outline();
    context.fill(path, UxColor::controlBackgroundColor());
    // This desktop draws no shadow under borderless windows, so a hairline sets the tab off from what lies beneath.
    context.stroke(path, UxColor::controlBorderColor(), 1);
}

}
