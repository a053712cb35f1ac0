/*
 * Measures, lays out and paints the date picker cell in both of its styles, and finds the day
 * under a point. For the text style, the frames from elementFrames serve both the cell's size and
 * the painting, so the two agree on where each text sits. For the graphical style, monthGeometry
 * gives fixed boxes with y up and laid out left to right; painting and hit testing each turn them
 * round for right-to-left layouts. The month grid starts from _displayedMonth, which must be the
 * first day of its month for the leading cells to come out right. Nothing here changes the
 * picker's value or selection.
 */
#include "basework/dates/UxDateFormatter.h"
#include "paneforge/controls/DatePickerCellPrivate.h"
#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

#include <QFontMetricsF>
#include <unordered_map>

namespace dayloom {

using namespace datePicker;

namespace {

// Seven day cells of 24 and a margin of 6 on both sides: 7 * 24 + 2 * 6 = 180.
constexpr double monthWidth = 180;
constexpr double monthHeight = 150;
constexpr double monthMargin = 6;
constexpr UxSize dayCell{24, 17};

/// The width of a text in a font. Fields measure the same few numbers and separators at every layout and paint, and
/// shaping them each time was most of the cost of sizing a field.
double advanceOf(const UxFont& font, const std::string& text)
{
    // One cache for each thread, so no lock is needed.
    thread_local std::unordered_map<std::string, double> widths;
    auto key = toQt(font).key().toStdString();
    // The digit style is part of the key, so that two fonts differing only in it do not share a
    // width.
    key += font.hasMonospacedDigits ? "\n1" : "\n0";
    key += text;
    if (const auto found = widths.find(key); found != widths.end())
        return found->second;
    // Emptying the whole cache keeps it bounded without tracking which entries are old; the texts
    // still in use are simply measured again.
    if (widths.size() >= 4096)
        widths.clear();
    const double width = horizontalAdvance(font, QString::fromStdString(text));
    widths.emplace(std::move(key), width);
    return width;
}

}

UxSize UxDatePickerCell::cellSize() const
{
    if (isGraphical())
        return {monthWidth, monthHeight};
    // Laid out from the origin, the last frame's right edge already holds the left padding, so
    // only the right side's is added below. With no elements the width is the padding alone.
    const auto frames = elementFrames({});
    const double width = frames.empty() ? 0 : frames.back().maxX();
    return {std::ceil(width + textPadding + 1), std::ceil(font().defaultLineHeight() + 2 * textPadding)};
}

double UxDatePickerCell::firstBaselineOffsetFromTop() const
{
    return isGraphical() ? 0 : textPadding + font().ascender();
}

double UxDatePickerCell::lastBaselineOffsetFromBottom() const
{
    return isGraphical() ? 0 : textPadding - font().descender();
}

// Answers one frame for each entry of textElements, separators included and in the same order, so
// that an index into one is an index into the other.
std::vector<UxRect> UxDatePickerCell::elementFrames(UxRect frame) const
{
    std::vector<UxRect> frames;
    // Each element is as wide as its own text, unrounded, so that a narrow digit sits against its separator and
    // rounding does not add up along the row.
    double x = frame.x + textPadding + 1;
    for (const auto& element : textElements()) {
        const double width = advanceOf(font(), displayedText(element));
        frames.push_back({x, frame.y + textPadding, width, font().defaultLineHeight()});
        x += width;
    }
    return frames;
}

void UxDatePickerCell::drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    if (_drawsBackground)
        context.fillRect(frame, _backgroundColor);
    // The month is drawn in its own coordinates and takes no account of the frame's origin; the
    // text style is placed within the frame.
    if (isGraphical())
        _drawMonth(context, frame, view);
    else
        _drawText(context, frame, view);
}

void UxDatePickerCell::_drawText(UxGraphicsContext& context, UxRect frame, UxView& view) const
{
    const auto window = view.window();
    // The selected element stays highlighted in a window that is not key, but in the secondary
    // colour and with its ordinary text colour.
    const bool isActive = window && window->hasKeyAppearance() && view.isFirstResponder();
    const auto color = isEnabled() ? _textColor : _disabledTextColor;
    const auto frames = elementFrames(frame);
    const auto& elements = textElements();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        auto textColor = color;
        if (_selected == index && view.isFirstResponder()) {
            const auto highlight = frames[index].insetBy(-1, 0);
            context.fill(UxBezierPath::withRoundedRect(highlight, 2),
                isActive ? UxColor::accentColor() : UxColor::secondarySelectedControlColor());
            if (isActive)
                textColor = UxColor::selectedControlTextColor();
        }
        // A frame is the unrounded width of its text, which the text's own layout rounds up to fit it on one line.
        const UxAttributedString text(displayedText(elements[index]), {.font = font(), .foregroundColor = textColor});
        auto textFrame = frames[index];
        textFrame.width = std::max(textFrame.width, text.size().width);
        text.drawInRect(context, textFrame);
    }
}

