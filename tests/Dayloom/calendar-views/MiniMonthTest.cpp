/*
 * Drives a real month view in a window and checks its grid, drawing, pointer handling, drops and
 * accessibility. The view takes its looks from a shared formatter and its calendar, first weekday
 * and active date from a delegate, and reports clicks, month changes and saves back to it. A test
 * therefore sets up the formatter and host first, calls show to build and lay out the month, acts
 * through the simulated user, and then reads cells, pixels or the host's list of calls.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/DlmPasteboardTypes.h"
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxPasteboard.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

// Plays both roles the view needs, its delegate and the source of a drag. It writes down requests
// in the order they arrive and does not act on them, so a test that wants the grid rebuilt must do
// so in onDate.
struct MonthHost : UxObject, DlmMiniMonthViewDelegate, DlmEventDraggingSource {
    UxCalendar calendar() override { return ownCalendar.value_or(UxCalendar::currentCalendar()); }
    int firstDayOfWeek() override { return firstWeekday; }
    UxDate firstDayOfMonthContainingDate(UxDate date) override
    {
        return calendar().startOfUnit(UxCalendarUnit::Month, date);
    }
    std::optional<UxDate> activeDate() override { return active; }
    void selectDate(UxDate date) override { note("select", date); }
    void showDate(UxDate date) override { note("show", date); }
    void saveChangesToEvent(const Ref<PnEvent>&) override { calls.push_back("save"); }
    void miniMonthViewDidMoveForwardOneMonth(DlmDayMiniMonthView&) override { calls.push_back("forward"); }
    void miniMonthViewDidMoveBackOneMonth(DlmDayMiniMonthView&) override { calls.push_back("back"); }
    Ref<PnEvent> draggedEvent() const override { return dragged; }

    void note(const std::string& call, UxDate date)
    {
        // A date printed as "2026-06-12 00:00" is cut to the five characters from index 5, which
        // gives "select 06-12".
        calls.push_back(call + " " + clockText(date).substr(5, 5));
        // Runs while the view is still inside its call to the delegate, so a test can replace the
        // grid at that very moment.
        if (onDate)
            onDate(date);
    }

    std::optional<UxCalendar> ownCalendar;
    int firstWeekday = 0;
    std::optional<UxDate> active;
    Ref<PnEvent> dragged;
    std::function<void(UxDate)> onDate;
    std::vector<std::string> calls;
};

struct MiniMonth : testing::Test, WindowFixture, StoreFixture {
    // Makes a new month view each time but keeps the host and its calls, so calls add up when a
    // test shows several months. The delegate has to be set before the date, because without one
    // the update builds no cells. The final display gives the cells their frames.
    void show(std::string_view date, UxSize size = {210, 180})
    {
        month = make<DlmDayMiniMonthView>(UxRect::withSize(size), style);
        month->setDelegate(host);
        month->updateWithDate(dateAt(date));
        showLoose(month);
        window->displayIfNeeded();
    }

    // Looks the cell up anew on each call, so that it belongs to the present grid even after a
    // rebuild. Days count from 1 and the list from 0; a day outside the month makes at() throw.
    DlmDayMiniMonthDayCell& cell(int day) const { return *month->thisMonthsDayCells().at(day - 1); }
    UxPoint on(int day) const { return cell(day).frame().center(); }

    // Carries just a marker under the event type. The event that gets moved is the one the host
    // returns from draggedEvent.
    Ref<UxPasteboard> eventPasteboard() const
    {
        auto pasteboard = make<UxPasteboard>();
        pasteboard->setData("event", DlmPasteboardTypeEvent);
        return pasteboard;
    }

    Ref<DlmMiniMonthViewFormatter> style = make<DlmMiniMonthViewFormatter>();
    Ref<MonthHost> host = make<MonthHost>();
    Ref<DlmDayMiniMonthView> month;
};

TEST_F(MiniMonth, WeekNumbersAlignAsTheApplicationDidWhenTheFormatterWasMade)
{
    UxApplication::setRightToLeft(true);
    const auto made = DlmMiniMonthViewFormatter::formatter();
    UxApplication::setRightToLeft(false);
    // The alignment is fixed when the formatter is made: this one keeps Left although the
    // application runs left to right again by now.
    EXPECT_EQ(made->weekNumbersHorizontalAlignment, UxTextAlignment::Left);
    EXPECT_EQ(DlmMiniMonthViewFormatter::formatter()->weekNumbersHorizontalAlignment, UxTextAlignment::Right);
}

TEST_F(MiniMonth, DayNumbersAreInTheDigitsOfTheLocaleOfTheirMaking)
{
    const auto made = [](const char* locale) {
        UxLocale::setCurrentLocale(UxLocale::withIdentifier(locale));
        return make<DlmDayMiniMonthDayCell>(dateAt("2026-06-10"), UxCalendar::currentCalendar(), false,
            UxFont::systemFontOfSize(12), UxColor::labelColor(), UxTextAlignment::Right);
    };
    const auto western = made("en_US");
    // These are the Arabic-Indic digits for 10. The cell made first keeps its western digits
    // through the change of locale and back.
    EXPECT_EQ(made("ar_EG")->stringValue(), "\u0661\u0660");
    EXPECT_EQ(made("en_US")->stringValue(), "10");
    EXPECT_EQ(western->stringValue(), "10");
}

TEST_F(MiniMonth, TheGridHasTheRowsThatTheMonthNeeds)
{
    // Weekday 0 is Sunday. August 2026 starts on a Saturday, so 6 leading days and 31 of its own
    // make 37, which needs 6 rows. February 2026 starts on a Sunday and fits 4 rows exactly; with
    // Monday first, 6 + 28 = 34 takes 5.
    const struct {
        const char* date;
        int firstWeekday;
        int minimumRows;
        int rows;
        const char* firstShown;
    } cases[] = {
        {"2026-08-15", 0, 0, 6, "2026-07-26 00:00"},
        {"2026-02-10", 0, 0, 4, "2026-02-01 00:00"},
        {"2026-02-10", 0, 6, 6, "2026-02-01 00:00"},
        {"2026-02-10", 1, 0, 5, "2026-01-26 00:00"},
    };
    style->showsNeighboringDays = true;
    for (const auto& [date, firstWeekday, minimumRows, rows, firstShown] : cases) {
        host->firstWeekday = firstWeekday;
        style->minimumNumberOfRows = minimumRows;
        show(date);
        EXPECT_EQ(month->numberOfRows(), rows) << date;
        EXPECT_EQ(month->allDayCells().size(), 7u * rows) << date;
        EXPECT_EQ(clockText(month->allDayCells().front()->date()), firstShown);
        for (const auto& day : month->thisMonthsDayCells())
            EXPECT_EQ(month->weekRowForDayCell(*day), day->weekRow());
    }

    style->showsNeighboringDays = false;
    // Starts from February 2026 and goes over March and April back to January, so months of 31, 30
    // and 28 days are built. With neighbouring days off, the two lists of cells must be the same.
    for (const int steps : {1, 1, -1, 1, -1, -1, -1}) {
        steps > 0 ? month->forwardOneMonth() : month->backOneMonth();
        const auto& days = month->thisMonthsDayCells();
        EXPECT_EQ(month->allDayCells(), days);
        EXPECT_EQ(days.size(), static_cast<size_t>(month->calendar().daysInMonthOfDate(*month->month())));
        EXPECT_EQ(dayInCalendar(days.front()->date(), month->calendar()), 1);
    }
}

TEST_F(MiniMonth, SpareRoomGoesToTheFirstColumnsAndRows)
{
    show("2026-08-15", {150, 117});
    // 150 points over 7 columns are 21 each with 3 left, so the first three columns get 22. Of the
    // height, 17 go to the header; the other 100 over 6 rows are 16 each with 4 left, so the first
    // four rows get 17. The y axis points up, which puts the last row at 0.
    EXPECT_EQ(cell(1).frame(), (UxRect{129, 83, 21, 17}));
    EXPECT_EQ(cell(4).frame(), (UxRect{44, 66, 22, 17}));
    EXPECT_EQ(cell(30).frame(), (UxRect{0, 0, 22, 16}));
}

TEST_F(MiniMonth, PaddingsSpacingAndWeekNumbersPlaceTheGridInBothDirections)
{
    const struct {
        bool isRightToLeft;
        UxRect first;
        UxRect last;
        double weekNumbersX;
        double separatorX;
    } cases[] = {
        {false, {50, 131, 25, 32}, {77, 0, 25, 31}, 0, 22},
        {true, {131, 131, 25, 32}, {105, 0, 25, 31}, 197, 186},
    };
    style->showsWeekNumbers = style->drawWeekNumbersSeparator = style->drawWeekdayNameSeparator = true;
    style->leftInteriorPadding = 6;
    style->rightInteriorPadding = 4;
    style->dayCellSpacing = {2, 1};
    style->weekNumberSeparatorTopInset = 3;
    style->weekNumberSeparatorBottomInset = 2;
    // Three distinct colours let a sampled pixel tell which element drew it.
    style->weekNumbersColor = UxColor::withSRGB(1, 0, 0);
    style->weekNumberSeparatorColor = UxColor::withSRGB(0, 0, 1);
    style->weekdayNameSeparatorColor = UxColor::withSRGB(0, 1, 0);
    for (const auto& [isRightToLeft, first, last, weekNumbersX, separatorX] : cases) {
        UxApplication::setRightToLeft(isRightToLeft);
        show("2026-06-10");
        // Left to right, the rows share 163 points less 4 gaps of 1: 159 is four rows of 32 and a
        // last one of 31, so day 1 starts at 163 - 32 = 131. Day 30 is one column further on, at
        // 50 + 25 + 2 = 77.
        EXPECT_EQ(cell(1).frame(), first) << isRightToLeft;
        EXPECT_EQ(cell(30).frame(), last) << isRightToLeft;

        // Searches a strip 13 points wide along the first week's row, since the exact place of the
        // digits depends on the font.
        const auto isWeekNumberAt = [&](double x) {
            for (double y = first.y; y < first.maxY(); ++y) {
                for (double dx = 0; dx < 13; ++dx) {
                    if (looksLike(colorAt(month, {x + dx, y}), style->weekNumbersColor))
                        return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(isWeekNumberAt(weekNumbersX)) << isRightToLeft;
        // The strip at the opposite edge: 197 mirrors 0 in a view 210 wide, as 197 + 13 = 210.
        EXPECT_FALSE(isWeekNumberAt(197 - weekNumbersX)) << isRightToLeft;

        // The separator is shortened by its insets, the bottom one raising its lower end.
        const auto separatorAt = [&](double y) { return colorAt(month, {separatorX, y}); };

        // The grid spans y from 0 to 163. Insets of 2 below and 3 above leave the line from 2 up
        // to 160, so 2 and 159 are its end pixels and 1 and 160 lie just outside.
        EXPECT_TRUE(looksLike(separatorAt(2), style->weekNumberSeparatorColor));
        EXPECT_TRUE(looksLike(separatorAt(159), style->weekNumberSeparatorColor));
        EXPECT_FALSE(looksLike(separatorAt(1), style->weekNumberSeparatorColor));
        EXPECT_FALSE(looksLike(separatorAt(160), style->weekNumberSeparatorColor));
        EXPECT_TRUE(
            looksLike(colorAt(month, {std::floor(cell(3).frame().midX()), 164}), style->weekdayNameSeparatorColor));
    }
}

TEST_F(MiniMonth, TheDefaultHeaderIsTheWeekdayRowAndCirclesKeepClearOfTheBottom)
{
    show("2026-06-10", {210, 97});
    EXPECT_EQ(cell(1).frame(), (UxRect{30, 64, 30, 16}));
    EXPECT_TRUE(month->previousMonthButton()->isHidden() && month->nextMonthButton()->isHidden());
    EXPECT_TRUE(month->monthNameField()->isHidden());

    // Circles 21 points high over rows of 16 need an inset of 4 to stay inside the view.
    style->dayBackgroundIsCircle = true;
    // The formatter was changed after the view was drawn, so the view is marked for display before
    // the frames are read again.
    month->setNeedsDisplay();
    window->displayIfNeeded();
    EXPECT_EQ(cell(30).frame().y, 4);
}

TEST_F(MiniMonth, ADayFillsItsShapeWhenMarkedAndOutlinesItUnderThePointer)
{
    struct Host : UxView {
        void drawRect(UxGraphicsContext& context, UxRect) override
        {
            cell->drawWithFrame(context, {100, 40, 30, 20}, *this);
        }
        Ref<DlmDayMiniMonthDayCell> cell;
    };
    const auto red = UxColor::withSRGB(1, 0, 0);
    // The fixed size of 22 by 21 is centred in the 30 points of the cell and then moved by the
    // offset: 100 + 4 + 5 = 109. The shape of the cell's own size just moves, from 100 to 105. An
    // active day that isn't marked gets no outline when hovered.
    const struct {
        const char* what;
        bool alwaysDraws;
        bool isHovered;
        bool isActive;
        bool isStatic;
        bool isRounded;
        UxRect filled;
        bool isOutlined;
    } cases[] = {
        {"marked", true, false, false, true, false, {109, 39, 22, 21}, false},
        {"marked, rounded", true, false, false, true, true, {109, 39, 22, 21}, false},
        {"marked, the cell's size", true, false, false, false, false, {105, 39, 30, 20}, false},
        {"marked and hovered", true, true, true, true, false, {109, 39, 22, 21}, true},
        {"ordinary and hovered", false, true, false, true, false, {}, true},
        {"active and hovered, not marked", false, true, true, true, false, {}, false},
        {"ordinary", false, false, false, true, false, {}, false},
    };
    for (const auto& [what, alwaysDraws, isHovered, isActive, isStatic, isRounded, filled, isOutlined] : cases) {
        const auto host = make<Host>(UxRect::withSize({200, 100}));
        host->cell = make<DlmDayMiniMonthDayCell>(dateAt("2026-06-10"), UxCalendar::currentCalendar(), isActive,
            UxFont::systemFontOfSize(12), UxColor::labelColor(), UxTextAlignment::Right);
        auto& cell = *host->cell;
        cell.setStringValue("");
        cell.setBackground({.color = red,
            .alwaysDraws = alwaysDraws,
            .hasRoundedCorners = isRounded,
            .xOffset = 5,
            .sizeIsStatic = isStatic,
            .size = {22, 21}});
        cell.setIsHovered(isHovered);
        showLoose(host);
        window->displayIfNeeded();
        EXPECT_EQ(cell.frame(), (UxRect{100, 40, 30, 20}));

        const auto isRed = [&](double x, double y) { return looksLike(colorAt(host, {x, y}), red); };

        // Pixels inside each side, clear of the outline, and just outside it.
        const double midX = 120, midY = 49;
        EXPECT_EQ(isRed(filled.x + 1, midY) && isRed(filled.maxX() - 2, midY) && isRed(midX, filled.y + 1)
                && isRed(midX, filled.maxY() - 2),
            !filled.isEmpty())
            << what;
        EXPECT_FALSE(isRed(filled.x - 1, midY) || isRed(filled.maxX(), midY) || isRed(midX, filled.y - 1)
            || isRed(midX, filled.maxY()))
            << what;
        // A hovered shape is left out, because its outline runs over the corner pixel.
        if (!filled.isEmpty() && !isHovered) {
            EXPECT_EQ(isRed(filled.x, filled.y), !isRounded) << what << ": a corner of radius 3";
        }

        // This point lies on the left edge of the fixed-size shape. An outline shows there as a
        // colour that is neither the fill nor the empty ground.
        const auto edge = colorAt(host, {109, 50});
        const auto ground = UxColor(colorAt(host, {5, 5}));
        EXPECT_EQ(!looksLike(edge, red) && !looksLike(edge, ground), isOutlined) << what;
    }
}

TEST_F(MiniMonth, WithoutAMonthTheGridIsEmpty)
{
    style->dayBackgroundIsCircle = style->showsMonthName = true;
    month = make<DlmDayMiniMonthView>(UxRect{0, 0, 200, 150}, style);
    showLoose(month);
    // With no delegate, updating and stepping must leave the grid empty, and the display must cope
    // with that. The date has to be given again once the delegate is set.
    month->updateWithDate(dateAt("2026-06-10"));
    month->forwardOneMonth();
    window->displayIfNeeded();
    EXPECT_TRUE(month->allDayCells().empty());

    month->setDelegate(host);
    month->updateWithDate(dateAt("2026-06-10"));
    EXPECT_EQ(month->allDayCells().size(), 30u);
}

TEST_F(MiniMonth, TheFirstUpdateCountsInTheDelegatesCalendar)
{
    host->ownCalendar = UxCalendar::withIdentifier("hebrew");
    show("2026-06-20");
    // June 20 falls in Tammuz, which has 29 days, whereas June has 30. The difference of the two
    // dates is in seconds.
    EXPECT_EQ(month->thisMonthsDayCells().size(), 29u);
    EXPECT_EQ(*month->nextMonth() - *month->month(), 29 * 86400);
}

TEST_F(MiniMonth, MarksMoveOnlyWithARebuildAndShowTheirColours)
{
    const auto red = UxColor::withSRGB(1, 0, 0);
    style->activeDateBackgroundColor = red;
    style->showsTodayBackground = style->showsWeekendBackground = true;
    style->todayBackgroundColor = UxColor::blueColor();
    show("2026-06-10");
    host->active = dateAt("2026-06-17 15:00");
    // The month is already the one shown, so without the second argument the marks stay as they
    // were. Passing true rebuilds the cells, and the time of 15:00 still marks day 17.
    month->updateWithDate(*host->active);
    EXPECT_TRUE(month->axSelectedChildren().empty());

    month->updateWithDate(*host->active, true);
    window->displayIfNeeded();
    const auto ground = [&](int day) { return colorAt(month, on(day) + UxPoint{-3, 8}); };
    EXPECT_TRUE(looksLike(ground(17), red));
    EXPECT_TRUE(looksLike(ground(10), UxColor::blueColor()));
    EXPECT_TRUE(looksLike(ground(13), style->weekendBackgroundColor));
    EXPECT_EQ(cell(10).textColor(), style->todayHighlightColor);
}

TEST_F(MiniMonth, ClicksSelectAndDragsScrubWhileTheDelegateRebuilds)
{
    show("2026-06-10");
    // Each click or drag step now replaces the cells in the middle of the mouse handling, and the
    // drag must carry on regardless.
    host->onDate = [this](UxDate date) { month->updateWithDate(date, true); };
    user.moveMouse(month, on(3));
    EXPECT_TRUE(cell(3).isHovered());
    user.moveMouseAway();
    EXPECT_FALSE(cell(3).isHovered());

    user.mouseDown(month, on(12));
    user.moveMouse(month, on(19));
    // Scrubbing ends in the middle of the drag, so the move to day 20 adds no call.
    month->setSupportsScrubbing(false);
    user.moveMouse(month, on(20));
    user.mouseUp();
    EXPECT_THAT(host->calls, ElementsAre("select 06-12", "show 06-19"));

    user.moveMouse(month, on(5));
    // Stops the test if nothing is hovered, as the check after it would then pass without proving
    // anything.
    ASSERT_TRUE(cell(5).isHovered());
    month->setSupportsHovering(false);
    EXPECT_FALSE(cell(5).isHovered()) << "turning hovering off clears the outline";
    window->displayIfNeeded();
    user.moveMouse(month, on(4));
    EXPECT_FALSE(cell(4).isHovered());
}

TEST_F(MiniMonth, AMonthMadeWithoutAFrameFollowsThePointerOnceItHasOne)
{
    month = make<DlmDayMiniMonthView>(UxRect{}, style);
    month->setDelegate(host);
    month->updateWithDate(dateAt("2026-06-10"));
    // The view was created with an empty frame, so tracking of the pointer has to start with this
    // resize.
    month->setFrame(UxRect::withSize({210, 180}));
    showLoose(month);
    window->displayIfNeeded();
    user.moveMouse(month, on(3));
    EXPECT_TRUE(cell(3).isHovered());
}

TEST_F(MiniMonth, ArrowsDoWhatTheirLabelsSayInBothDirections)
{
    style->showsNavigation = style->showsMonthName = true;
    for (const bool isRightToLeft : {false, true}) {
        UxApplication::setRightToLeft(isRightToLeft);
        show("2026-09-10");
        // The left arrow in both directions. Read right to left, it leads to the next month, so
        // September goes to October instead of August.
        const auto left = month->previousMonthButton();
        user.click(left);
        EXPECT_EQ(left->accessibilityText(UxAccessibilityAttribute::Description),
            isRightToLeft ? "next month" : "previous month");
        EXPECT_EQ(month->monthNameField()->stringValue(), isRightToLeft ? "October 2026" : "August 2026");
        // Reads the month reached by the click. In August and in October days 6 and 7 share a
        // week, so their x values show the direction.
        EXPECT_EQ(cell(6).frame().x > cell(7).frame().x, isRightToLeft);
    }
    EXPECT_THAT(host->calls, ElementsAre("back", "forward"));
}

TEST_F(MiniMonth, TextsShortenWhenTheyDoNotFit)
{
    style->showsNavigation = style->showsMonthName = true;
    style->useExtraShortWeekdaySymbols = false;
    show("2026-09-10", {300, 180});
    EXPECT_EQ(month->weekDayTitles()[3], "Wed");
    // Leaves 126 / 7 = 18 points for each column, too few for "Wed".
    month->setFrameSize({126, 150});
    window->displayIfNeeded();
    EXPECT_EQ(month->weekDayTitles()[3], "W");
    EXPECT_EQ(month->monthNameField()->stringValue(), "Sep 2026");
}

TEST_F(MiniMonth, ADroppedEventKeepsItsTimeAndAnAllDayOneItsDays)
{
    UxTimeZone::setDefaultTimeZone(zoneNamed("Europe/Berlin"));
    show("2026-03-10");
    const auto drop = [&](const Ref<PnEvent>& event, int day) {
        host->dragged = event;
        user.drop(month, eventPasteboard(), on(day), host);
        return clockText(*event->startDate()) + " to " + clockText(*event->endDate());
    };
    EXPECT_EQ(
        drop(newEvent("Timed", "2026-03-02 09:30", "2026-03-02 10:45"), 12), "2026-03-12 09:30 to 2026-03-12 10:45");
    EXPECT_THAT(host->calls, ElementsAre("save", "select 03-12"));

    const auto allDay = newEvent("All day", "2026-03-02", "2026-03-03");
    allDay->setAllDay(true);
    // Clocks go forward in Berlin on that date. Adding 24 hours to its midnight would end the
    // event at 01:00 on March 30, so the end has to move by calendar days.
    EXPECT_EQ(drop(allDay, 29), "2026-03-29 00:00 to 2026-03-30 00:00") << "That day has 23 hours";
    EXPECT_EQ(drop(allDay, 3), "2026-03-03 00:00 to 2026-03-04 00:00");
    // The invitation is not moved by the drop and keeps its stored times.
    EXPECT_EQ(drop(storedInvitation("Not ours"), 3), "2026-06-10 12:00 to 2026-06-10 13:00");
}

TEST_F(MiniMonth, ADragThatRestsOnADayShowsIt)
{
    show("2026-06-10");
    host->dragged = newEvent("Lunch");
    user.dragOver(month, eventPasteboard(), on(17), host);
    // Moving on before the wait means that day 17 is never shown; the day where the drag rests is.
    user.moveMouse(month, on(18));
    EXPECT_TRUE(cell(18).isHovered() && host->calls.empty());
    user.wait(2);
    EXPECT_THAT(host->calls, ElementsAre("show 06-18"));
}

TEST_F(MiniMonth, AssistiveTechnologyFindsAGridOfDays)
{
    host->active = dateAt("2026-06-17");
    show("2026-06-10");
    const auto grid = window->accessibilityChildren().back();
    EXPECT_EQ(grid->accessibilityRole(), UxAccessibilityRole::Grid);
    EXPECT_EQ(grid->accessibilityText(UxAccessibilityAttribute::Description), "June");
    ASSERT_EQ(grid->accessibilityChildren().size(), 30u);
    // Children count from 0, so index 16 is day 17, the active one.
    const auto day = grid->accessibilityChildren()[16];
    EXPECT_THAT(month->axSelectedChildren(), ElementsAre(day));
    EXPECT_EQ(day->accessibilityParent(), grid);
    EXPECT_EQ(day->accessibilityFrame(), month->convertRectToScreen(cell(17).frame()));
}

TEST_F(MiniMonth, TheGridIsOneElementThatOnlyAnswers)
{
    style->showsMonthName = true;
    show("2026-03-10");
    const auto grid = month->axMiniMonthProxy();
    // Two proxies of one month count as the same element and must share a hash; a proxy of another
    // month is not equal.
    const auto twin = make<DlmAXMiniMonthProxy>(month);
    EXPECT_TRUE(grid->isEqual(*twin) && twin->isEqual(*grid));
    EXPECT_EQ(grid->hash(), twin->hash());
    EXPECT_FALSE(grid->isEqual(*month));
    EXPECT_FALSE(grid->isEqual(*make<DlmAXMiniMonthProxy>(make<DlmDayMiniMonthView>())));

    using enum UxAccessibilityAttribute;
    EXPECT_EQ(grid->accessibilityText(Description), "March");
    // Starts at the view's lower left corner and is 166 of its 180 points high, so the top 14 are
    // left out.
    EXPECT_EQ(grid->accessibilityFrame(), UxRect::at(month->convertRectToScreen(month->bounds()).origin(), {210, 166}));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(grid->accessibilityAttributeValue(Title)));
    for (const auto attribute : grid->accessibilityAttributeNames())
        EXPECT_FALSE(grid->accessibilityIsAttributeSettable(attribute));
    EXPECT_TRUE(grid->accessibilityActionNames().empty());
    // A point over a day still yields the grid and not the day's own element.
    EXPECT_EQ(grid->accessibilityHitTest(month->convertRectToScreen(cell(5).frame()).center()), grid);
}

}
}
