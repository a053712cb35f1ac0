/*
 * Works date pickers by clicks, arrow keys and typed digits, and checks the resulting date, the
 * displayed text and the actions sent. Each test gets its picker from `showPicker`, which sets
 * style, elements and value before showing it. An edit runs from the key to the selected element
 * of the cell, through the least date and the delegate, into the date value, and then to the
 * action. Elements are indexed together with their separators, so in a time the hour is 0 and the
 * minutes are 2. A click comes before the keys because it gives the picker the keyboard.
 */
#include "paneforge/controls/UxDatePicker.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

using Elements = UxDatePickerElementFlags;

struct ReplacingDelegate : UxDatePickerCellDelegate {
    void datePickerCellValidateProposedDateValue(UxDatePickerCell&, UxDate& proposed, UxTimeInterval&) override
    {
        // The proposal is noted before it is replaced, so the list shows what the picker offered
        // and not what the delegate made of it.
        proposals.push_back(proposed);
        if (replacement)
            proposed = *replacement;
    }

    std::vector<UxDate> proposals;
    std::optional<UxDate> replacement;
};

class DatePicker : public testing::Test, public WindowFixture {
protected:
    Ref<UxDatePicker> showPicker(
        Elements elements, std::string_view value, UxDatePickerStyle style = UxDatePickerStyle::TextField)
    {
        auto picker = make<UxDatePicker>();
        picker->setDatePickerStyle(style);
        picker->setDatePickerElements(elements);
        picker->setDateValue(dateAt(value));
        // The picker owns this action, so the action holds the picker weakly; a strong reference
        // would keep the picker alive through itself. With `echoes` set, the value is written back
        // while the edit is still being reported, as a client does that mirrors its model into the
        // control.
        picker->setAction([this, weak = Weak<UxDatePicker>(picker)] {
            ++actions;
            if (echoes)
                weak.lock()->setDateValue(weak.lock()->dateValue());
        });
        picker->sizeToFit();
        showLoose(picker);
        return picker;
    }

    // Needs a picker that has a date: the optional is dereferenced unchecked.
    std::string shown(const Ref<UxDatePicker>& picker) const { return clockText(*picker->dateValue()); }

    int actions = 0;
    bool echoes = false;
};

TEST_F(DatePicker, ArrowsStepTheSelectedElementWithOrWithoutCarry)
{
    struct Case {
        bool carries;
        int element;
        Key key;
        std::string_view from;
        std::string_view to;
    };
    // The time reads "h:mm a": the hour is element 0, the minutes 2 and the half of the day 4.
    const Case cases[] = {
        {true, 2, Key::Up, "2026-06-10 10:59", "2026-06-10 11:00"},
        {false, 2, Key::Up, "2026-06-10 10:59", "2026-06-10 10:00"},
        {true, 0, Key::Down, "2026-06-10 00:30", "2026-06-09 23:30"},
        {false, 0, Key::Down, "2026-06-10 00:30", "2026-06-10 23:30"},
        {true, 4, Key::Up, "2026-06-10 09:15", "2026-06-10 21:15"},
    };
    // Without carry an element wraps and leaves its neighbours alone: 10:59 with the minutes up
    // gives 10:00, and 00:30 with the hour down gives 23:30 on the same day. With carry the same
    // keys give 11:00 and 23:30 of the day before.
    for (const auto& [carries, element, key, from, to] : cases) {
        const auto picker = showPicker(Elements::HourMinute, from);
        picker->cell()->setStepsWithCarry(carries);
        user.click(picker);
        // Comes after the click, since a click selects the element under the pointer itself.
        picker->cell()->selectElement(element);
        user.press(key);
        EXPECT_EQ(shown(picker), to) << from << (carries ? " with carry" : " without");
    }
}

TEST_F(DatePicker, ArrowsCarryFromTheDayIntoTheMonthAndYear)
{
    const auto picker = showPicker(Elements::YearMonthDay, "2026-12-31 08:00");
    picker->cell()->setStepsWithCarry(true);
    user.click(picker);
    // The date reads month, day, year, so index 2 is the day, after the month at 0 and a slash at
    // 1.
    picker->cell()->selectElement(2);
    user.press(Key::Up);
    EXPECT_EQ(shown(picker), "2027-01-01 08:00");
    EXPECT_EQ(picker->cell()->displayedString(), "1/1/2027");
}