// From the bottom up, the days take 4 to 106, the weekday names 110 to 124 and the header 127 to
// 146. The buttons are placed from the header's right edge at 174: next from 158, today from 142,
// previous from 126.
UxDatePickerCell::MonthGeometry UxDatePickerCell::monthGeometry() const
{
    MonthGeometry geometry;
    geometry.cell = dayCell;
    geometry.days = {monthMargin, 4, 7 * dayCell.width, 6 * dayCell.height};
    geometry.weekdays = {monthMargin, 110, 7 * dayCell.width, 14};
    geometry.header = {monthMargin, 127, 7 * dayCell.width, 19};
    const double button = 16;
    const double top = geometry.header.y + (geometry.header.height - button) / 2;
    geometry.nextButton = {geometry.header.maxX() - button, top, button, button};
    geometry.todayButton = geometry.nextButton.offsetBy(-button, 0);
    geometry.previousButton = geometry.todayButton.offsetBy(-button, 0);
    return geometry;
}

std::optional<UxDate> UxDatePickerCell::dayAtPoint(UxPoint point) const
{
    const auto geometry = monthGeometry();
    if (!geometry.days.contains(point))
        return std::nullopt;
    // The point (60, 80) gives column (60 - 6) / 24 = 2 and row (106 - 80) / 17 = 1. If the month
    // begins on weekday 4 and weeks on weekday 1, there are 3 leading cells, so the offset is 7 +
    // 2 - 3 = 6, the 7th of the month.
    auto column = int((point.x - geometry.days.x) / geometry.cell.width);
    // The margins are equal, so the grid covers the same area when mirrored and only the column
    // has to be turned round.
    if (UxApplication::isRightToLeft())
        column = 6 - column;
    const int row = int((geometry.days.maxY() - point.y) / geometry.cell.height);
    const auto calendar = this->calendar();
    const int weekday = calendar.component(UxCalendarUnit::Weekday, _displayedMonth);
    const int leading = (weekday - calendar.firstWeekday() + 7) % 7;
    // A negative offset gives a day of the month before, and one past the month's end a day of the
    // next.
    return calendar.dateByAddingUnit(UxCalendarUnit::Day, row * 7 + column - leading, _displayedMonth);
}

