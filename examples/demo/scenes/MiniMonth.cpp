/*
 * Shows three month views side by side, each in a different style, and ties them together through
 * one delegate. The delegate holds the chosen day and the list of months: when a month asks it to
 * show a date, it stores the day and passes it on to every month in the list. The months must
 * therefore be in the list before the scene chooses today, or they would miss that first update.
 */
#include "Dayloom/calendar-views/DlmDayMiniMonthView.h"
#include "MonthStyle.h"
#include "Scene.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"

namespace dayloom::demo {
namespace {

/// Keeps several months on the same chosen day.
struct DayChooser : UxObject, DlmMiniMonthViewDelegate {
    UxCalendar calendar() override { return UxCalendar::currentCalendar(); }
    int firstDayOfWeek() override { return calendar().firstWeekday() - 1; }
    UxDate firstDayOfMonthContainingDate(UxDate date) override
    {
        return calendar().startOfUnit(UxCalendarUnit::Month, date);
    }
    std::optional<UxDate> activeDate() override { return day; }
    void showDate(UxDate date) override { selectDate(date); }
    void saveChangesToEvent(const Ref<PnEvent>& event) override { event->eventStore()->saveObject(event); }

    void selectDate(UxDate date) override
    {
        // Stored before the months are updated, so that a month asking for activeDate during its
        // update gets the new day.
        day = date;
        for (const auto& month : months)
            month->updateWithDate(date, true);
    }

    UxDate day;
    std::vector<Ref<DlmDayMiniMonthView>> months;
};

Ref<DlmMiniMonthViewFormatter> ruledStyle()
{
    auto style = roundMonthStyle();
    style->showsWeekNumbers = style->showsWeekendBackground = true;
    style->drawWeekNumbersSeparator = style->drawWeekdayNameSeparator = true;
    style->weekNumberSeparatorColor = style->weekdayNameSeparatorColor = UxColor::controlBorderColor();
    style->weekendBackgroundColor = UxColor::labelColor().colorWithAlphaComponent(0.05);
    style->showsNeighboringDays = style->useExtraShortWeekdaySymbols = style->dayBackgroundIsCircle = false;
    style->dayBackgroundHasRoundedCorners = true;
    style->dayBackgroundRectSize = {24, 20};
    style->heightBetweenWeekdaysAndDayNumbers = 3;
    return style;
}

const Scene miniMonth("mini-month", [](Stage& stage) {
    constexpr double margin = 20;
    constexpr UxSize size{224, 190};
    const auto content = make<UxView>();
    const auto chooser = stage.keep(make<DayChooser>());
    double x = margin;
    for (const auto& style : {roundMonthStyle(), ruledStyle(), make<DlmMiniMonthViewFormatter>()}) {
        const auto month = make<DlmDayMiniMonthView>(UxRect::at({x, margin}, size), style);
        month->setDelegate(chooser);
        chooser->months.push_back(month);
        content->addSubview(month);
        x += size.width + margin;
    }
    chooser->selectDate(UxDate::now());
    // After three months x is 20 + 3 × (224 + 20) = 752, which already includes the right margin;
    // the height is 190 + 2 × 20 = 230.
    stage.show(content, {x, size.height + 2 * margin});
});

}
}