TEST_F(DatePicker, TypedDigitsFillAnElementAndMoveOn)
{
    const auto picker = showPicker(Elements::HourMinute, "2026-06-10 15:05");
    // A point at the far left lands on the hour.
    user.click(picker, UxPoint{3, 5});
    // The half of the day is kept while the hour is typed: 15:05 is in the afternoon, so 11 means
    // 23:05. The second digit completes the hour and moves the selection on to the minutes.
    user.type("11");
    EXPECT_EQ(picker->cell()->selectedElement(), 2u);
    user.type("4");
    user.type("5");
    EXPECT_EQ(shown(picker), "2026-06-10 23:45");
    // A digit that cannot begin a larger number fills the element at once: 7 can only be 7 o'clock.
    picker->cell()->selectElement(0);
    user.type("7");
    EXPECT_EQ(picker->cell()->selectedElement(), 2u);
    EXPECT_EQ(shown(picker), "2026-06-10 19:45");
    // One action for each digit typed: 1, 1, 4, 5 and 7.
    EXPECT_EQ(actions, 5);
}

TEST_F(DatePicker, HalfTypedDigitsSurviveTheEchoOfTheirOwnValue)
{
    echoes = true;
    const auto picker = showPicker(Elements::HourMinute, "2026-06-10 03:05");
    user.click(picker, UxPoint{3, 5});
    // The hour becomes 1 and the action writes that same value back. The digit must stay pending,
    // or the 0 that follows could not turn it into 10.
    user.type("1");
    EXPECT_EQ(picker->cell()->pendingDigits(), "1");
    user.type("0");
    EXPECT_EQ(shown(picker), "2026-06-10 10:05");

    // Another value from outside makes what was typed meaningless.
    picker->cell()->selectElement(0);
    user.type("1");
    picker->setDateValue(dateAt("2026-06-10 04:00"));
    EXPECT_EQ(picker->cell()->pendingDigits(), "");
    EXPECT_EQ(picker->cell()->selectedElement(), 0u);
    // Had the earlier 1 still been pending, this would make 12. It starts a new number instead and
    // gives 02:00.
    user.type("2");
    EXPECT_EQ(shown(picker), "2026-06-10 02:00");
}

TEST_F(DatePicker, AnActionForHalfTypedDigitsSaysSoAndTheEndOfTypingSendsTheValueAgain)
{
    const auto picker = showPicker(Elements::HourMinute, "2026-06-10 15:05");
    std::vector<std::pair<std::string, bool>> sent;
    // Replaces the counting action from `showPicker`, so the values go into `sent` and `actions`
    // stays at 0.
    picker->setAction([&] { sent.emplace_back(shown(picker), picker->cell()->isValueHalfTyped()); });
    user.click(picker, UxPoint{3, 5});
    user.type("1");
    user.type("2");
    user.type("4");
    // The 4 could still begin a number such as 45, so it was sent as half typed. Leaving the
    // minutes settles it and sends 12:04 once more, now as final. Left then finds nothing pending
    // and sends nothing.
    user.press(Key::Right);
    user.press(Key::Left);
    user.type("3");
    // Losing the keyboard ends typing just as an arrow key does, so the pending 3 is sent again as
    // 12:03.
    window->makeFirstResponder(nullptr);
    const std::vector<std::pair<std::string, bool>> expected{
        {"2026-06-10 13:05", true},
        {"2026-06-10 12:05", false},
        {"2026-06-10 12:04", true},
        {"2026-06-10 12:04", false},
        {"2026-06-10 12:03", true},
        {"2026-06-10 12:03", false},
    };
    EXPECT_EQ(sent, expected);
}

TEST_F(DatePicker, OnlyTheUsersEditsSendTheAction)
{
    const auto picker = showPicker(Elements::YearMonthDay, "2026-06-10 08:00");
    picker->setDateValue(dateAt("2026-07-01 08:00"));
    picker->setDateValue(std::nullopt);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(picker->cell()->displayedString(), "--/--/----");
    // The keys below need a date to step from. Of the two, Right merely moves the selection, and
    // Up accounts for the single action.
    picker->setDateValue(dateAt("2026-07-01 08:00"));
    user.click(picker);
    user.press(Key::Right);
    user.press(Key::Up);
    EXPECT_EQ(actions, 1);
}

