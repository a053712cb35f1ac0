/*
 * Lays out the arrows and the month name, and draws the weekday names, days, week numbers and
 * separators. The geometry is computed anew from the formatter and the view's size on each pass,
 * with y growing upwards from the bottom edge. Titles and days share _columnRect, which keeps them
 * in line, and everything below the header hangs from the height that _headerHeight leaves over.
 * Drawing a day also gives its cell the frame that pointer handling uses later.
 */
#include "Dayloom/DateUtilities.h"
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmDateLocalization.h"
#include "Dayloom/DlmLog.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/text/UxTextField.h"
#include "zebcore/ZebDateLocalization.h"

namespace dayloom {
namespace {

/// A length shared among parts in whole points; the first `remainder` parts get one point more.
struct Division {
    // For 100 points, 7 parts and a spacing of 2, 88 points are available. The base is 12 and the
    // remainder 4, so four parts get 13 and three get 12. A fraction of a point stays unused.
    // There must be at least one part.
    Division(double total, int parts, double spacing)
    {
        const double available = total - (parts - 1) * spacing;
        base = std::trunc(available / parts);
        remainder = static_cast<int>(available - parts * base);
    }

    double lengthOf(int part) const { return base + (part < remainder); }

    double base;
    int remainder;
};

UxAttributedString styled(
    std::string text, const UxFont& font, const UxColor& color, UxTextAlignment alignment, double lineHeight)
{
    return UxAttributedString(std::move(text),
        {.font = font,
            .foregroundColor = color,
            .paragraphStyle = UxParagraphStyle{alignment, UxLineBreakMode::Clipping, lineHeight}});
}

// Serves both measuring and drawing, so a title that was found to fit is drawn in the same style.
Ref<DlmDayMiniMonthWeekNameCell> makeWeekNameCell(const DlmMiniMonthViewFormatter& format)
{
    auto cell = make<DlmDayMiniMonthWeekNameCell>();
    cell->setWraps(false);
    cell->setAlignment(format.weekdayTextAlignment);
    cell->setTextColor(format.weekdayTextColor);
    cell->setFont(format.weekdayTextFont);
    return cell;
}

}

void DlmDayMiniMonthView::setFrameSize(UxSize size)
{
    UxView::setFrameSize(size);
    // The width of a column depends on the number of days in a week, so the calendar is refreshed
    // with the size. The grid itself is not rebuilt here.
    _updateConstants();
}

UxRect DlmDayMiniMonthView::effectiveFrame() const
{
    const auto& format = *_formatter;
    const double weekNumbers = format.showsWeekNumbers ? format.weekNumbersWidth : 0;
    // Starts from frame(), so the result is in the superview's coordinates, not the view's own.
    auto rect = frame();
    rect.x +=
        (ZebTextDirectionIsLeftToRight() ? format.leftInteriorPadding : format.rightInteriorPadding) + weekNumbers;
    rect.width -= format.leftInteriorPadding + format.rightInteriorPadding + weekNumbers;
    return rect;
}

int DlmDayMiniMonthView::widthPerDay() const
{
    // Leaves out the spacing between cells. An effective width of 170 over 7 days gives 24.
    return static_cast<int>(std::floor(effectiveFrame().width / daysInWeek()));
}

void DlmDayMiniMonthView::layout()
{
    UxView::layout();
    _previousMonthButton->setHidden(!_formatter->showsNavigation);
    _nextMonthButton->setHidden(!_formatter->showsNavigation);
    // The arrows come first, because the month name is fitted between their frames.
    if (_formatter->showsNavigation)
        _layOutArrows();
    _monthNameField->setHidden(!_formatter->showsMonthName);
    if (_formatter->showsMonthName)
        _layOutMonthName();
}

void DlmDayMiniMonthView::_layOutArrows()
{
    const auto& format = *_formatter;
    const auto dress = [this](UxButton& button, const auto& image, const auto& alternateImage, double border,
                           double yOffset) {
        button.setImage(image);
        button.setAlternateImage(alternateImage);
        // A negative inset adds the border on all sides: a 10 by 12 image with a border of 3 makes
        // a 16 by 18 button. Without an image only the border counts.
        const auto size = UxRect::withSize(image ? image->size() : UxSize{}).insetBy(-border, -border).size();
        // Places the button flush with the top and at x = 0. The two calls below shift it to its
        // side.
        return UxRect::at({0, frame().height - size.height + yOffset}, size);
    };
    const auto left =
        dress(*_previousMonthButton, format.previousMonthNavigationImage, format.previousMonthNavigationAlternateImage,
            format.previousMonthNavigationBorder, format.previousMonthNavigationYOffset);
    const auto right = dress(*_nextMonthButton, format.nextMonthNavigationImage,
        format.nextMonthNavigationAlternateImage, format.nextMonthNavigationBorder, format.nextMonthNavigationYOffset);
    _previousMonthButton->setFrame(left.offsetBy(format.previousMonthNavigationXOffset, 0));
    _nextMonthButton->setFrame(right.offsetBy(frame().width - right.width + format.nextMonthNavigationXOffset, 0));
}

void DlmDayMiniMonthView::_layOutMonthName()
{
    const bool hasArrows = _formatter->showsNavigation;
    const auto arrow = _previousMonthButton->frame();
    const double room = hasArrows ? _nextMonthButton->frame().x - arrow.maxX() : frame().width;
    // The full title has to be set before it can be measured. The shortened one replaces it only
    // if it is too wide for the room.
    _monthNameField->setAttributedStringValue(_attributedMonthString(false));
    if (_monthNameField->intrinsicContentSize().width > room)
        _monthNameField->setAttributedStringValue(_attributedMonthString(true));

    const double height = _monthNameField->intrinsicContentSize().height;
    // The field spans the whole view, so the title is aligned to the view and not to the gap
    // between the arrows. With arrows it is centred on their middle, one point higher; otherwise
    // it touches the top.
    _monthNameField->setFrame(
        {0, hasArrows ? arrow.midY() + 1 - height / 2 : frame().height - height, frame().width, height});
}

UxAttributedString DlmDayMiniMonthView::_attributedMonthString(bool shortened) const
{
    const auto& format = *_formatter;
    // The title is written in the default zone, in which the month's first moment may still belong to the one before.
    constexpr int midMonth = 14;
    // Adding 14 days to the first gives the 15th, far from either end of the month. Without a
    // month the title is empty.
    const auto text =
        _month ? localizedMonthAndYearStringShortened(dateByAddingDays(*_month, midMonth, _calendar), shortened) : "";
    return styled(
        text, format.monthNameFont, format.monthNameColor, format.monthNameTextAlignment, format.monthNameHeight);
}

UxAttributedString DlmDayMiniMonthView::_attributedWeekNumberStringForDate(UxDate date) const
{
    const auto& format = *_formatter;
    const auto text = localizedWeekNumber(date);
    // A missing week number is logged, and the empty text is still returned.
    if (text.empty()) {
        ZebLog(DlmSharedUx_Log, ZebLogLevel::Error,
            "Could not find localized week number for date:%@ week in calendar:%i", localizedFullDateAndTime(date),
            weekInCalendar(date, _calendar));
    }
    return styled(text, format.weekNumbersFont, format.weekNumbersColor, format.weekNumbersHorizontalAlignment,
        format.weekNumbersHeight);
}

double DlmDayMiniMonthView::_headerHeight() const
{
    const auto& format = *_formatter;
    // Both gaps belong to the weekday names and vanish with them. A month name of 20, weekdays of
    // 15 and gaps of 3 and 2 make a header of 40.
    const double weekdays =
        format.weekdayHeight + format.heightBetweenWeekdaysAndDayNumbers + format.heightBetweenMonthAndDayNumbers;
    return (format.showsMonthName ? format.monthNameHeight : 0) + (format.showsWeekdayNames ? weekdays : 0);
}

UxRect DlmDayMiniMonthView::_columnRect(int column) const
{
    const auto& format = *_formatter;
    const double spacing = format.dayCellSpacing.width;
    const Division columns(effectiveFrame().width, daysInWeek(), spacing);
    double x = 0;
    if (ZebTextDirectionIsLeftToRight()) {
        const double weekNumbers = format.showsWeekNumbers ? std::trunc(format.weekNumbersWidth) : 0;
        // The earlier columns that are one point wider push this one along. With a base of 12, a
        // remainder of 4 and a spacing of 2, column 5 starts at 5 * 14 + 4 = 74, plus the padding
        // and the week numbers.
        x = weekNumbers + column * (columns.base + spacing) + std::min(columns.remainder, column)
            + format.leftInteriorPadding;
    } else {
        const double weekNumbers =
            format.showsWeekNumbers ? std::trunc(std::abs(format.weekNumbersXOffset) + format.weekNumbersWidth) : 0;
        // Counts from the right edge, so column 0 is the rightmost. The column's own width is
        // subtracted too, because x is its left side.
        x = frame().width - ((column + 1) * (columns.base + spacing) + format.leftInteriorPadding) - weekNumbers;
    }
    return {.x = x, .width = columns.lengthOf(column)};
}

UxRect DlmDayMiniMonthView::_rowRect(int row, int rows, double totalHeight) const
{
    const double spacing = _formatter->dayCellSpacing.height;
    const Division division(totalHeight, rows, spacing);
    // The distance from the top of the grid to the bottom of the row. For 93 points, 6 rows and a
    // spacing of 2, the base is 13 and the remainder 5. Row 1 then has a depth of 2 + 2 + 26 = 30
    // and, without an inset, a y of 63.
    const double depth = std::min(row + 1, division.remainder) + spacing * row + division.base * (row + 1);
    return {.y = totalHeight - depth + _bottomInset(rows, totalHeight), .height = division.lengthOf(row)};
}

double DlmDayMiniMonthView::_bottomInset(int rows, double totalHeight) const
{
    // Circles may be taller than their rows, and the last row's must stay inside the view.
    if (!_formatter->dayBackgroundIsCircle)
        return 0;
    // A circle of 24 in rows of 20 needs ceil(4 / 2) + 1 = 3 points. A circle of 16 would give -1,
    // which becomes 0.
    return std::max(
        0.0, std::ceil((_formatter->dayBackgroundRectSize.height - std::trunc(totalHeight / rows)) / 2) + 1);
}

void DlmDayMiniMonthView::drawRect(UxGraphicsContext& context, UxRect dirtyRect)
{
    if (_formatter->showsWeekdayNames)
        _drawWeekdayNames(context, dirtyRect);
    // With no cells there may be no rows either, and the row height is a division by their number.
    if (!_allDayCells.empty())
        _drawDays(context, dirtyRect);
    _drawSeparators(context);
}

void DlmDayMiniMonthView::_updateWeekDayTitles()
{
    if (_formatter->useExtraShortWeekdaySymbols && UxLocale::currentLocale().languageCode() == "en")
        _weekDayTitles = {"S", "M", "T", "W", "T", "F", "S"};
    else
        _weekDayTitles = ZebDateLocalization::sharedDateFormatter().shortStandaloneWeekdaySymbols();

    const auto cell = makeWeekNameCell(*_formatter);
    // The measured size includes the padding, over which centred text may run. Without this
    // allowance, titles that fit would be shortened.
    const double spare = cell->alignment() == UxTextAlignment::Center ? 2 * UxCell::textPadding : 0;
    for (int column = 0; column < daysInWeek(); ++column) {
        // Titles are stored from Sunday on and rotated here. In weeks from Monday, column 6 reads
        // index 7 % 7 = 0, which is Sunday.
        cell->setStringValue(_weekDayTitles[(_firstDayOfWeek + column) % daysInWeek()]);
        if (cell->cellSize().width - spare > _columnRect(column).width) {
            // A single title that is too wide switches all of them, so the row never mixes two
            // styles.
            _weekDayTitles = ZebDateLocalization::sharedDateFormatter().veryShortStandaloneWeekdaySymbols();
            return;
        }
    }
}

void DlmDayMiniMonthView::_drawWeekdayNames(UxGraphicsContext& context, UxRect dirtyRect)
{
    const auto& format = *_formatter;
    // Runs on each drawing, before the titles are read, because the locale, the formatter or the
    // column widths may have changed.
    _updateWeekDayTitles();
    const auto cell = makeWeekNameCell(format);
    for (int column = 0; column < daysInWeek(); ++column) {
        auto rect = _columnRect(column);
        // The titles start just above the grid, by the gap less one point.
        rect.y = frame().height - _headerHeight() + format.heightBetweenWeekdaysAndDayNumbers - 1;
        rect.height = format.weekdayHeight;
        if (!rect.intersects(dirtyRect))
            continue;
        cell->setStringValue(_weekDayTitles[(_firstDayOfWeek + column) % daysInWeek()]);
        cell->drawWithFrame(context, rect, *this);
    }
}

void DlmDayMiniMonthView::_drawDays(UxGraphicsContext& context, UxRect dirtyRect)
{
    const auto& format = *_formatter;
    const int rows = numberOfRows();
    const double gridHeight = frame().height - _headerHeight();
    // The rows share what is left above the bottom inset, and _rowRect lifts them by an inset of
    // its own.
    const double height = gridHeight - _bottomInset(rows, gridHeight);
    for (const auto& cell : _allDayCells) {
        const int column = columnForDayCell(*cell);
        const auto across = _columnRect(column);
        const auto down = _rowRect(cell->weekRow(), rows, height);
        const UxRect rect{across.x, down.y, across.width, down.height};
        // A background may reach beyond its cell.
        const auto reach = format.dayBackgroundRectSize;
        // The test area grows by a full background size on each side. A cell that is skipped keeps
        // the frame from its last drawing.
        if (rect.insetBy(-reach.width, -reach.height).intersects(dirtyRect)) {
            cell->setWeekNumbersEnabled(format.showsWeekNumbers);
            cell->drawWithFrame(context, rect, *this);
        }
        // Without neighbouring days the month may begin in the middle of a row, say in column 2,
        // and its first cell then has to carry the week number.
        const bool beginsRow = column == 0 || cell == _allDayCells.front();
        if (format.showsWeekNumbers && beginsRow && cell->weekNumberString())
            _drawWeekNumber(context, *cell->weekNumberString(), rect);
    }
}

void DlmDayMiniMonthView::_drawWeekNumber(
    UxGraphicsContext& context, const UxAttributedString& number, UxRect row) const
{
    const auto& format = *_formatter;
    const double x = ZebTextDirectionIsLeftToRight()
        ? format.weekNumbersXOffset
        : frame().width - (format.weekNumbersXOffset + format.weekNumbersWidth);
    const double y = row.y + std::round(row.height / 2) + format.weekNumbersYOffset;
    // A height of 0 or less sets no limit. With a line height of 13, a setting of 10 gives 10 and
    // a setting of 0 gives 13.
    const double height = std::min(format.weekNumbersFont.defaultLineHeight(),
        format.weekNumbersHeight > 0 ? format.weekNumbersHeight : UxUnlimited);
    number.drawInRect(context, {x, y, format.weekNumbersWidth, height});
}

void DlmDayMiniMonthView::_drawSeparators(UxGraphicsContext& context) const
{
    const auto& format = *_formatter;
    const double gridTop = frame().height - _headerHeight();
    if (format.drawWeekNumbersSeparator) {
        const double column = format.leftInteriorPadding + format.weekNumbersWidth;
        // The line takes up the last point of the week number column: with a padding of 5 and a
        // width of 20, it covers 24 to 25 from left to right.
        const double x = (ZebTextDirectionIsLeftToRight() ? column : frame().width - column) - 1;
        const double bottom = format.weekNumberSeparatorBottomInset;
        // Runs from the bottom inset up to the top of the grid less the top inset, and so never
        // enters the header unless that inset is negative.
        context.fillRect(
            {x, bottom, 1, gridTop - format.weekNumberSeparatorTopInset - bottom}, format.weekNumberSeparatorColor);
    }
    if (format.drawWeekdayNameSeparator) {
        const auto grid = effectiveFrame();
        // From left to right, subtracting the view's own origin turns the effective frame into the
        // view's coordinates, which drawing uses.
        const double x = ZebTextDirectionIsLeftToRight() ? grid.x - frame().x : format.rightInteriorPadding;
        context.fillRect({x, gridTop + 1, grid.width, 1}, format.weekdayNameSeparatorColor);
    }
}

}
