/*
 * Holds a date field above a month and draws one tab-shaped background around both. The two
 * setters swap the subviews through _replace, sizeToFitAndArrange then gives them their frames,
 * and outline reads those frames whenever drawRect runs. Until both pickers are set, nothing is
 * arranged and the outline is empty.
 */
#include "Dayloom/gadgets/VqDatePickerPanelContentView.h"

#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/gadgets/VqDatePicker.h"
#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {

void VqDatePickerPanelContentView::init()
{
    UxView::init();
}

// A picker may still sit in another view, as the control's panel field does when it is handed
// over, so it is taken out of there first. held is the setter's local copy; the setter stores the
// member itself.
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
    // A 90 by 22 field over a 140 by 150 month gives 140 by 172. The origin is at the bottom, so
    // top is 172 - 22 = 150 and the month starts at 150 - 150 = 0.
    setFrameSize({std::max(month.width, field.width), field.height + month.height});
    // The field is a tab at the row's leading end, where the field it stands for begins.
    const auto bounds = this->bounds();
    const bool leftToRight = ZebTextDirectionIsLeftToRight();
    const double top = bounds.maxY() - field.height;
    _textDatePicker->setFrameOrigin({leftToRight ? bounds.x : bounds.maxX() - field.width, top});
    _calendarDatePicker->setFrameOrigin({leftToRight ? bounds.x : bounds.maxX() - month.width, top - month.height});
    setNeedsDisplay();
}

UxBezierPath VqDatePickerPanelContentView::outline() const
{
    UxBezierPath path;
    if (!_textDatePicker || !_calendarDatePicker)
        return path;
    // Drawn as from left to right, then mirrored where the tab stands at the right.
    const bool leftToRight = ZebTextDirectionIsLeftToRight();
    const double width = bounds().width;
    // From right to left, a field at 50 to 140 in a width of 140 becomes 0 to 90; x() turns each
    // finished point back, so the path below is written once for both directions.
    const auto mirrored = [&](UxRect rect) {
        return leftToRight ? rect : UxRect{width - rect.maxX(), rect.y, rect.width, rect.height};
    };
    const auto field = mirrored(_textDatePicker->frame());
    const auto month = mirrored(_calendarDatePicker->frame());
    const double tl = field.x, tr = field.maxX(), tt = field.maxY();
    const double cl = month.x, cr = month.maxX(), ct = month.maxY(), cb = month.y;
    constexpr double r = cornerRadius;
    const auto x = [&](double value) { return leftToRight ? value : width - value; };
    path.moveToPoint({x(tl + r), tt});
    path.lineToPoint({x(tr - r), tt});
    path.curveToPoint({x(tr), tt - r}, {x(tr), tt}, {x(tr), tt});
    path.lineToPoint({x(tr), ct + r});
    // Both control points lie on the inner corner, so the edge bends outwards here into the wider
    // month instead of rounding off.
    path.curveToPoint({x(tr + r), ct}, {x(tr), ct}, {x(tr), ct});
    path.lineToPoint({x(cr - r), ct});
    path.curveToPoint({x(cr), ct - r}, {x(cr), ct}, {x(cr), ct});
    path.lineToPoint({x(cr), cb + r});
    path.curveToPoint({x(cr - r), cb}, {x(cr), cb}, {x(cr), cb});
    path.lineToPoint({x(cl + r), cb});
    path.curveToPoint({x(cl), cb + r}, {x(cl), cb}, {x(cl), cb});
    path.lineToPoint({x(tl), tt - r});
    path.curveToPoint({x(tl + r), tt}, {x(tl), tt}, {x(tl), tt});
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