void UxDatePickerCell::_drawMonth(UxGraphicsContext& context, UxRect, UxView& view) const
{
    const auto geometry = monthGeometry();
    const auto calendar = this->calendar();
    const bool isRightToLeft = UxApplication::isRightToLeft();
    // Reflects a box about the middle of the month's width: the next button at 158 to 174 lands at
    // 6 to 22.
    const auto mirrored = [&](UxRect rect) {
        return isRightToLeft ? UxRect{monthWidth - rect.maxX(), rect.y, rect.width, rect.height} : rect;
    };
    const auto color = isEnabled() ? _textColor : _disabledTextColor;
    UxParagraphStyle centred;
    centred.alignment = UxTextAlignment::Center;

    UxDateFormatter formatter;
    formatter.setCalendar(calendar);
    formatter.setLocalizedDateFormatFromTemplate("yMMMM");
    formatter.setFormattingContext(UxFormattingContext::Standalone);
    const auto headerFont = UxFont::systemFontOfSize(font().pointSize, UxFontWeight::Semibold);
    const auto title = UxAttributedString(formatter.stringFromDate(_displayedMonth),
        {.font = headerFont,
            .foregroundColor = color,
            .paragraphStyle = UxParagraphStyle{.alignment = UxTextAlignment::Natural}});
    auto titleRect = geometry.header;
    // Leaves room for the three buttons and a gap of 4: 168 - 48 - 4 = 116.
    titleRect.width -= 3 * geometry.nextButton.width + 4;
    // The centring needs the header's full height, so y is set before the height is cut to one
    // line.
    titleRect.y += (titleRect.height - headerFont.defaultLineHeight()) / 2;
    titleRect.height = headerFont.defaultLineHeight();
    title.drawInRect(context, mirrored(titleRect));

    const auto chevron = [&](UxRect box, bool pointsLeft) {
        const auto middle = box.center();
        // The arrow's tip lies opposite to side, and right-to-left layouts flip it, so that
        // previous points right there.
        const double side = pointsLeft != isRightToLeft ? 1 : -1;
        context.stroke(UxBezierPath::withPoints({{middle.x + 2 * side, middle.y + 4}, {middle.x - 2 * side, middle.y},
                           {middle.x + 2 * side, middle.y - 4}}),
            color, 1.5);
    };
    chevron(mirrored(geometry.previousButton), true);
    chevron(mirrored(geometry.nextButton), false);
    const auto today = mirrored(geometry.todayButton);
    context.stroke(UxBezierPath::withOvalInRect(UxRect{today.midX() - 3, today.midY() - 3, 6, 6}), color, 1.2);

    const auto small = UxFont::systemFontOfSize(std::max(9.0, font().pointSize - 2));
    const auto symbols = formatter.veryShortStandaloneWeekdaySymbols();
    for (int column = 0; column < 7; ++column) {
        // Weekdays count from 1 and the symbols from 0. With firstWeekday 2, column 0 takes symbol
        // 1 and column 6 wraps to symbol 0.
        const auto symbol = symbols[std::size_t((calendar.firstWeekday() - 1 + column) % 7)];
        UxRect box{geometry.weekdays.x + column * geometry.cell.width, geometry.weekdays.y, geometry.cell.width,
            geometry.weekdays.height};
        UxAttributedString(
            symbol, {.font = small, .foregroundColor = UxColor::secondaryLabelColor(), .paragraphStyle = centred})
            .drawInRect(context, mirrored(box));
    }

    const int weekday = calendar.component(UxCalendarUnit::Weekday, _displayedMonth);
    const int leading = (weekday - calendar.firstWeekday() + 7) % 7;
    const int month = calendar.component(UxCalendarUnit::Month, _displayedMonth);
    const auto window = view.window();
    // A window with a parent counts as active even when it lacks the key appearance.
    const bool isActive = !window || window->hasKeyAppearance() || window->parentWindow();
    // Six rows are enough for any month: at most 6 leading cells and 31 days make 37 of the 42.
    for (int index = 0; index < 42; ++index) {
        const auto day = calendar.dateByAddingUnit(UxCalendarUnit::Day, index - leading, _displayedMonth);
        const int row = index / 7;
        const int column = index % 7;
        const UxRect box = mirrored({geometry.days.x + column * geometry.cell.width,
            geometry.days.maxY() - (row + 1) * geometry.cell.height, geometry.cell.width, geometry.cell.height});
        auto dayColor = calendar.component(UxCalendarUnit::Month, day) == month ? color : UxColor::tertiaryLabelColor();
        // Compared with the start of the minimum's day, so that a minimum at 15:00 does not dim
        // its own day, whose cell may stand for midnight.
        if (_minDate && day < calendar.startOfDayForDate(*_minDate))
            dayColor = UxColor::tertiaryLabelColor();
        // The later choices win: today's colour replaces the dimming, and the selected day's text
        // colour replaces both.
        if (calendar.isDateInToday(day))
            dayColor = UxColor::accentColor();
        if (_value && calendar.isDateInSameDayAsDate(day, *_value)) {
            const double side = std::min(box.width, box.height) - 1;
            context.fill(UxBezierPath::withOvalInRect({box.midX() - side / 2, box.midY() - side / 2, side, side}),
                isActive && isEnabled() ? UxColor::accentColor() : UxColor::secondarySelectedControlColor());
            if (isActive && isEnabled())
                dayColor = UxColor::selectedControlTextColor();
        }
        const auto number = std::to_string(calendar.component(UxCalendarUnit::Day, day));
        // The box was mirrored when it was made, so the number is drawn in it without mirroring
        // again.
        auto textBox = box;
        textBox.y += (box.height - small.defaultLineHeight()) / 2 - 0.5;
        textBox.height = small.defaultLineHeight();
        UxAttributedString(number,
            {.font = font().pointSize > 12 ? small : font(), .foregroundColor = dayColor, .paragraphStyle = centred})
            .drawInRect(context, textBox);
    }
}

}
