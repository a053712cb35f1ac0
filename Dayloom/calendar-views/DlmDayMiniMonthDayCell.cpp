#include "Dayloom/calendar-views/DlmDayMiniMonthDayCell.h"
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"

#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "basework/UxNumberFormatter.h"
#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {

void DlmDayMiniMonthWeekNameCell::drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    const bool isCentered = alignment() == UxTextAlignment::Center;
    UxTextFieldCell::drawInteriorWithFrame(context, isCentered ? frame.insetBy(-textPadding, 0) : frame, view);
}

void DlmDayMiniMonthDayCell::init(UxDate date, const UxCalendar& calendar, bool isActive, const UxFont& font,
    const UxColor& textColor, UxTextAlignment alignment)
{
    UxTextFieldCell::init(localizedStringForNumber(dayInCalendar(date, calendar)));
    this->date = date;
    this->isActive = isActive;
    setAlignment(alignment);
    setWraps(false);
    setFont(font);
    setTextColor(textColor);
}

const std::string& DlmDayMiniMonthDayCell::localizedStringForNumber(int number)
{
    static std::map<int, std::string> strings;
    static std::optional<UxLocale> locale;
    if (const auto current = UxLocale::currentLocale(); std::exchange(locale, current) != current)
        strings.clear();
    auto& string = strings[number];
    if (string.empty())
        string = UxNumberFormatter::localizedStringFromNumber(number);
    return string;
}

void DlmDayMiniMonthDayCell::drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    this->frame = frame;
    if (alwaysDrawsBackground || (isHovered && !isActive))
        _drawBackground(context);
    UxTextFieldCell::drawWithFrame(context, frame, view);
}

UxRect DlmDayMiniMonthDayCell::titleRectForBounds(UxRect bounds) const
{
    return bounds.centering({bounds.width, font().defaultLineHeight()});
}

UxAccessibilityValue DlmDayMiniMonthDayCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    const auto view = controlView();
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Cell;
    case UxAccessibilityAttribute::Description: return localizedFullDate(date);
    case UxAccessibilityAttribute::Parent: return axParent;
    case UxAccessibilityAttribute::Selected: return isActive;
    case UxAccessibilityAttribute::Position: return view ? view->convertRectToScreen(frame).origin() : UxPoint{};
    case UxAccessibilityAttribute::Size: return frame.size();
    case UxAccessibilityAttribute::RowIndex: return weekRow;
    case UxAccessibilityAttribute::ColumnIndex: {
        const auto month = as<DlmDayMiniMonthView>(view);
        return month ? month->columnForDayCell(*this) : 0;
    }
    default: return UxTextFieldCell::accessibilityAttributeValue(attribute);
    }
}

void DlmDayMiniMonthDayCell::_drawBackground(UxGraphicsContext& context) const
{
    const auto size = backgroundSizeIsStatic ? backgroundSize : frame.size();
    const double dx = std::floor((frame.width - size.width) / 2);
    const double dy = std::ceil((frame.height - size.height) / 2) - 1;
    const UxRect rect{std::floor(frame.x + dx + backgroundXOffset), std::floor(frame.y + dy + backgroundYOffset),
        std::floor(size.width), std::floor(size.height)};
    const auto shapeIn = [&](UxRect bounds) {
        const double radius = backgroundHasRoundedCorners ? std::min(rect.width, rect.height) / 7 : 0;
        return backgroundIsCircle ? UxBezierPath::withOvalInRect(bounds)
                                  : UxBezierPath::withRoundedRect(bounds, radius);
    };
    if (alwaysDrawsBackground && dayBackgroundColor)
        context.fill(shapeIn(rect), *dayBackgroundColor);
    if (isHovered)
        context.stroke(shapeIn(rect.insetBy(0.5, 0.5)), UxColor::secondaryLabelColor());
}

}
