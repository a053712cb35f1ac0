/*
 * Draws the day numbers and column titles of a mini-month as text field cells. The month view
 * creates a day cell with its date, text style and active mark, adds a background, and then draws
 * it at a frame of its choosing. The cell remembers that frame, and hit testing, the background
 * shape and the accessibility position all read it back. Changes of hover or background only ask
 * the control view to redraw.
 */
#include "Dayloom/calendar-views/DlmDayMiniMonthDayCell.h"
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"

#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "basework/UxNumberFormatter.h"
#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {

void DlmDayMiniMonthWeekNameCell::drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    // The negative inset widens the frame by the padding on both sides. Text aligned otherwise
    // keeps its distance from the edge.
    const bool isCentered = alignment() == UxTextAlignment::Center;
    UxTextFieldCell::drawInteriorWithFrame(context, isCentered ? frame.insetBy(-textPadding, 0) : frame, view);
}

void DlmDayMiniMonthDayCell::init(UxDate date, const UxCalendar& calendar, bool isActive, const UxFont& font,
    const UxColor& textColor, UxTextAlignment alignment)
{
    UxTextFieldCell::init(localizedStringForNumber(dayInCalendar(date, calendar)));
    _date = date;
    _isActive = isActive;
    setAlignment(alignment);
    setWraps(false);
    setFont(font);
    setTextColor(textColor);
}

// The returned reference points into the cache, so it holds only until a call that finds another
// locale and clears it.
const std::string& DlmDayMiniMonthDayCell::localizedStringForNumber(int number)
{
    static std::map<int, std::string> strings;
    static std::optional<UxLocale> locale;
    // The exchange stores the current locale and yields the previous one in one step. The first
    // call also counts as a change, which clears a map that is still empty.
    if (const auto current = UxLocale::currentLocale(); std::exchange(locale, current) != current)
        strings.clear();
    auto& string = strings[number];
    if (string.empty())
        string = UxNumberFormatter::localizedStringFromNumber(number);
    return string;
}

void DlmDayMiniMonthDayCell::setIsHovered(bool isHovered)
{
    // The month view passes the hover state to every cell on each pointer move, so an unchanged
    // state must not cause a redraw.
    if (std::exchange(_isHovered, isHovered) == isHovered)
        return;
    if (const auto view = controlView())
        view->setNeedsDisplay();
}

void DlmDayMiniMonthDayCell::setBackground(Background background)
{
    _background = std::move(background);
    if (const auto view = controlView())
        view->setNeedsDisplay();
}

void DlmDayMiniMonthDayCell::drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    // Stored before anything is drawn, because the background is placed by it.
    _frame = frame;
    if (_background.alwaysDraws || (_isHovered && !_isActive))
        _drawBackground(context);
    UxTextFieldCell::drawWithFrame(context, frame, view);
}

UxRect DlmDayMiniMonthDayCell::titleRectForBounds(UxRect bounds) const
{
    // Keeps the full width, so that the alignment still works, and centres one line of text
    // vertically.
    return bounds.centering({bounds.width, font().defaultLineHeight()});
}

UxAccessibilityValue DlmDayMiniMonthDayCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    const auto view = controlView();
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Cell;
    case UxAccessibilityAttribute::Description: return localizedFullDate(_date);
    case UxAccessibilityAttribute::Parent: return _axParent;
    case UxAccessibilityAttribute::Selected: return _isActive;
    case UxAccessibilityAttribute::Position: return view ? view->convertRectToScreen(_frame).origin() : UxPoint{};
    case UxAccessibilityAttribute::Size: return _frame.size();
    case UxAccessibilityAttribute::RowIndex: return _weekRow;
    case UxAccessibilityAttribute::ColumnIndex: {
        const auto month = as<DlmDayMiniMonthView>(view);
        return month ? month->columnForDayCell(*this) : 0;
    }
    default: return UxTextFieldCell::accessibilityAttributeValue(attribute);
    }
}

void DlmDayMiniMonthDayCell::_drawBackground(UxGraphicsContext& context) const
{
    const auto& background = _background;
    const auto size = background.sizeIsStatic ? background.size : _frame.size();
    const double dx = std::floor((_frame.width - size.width) / 2);
    // For a 17 by 17 shape in a 30 by 20 cell, dx is floor(6.5) = 6 and dy is ceil(1.5) - 1 = 1.
    const double dy = std::ceil((_frame.height - size.height) / 2) - 1;
    const UxRect rect{std::floor(_frame.x + dx + background.xOffset), std::floor(_frame.y + dy + background.yOffset),
        std::floor(size.width), std::floor(size.height)};
    const auto shapeIn = [&](UxRect bounds) {
        const double radius = background.hasRoundedCorners ? std::min(rect.width, rect.height) / 7 : 0;
        return background.isCircle ? UxBezierPath::withOvalInRect(bounds)
                                   : UxBezierPath::withRoundedRect(bounds, radius);
    };
    if (background.alwaysDraws && background.color)
        context.fill(shapeIn(rect), *background.color);
    // Stroked after the fill, so the outline stays visible on a marked day.
    if (_isHovered)
        context.stroke(shapeIn(rect.insetBy(0.5, 0.5)), UxColor::secondaryLabelColor());
}

}