TEST_F(DatePicker, EachPickerCountsInItsOwnZone)
{
    const auto tokyo = showPicker(Elements::HourMinute, "2026-06-10 09:00");
    tokyo->setTimeZone(zoneNamed("Asia/Tokyo"));
    EXPECT_EQ(tokyo->cell()->displayedString(), "6:00 PM");
    user.click(tokyo, UxPoint{3, 5});
    // The display starts at 6:00 PM, so 8 is taken as 8 PM by the picker's own clock, 20:00 in
    // Tokyo.
    user.type("8");
    EXPECT_EQ(clockText(*tokyo->dateValue(), zoneNamed("Asia/Tokyo")), "2026-06-10 20:00");
    EXPECT_EQ(tokyo->calendar().timeZone(), zoneNamed("Asia/Tokyo"));
}

TEST_F(DatePicker, TheDelegateAndTheLeastDateHaveTheirSay)
{
    const auto picker = showPicker(Elements::HourMinute, "2026-06-10 10:00");
    const auto delegate = std::make_shared<ReplacingDelegate>();
    picker->setDelegate(delegate);
    picker->setMinDate(dateAt("2026-06-10 09:30"));
    user.click(picker, UxPoint{3, 5});
    // One hour down from 10:00 would be 09:00. The least date is applied first, so the delegate is
    // offered 09:30.
    user.press(Key::Down);
    ASSERT_EQ(delegate->proposals.size(), 1u);
    EXPECT_EQ(clockText(delegate->proposals[0]), "2026-06-10 09:30");

    delegate->replacement = dateAt("2026-06-10 12:00");
    // The delegate has the last word here: the hour goes up from 09:30, but its 12:00 is what the
    // picker takes.
    user.press(Key::Up);
    EXPECT_EQ(shown(picker), "2026-06-10 12:00");
}

TEST_F(DatePicker, TheMonthTakesAClickedDayAndKeepsTheTime)
{
    const auto picker = showPicker(Elements::YearMonthDay, "2026-06-10 08:15", UxDatePickerStyle::ClockAndCalendar);
    // The geometry below relies on y growing upwards, which puts the weekday names at larger y
    // values than the days.
    ASSERT_FALSE(picker->isFlipped());
    const auto geometry = picker->cell()->monthGeometry();
    EXPECT_LT(geometry.days.maxY(), 110);
    EXPECT_GT(geometry.weekdays.y, 110 - 1);

    // June 2026 begins on a Monday: the first row holds 31 May to 6 June, the third 14 to 20 June.
    const auto middleOf = [&](int row, int column) {
        // Rows count from the top while y grows upwards, hence the subtraction from `maxY()`. Row
        // 2, column 4 is four days after Sunday 14 June, which is the 18th.
        return UxPoint{geometry.days.x + (column + 0.5) * geometry.cell.width,
            geometry.days.maxY() - (row + 0.5) * geometry.cell.height};
    };
    user.click(picker, middleOf(2, 4));
    EXPECT_EQ(shown(picker), "2026-06-18 08:15");
    user.click(picker, middleOf(0, 0));
    EXPECT_EQ(shown(picker), "2026-05-31 08:15");
    // Choosing 31 May turned the calendar to May, so one step forward shows June. Turning the page
    // changes no date and sends no action, which leaves the count at the two clicked days.
    user.click(picker, geometry.nextButton.center());
    EXPECT_EQ(clockText(picker->cell()->displayedMonth()), "2026-06-01 00:00");
    EXPECT_EQ(actions, 2);
}

TEST_F(DatePicker, ElementsSitAgainstTheirSeparators)
{
    // A narrow one-digit hour must leave no room before the colon: laid out element by element, the text is as wide
    // as when it is measured whole.
    for (const auto value : {"2026-06-10 13:30", "2026-06-10 11:05", "2026-06-10 00:45", "2026-06-10 22:10"}) {
        const auto picker = showPicker(Elements::HourMinute, value);
        const auto& cell = *picker->cell();
        const auto frames = cell.elementFrames({0, 0, cell.cellSize().width, cell.cellSize().height});
        const double whole = UxAttributedString(cell.displayedString(), {.font = cell.font()}).size().width;
        // Allows for fractions of a point lost when elements are measured one at a time.
        EXPECT_NEAR(frames.back().maxX() - frames.front().x, whole, 0.75) << cell.displayedString();
    }
}

}
}
