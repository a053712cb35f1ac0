/*
 * Drives a date and time control with simulated clicks and keys in a window, then checks its two
 * visible fields, its month panel and what its delegate hears. The fixture sets the control
 * between two text fields in a closed key loop, so tabbing in from the first field opens the
 * month. While the month is open, a copy of the date field in the panel takes the keys and the
 * visible field is hidden. New dates go to the owner as text, and the tests compare those reports
 * with the dates the control and its fields hold.
 */
#include "Dayloom/gadgets/VqClosableDatePicker.h"
#include "Dayloom/gadgets/VqDatePickerPanelContentView.h"
#include "Dayloom/gadgets/VqDatePickerWithMiniVoz.h"
#include "basework/UxRunLoop.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxScreen.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

// Stands in for the code that embeds the control. It never writes a reported date back with
// setDateValue, so a test can see the control's value and the visible date field differ after a
// change. Each change report dereferences dateValue(), so the control must hold a date before
// input reaches it; the fixture's constructor sees to that.
struct Owner : UxObject, VqDatePickerWithMiniVozDelegate {
    bool datePickerShouldDisplayMiniVoz(VqDatePickerWithMiniVoz&) override { return showsMonth; }
    bool datePickerShouldDisplayTimeSuggestions(VqDatePickerWithMiniVoz&) override { return true; }
    void datePickerWithMiniVozChanged(VqDatePickerWithMiniVoz& control) override
    {
        changes.push_back(clockText(*control.dateValue()));
        // The suffix keeps a provisional value apart from a final one with the same time, which
        // the list of changes alone cannot do.
        reports.push_back(changes.back() + (control.isValueHalfTyped() ? " half typed" : ""));
    }
    void datePickerDidResignFirstResponder(VqDatePickerWithMiniVoz&) override
    {
        ++editsEnded;
        reports.push_back("edit ended");
    }
    double additionalVerticalOffsetForPickerPopover() override { return offset; }
    std::optional<UxDate> startDate() override { return std::nullopt; }

    bool showsMonth = true;
    double offset = 0;
    std::vector<std::string> changes;
    int editsEnded = 0;
    /// The changes and the ends of editing, in the order they came.
    std::vector<std::string> reports;
};

/// A field, then the control, then another field, in one key loop.
class DateTimeControl : public testing::Test, public WindowFixture {
protected:
    // Wires the owner, the starting date, the layout and the key loop before the window is shown.
    // The final layout pass matters because the tests aim clicks at view positions and compare
    // frames straight away.
    DateTimeControl()
    {
        control->setDelegate(owner);
        control->setDateValue(dateAt("2026-06-10 10:07"));
        control->setTranslatesAutoresizingMaskIntoConstraints(false);
        for (const auto& field : {before, after})
            field->setTranslatesAutoresizingMaskIntoConstraints(false);
        const auto row = make<UxView>();
        for (const auto& view : std::initializer_list<Ref<UxView>>{before, control, after})
            row->addSubview(view);
        // The outer fields are 60 wide and pinned to the row's ends, so the control takes the
        // width between them. Only the control is tied to the row's top and bottom; the fields
        // just share its top edge.
        row->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat("H:|[before(60)]-[control]-[after(60)]|",
            UxLayoutFormatOptions::AlignAllTop, {},
            {{"before", before.get()}, {"control", control.get()}, {"after", after.get()}}));
        row->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(
            "V:|[control]|", UxLayoutFormatOptions::None, {}, {{"control", control.get()}}));
        row->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Links to the date field inside the control, not to the control itself, so that Tab from
        // the first field lands where the month opens. The loop then runs date field, time field,
        // last field and back to the first.
        before->setNextKeyView(control->textDatePicker());
        control->setNextKeyView(after);
        after->setNextKeyView(before);
        showLoose(row, {400, 300});
        window->layoutIfNeeded();
    }

    // Clicking the first field gives Tab a known starting point, even if an earlier step left the
    // focus elsewhere. The ASSERT ends just this helper, not the calling test, so a test goes on
    // after a failure here.
    void openMonth()
    {
        user.click(before);
        user.press(Key::Tab);
        ASSERT_TRUE(control->calendarDatePickerShown());
    }

    // Tells which control has the keyboard in the given window. A text field being edited hands
    // first responder to its field editor, a text view inside it, so the answer is then the view
    // two levels above the editor. Any other view is returned as it is, which is how a date field
    // can be compared directly.
    Ref<UxView> focused(const Ref<UxWindow>& in) const
    {
        const auto responder = as<UxView>(in->firstResponder());
        const auto editor = as<UxTextView>(responder);
        return editor && editor->isFieldEditor() ? responder->superview()->superview() : responder;
    }

    const Ref<Owner> owner = make<Owner>();
    const Ref<VqDatePickerWithMiniVoz> control = make<VqDatePickerWithMiniVoz>();
    const Ref<UxTextField> before = make<UxTextField>();
    const Ref<UxTextField> after = make<UxTextField>();
};

TEST_F(DateTimeControl, TabbingInOpensTheMonthOverTheDateFieldAndEscapeClosesIt)
{
    openMonth();
    const auto& panel = control->vozPanel();
    EXPECT_TRUE(panel->isKeyWindow());
    // The panel has the key status now, yet the window must go on looking active, since to the
    // user the month is part of it.
    EXPECT_TRUE(window->hasKeyAppearance());
    EXPECT_TRUE(control->textDatePicker()->isHidden());
    EXPECT_EQ(focused(panel), control->textDatePickerForPanel());
    const auto field = control->textDatePicker()->convertRectToScreen(control->textDatePicker()->bounds());
    const auto copy =
        control->textDatePickerForPanel()->convertRectToScreen(control->textDatePickerForPanel()->bounds());
    // Screen y grows upwards, so the origin is the lower left corner. Equal x and equal top edges
    // put the copy over the field even if their heights differ: a copy 4 taller than the field
    // starts 4 lower.
    EXPECT_EQ(copy.origin(), UxPoint(field.x, field.maxY() - copy.height));

    user.press(Key::Escape);
    EXPECT_FALSE(control->calendarDatePickerShown());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(window->isKeyWindow());
    // The focus returns to the date field without opening the month again; it takes leaving and
    // coming back to do that.
    EXPECT_EQ(focused(window), control->textDatePicker());

    // Away and back again opens it once more.
    user.press(Key::Tab);
    EXPECT_EQ(focused(window), control->textTimePicker());
    user.press(Key::Tab, Shift);
    EXPECT_TRUE(control->calendarDatePickerShown());
}

// Tab in the panel must continue the window's key loop rather than circle inside the panel:
// forwards to the time field, backwards to the field before the control.
TEST_F(DateTimeControl, TabAndShiftTabInTheMonthCloseItAndMoveAlong)
{
    openMonth();
    user.press(Key::Tab);
    EXPECT_FALSE(control->vozPanel()->isVisible());
    EXPECT_EQ(focused(window), control->textTimePicker());
    EXPECT_EQ(control->textDatePicker()->nextKeyView(), control->textTimePicker());
    // Going from the date to the time stays inside the control, so the owner must not be told that
    // editing has ended.
    EXPECT_EQ(owner->editsEnded, 0);

    user.press(Key::Tab, Shift);
    ASSERT_TRUE(control->calendarDatePickerShown());
    user.press(Key::Tab, Shift);
    EXPECT_FALSE(control->calendarDatePickerShown());
    EXPECT_EQ(focused(window), before);
}

// Covers both ways of clicking away: on another view of the same window, and by another window
// becoming key. In both cases the new focus must survive the closing, which must not pull the
// keyboard back to the date field.
TEST_F(DateTimeControl, AClickElsewhereClosesTheMonthAndKeepsWhatItClicked)
{
    openMonth();
    user.click(after);
    EXPECT_FALSE(control->calendarDatePickerShown());
    EXPECT_FALSE(control->textDatePicker()->isHidden());
    EXPECT_EQ(focused(window), after);

    openMonth();
    const auto other = make<UxWindow>(UxRect{40, 40, 200, 100});
    const auto field = make<UxTextField>(UxRect{10, 10, 100, 22});
    other->contentView()->addSubview(field);
    other->makeKeyAndOrderFront();
    // Lets work queued by the change of key window run before the checks.
    UxRunLoop::runPending();
    EXPECT_FALSE(control->calendarDatePickerShown());
    EXPECT_TRUE(other->isKeyWindow());
}

TEST_F(DateTimeControl, AClickOnTheDateFieldOpensTheMonthAndLandsInItsField)
{
    // The point lies near the field's left end, over the first element, the month. The click has
    // to reach the same element in the panel's copy, so the Up key that follows turns 2026-06-10
    // into 2026-07-10.
    user.click(control->textDatePicker(), UxPoint{4, 8});
    ASSERT_TRUE(control->calendarDatePickerShown());
    EXPECT_EQ(control->textDatePickerForPanel()->cell()->selectedElement(), 0u);
    user.press(Key::Up);
    // A single entry also shows that opening the month reported no change of its own.
    EXPECT_EQ(owner->changes, std::vector<std::string>{"2026-07-10 10:07"});
    // The visible field shows the new date only once the owner sets it.
    EXPECT_EQ(clockText(*control->textDatePicker()->dateValue()), "2026-06-10 10:07");

    user.press(Key::Return);
    EXPECT_FALSE(control->calendarDatePickerShown());
    EXPECT_TRUE(control->userDismissedCalendarPicker());
}

// When the owner declines the month, the visible date field is edited in place. The click focuses
// it and Up steps the month just as it would in the panel.
TEST_F(DateTimeControl, ARefusedMonthStillTakesTheClickAndTheFieldTheKeyboard)
{
    owner->showsMonth = false;
    user.click(before);
    user.click(control->textDatePicker());
    EXPECT_FALSE(control->calendarDatePickerShown());
    EXPECT_EQ(focused(window), control->textDatePicker());
    user.press(Key::Up);
    EXPECT_EQ(owner->changes, std::vector<std::string>{"2026-07-10 10:07"});
}

TEST_F(DateTimeControl, TheMonthKeepsTheTimeAndADoubleClickOnItsDaysClosesIt)
{
    openMonth();
    const auto& month = control->vozDatePicker();
    const auto geometry = month->cell()->monthGeometry();
    // Aims at the middle of a day cell: 4.5 widths from the left is the fifth column, and 2.5
    // heights down from the top is the third row. June 2026 begins on a Monday, so with weeks
    // starting on Sunday the third row runs from 14 to 20 and its fifth day is the 18th.
    const UxPoint eighteenth{
        geometry.days.x + 4.5 * geometry.cell.width, geometry.days.maxY() - 2.5 * geometry.cell.height};
    user.click(month, eighteenth);
    EXPECT_EQ(owner->changes, std::vector<std::string>{"2026-06-18 10:07"});
    EXPECT_EQ(clockText(*control->dateValue()), "2026-06-18 10:07");

    // A double click on the header must leave the month open, since people click there quickly to
    // page through months. Two clicks on a day close it.
    user.click(2, month, geometry.header.center());
    EXPECT_TRUE(control->calendarDatePickerShown());
    user.click(2, month, eighteenth);
    EXPECT_FALSE(control->calendarDatePickerShown());
    EXPECT_FALSE(control->textDatePicker()->isHidden());
}

// Picks an instant that falls on different days in the two zones: 20:00 on the 10th is already
// 05:00 on the 11th in Tokyo. Choosing the 18th must give 05:00 on the 18th there. If the day were
// taken in the default zone, the result would be 20:00 on the 18th, which Tokyo reads as the 19th.
TEST_F(DateTimeControl, AChosenDayIsTheDayOfTheControlsOwnZone)
{
    const auto tokyo = zoneNamed("Asia/Tokyo");
    control->setTimeZone(tokyo);
    control->setDateValue(dateAt("2026-06-10 20:00"));
    ASSERT_EQ(clockText(*control->dateValue(), tokyo), "2026-06-11 05:00");
    openMonth();
    const auto& month = control->vozDatePicker();
    const auto geometry = month->cell()->monthGeometry();
    user.click(
        month, UxPoint{geometry.days.x + 4.5 * geometry.cell.width, geometry.days.maxY() - 2.5 * geometry.cell.height});
    EXPECT_EQ(clockText(*control->dateValue(), tokyo), "2026-06-18 05:00");
}

// With Alt, the minutes go to the next quarter in the direction of the arrow instead of moving by
// 15: 10:07 goes up to 10:15, not 10:22, and down to 10:00. A time already on a quarter moves a
// full one, and 10:00 going down borrows from the hour to give 09:45.
TEST_F(DateTimeControl, AltWithAnArrowOnTheMinutesStepsByQuarterHours)
{
    struct Case {
        std::string_view from;
        Key key;
        UxEventModifierFlags modifiers;
        std::string_view to;
    };
    const Case cases[] = {
        {"2026-06-10 10:07", Key::Up, Alt, "2026-06-10 10:15"},
        {"2026-06-10 10:07", Key::Down, Alt, "2026-06-10 10:00"},
        {"2026-06-10 10:15", Key::Up, Alt, "2026-06-10 10:30"},
        {"2026-06-10 10:00", Key::Down, Alt, "2026-06-10 09:45"},
        {"2026-06-10 10:07", Key::Down, {}, "2026-06-10 10:06"},
    };
    const auto& time = control->textTimePicker();
    for (const auto& [from, key, modifiers, to] : cases) {
        control->setDateValue(dateAt(from));
        user.click(time, UxPoint{4, 8});
        // The click focuses the field but lands on the hours at its left end, so the minutes,
        // element 2, are selected explicitly before the key is pressed.
        time->cell()->selectElement(2);
        user.press(key, modifiers);
        EXPECT_EQ(clockText(*control->dateValue()), to) << from;
    }
    // On the hours, a step is an hour long and stays one.
    control->setDateValue(dateAt("2026-06-10 10:07"));
    time->cell()->selectElement(0);
    user.press(Key::Up, Alt);
    EXPECT_EQ(clockText(*control->dateValue()), "2026-06-10 11:07");
}

// A typed 1 may be the start of 10 or 11, so the control reports 01:07 as provisional at once. Tab
// settles it: the same time comes again without the mark, and only then does the edit end. An
// owner that skips provisional values therefore still gets the final one before it hears of the
// end.
TEST_F(DateTimeControl, AHalfTypedHourIsReportedAsSuchAndAgainAsFinalBeforeTheEditEnds)
{
    user.click(control->textTimePicker(), UxPoint{4, 8});
    user.type("1");
    user.press(Key::Tab);
    EXPECT_EQ(
        owner->reports, (std::vector<std::string>{"2026-06-10 01:07 half typed", "2026-06-10 01:07", "edit ended"}));
    EXPECT_FALSE(control->isValueHalfTyped());
}

TEST_F(DateTimeControl, CopyingAndPastingAFocusedDateFieldDoNothing)
{
    user.click(control->textTimePicker());
    UxEvent copy{
        .type = UxEventType::KeyDown, .modifierFlags = Ctrl, .characters = "c", .charactersIgnoringModifiers = "c"};
    // True means that the key was consumed. The focused time field swallows Ctrl+C, the unfocused
    // date field lets it pass, and Ctrl+A is left alone even by the focused one.
    EXPECT_TRUE(control->textTimePicker()->performKeyEquivalent(copy));
    EXPECT_FALSE(control->textDatePicker()->performKeyEquivalent(copy));
    copy.charactersIgnoringModifiers = copy.characters = "a";
    EXPECT_FALSE(control->textTimePicker()->performKeyEquivalent(copy));
}

TEST_F(DateTimeControl, TheGapBetweenTheFieldsTakesEffectAtTheNextShowing)
{
    // Measured afresh from the frames at each call, so a layout pass has to come before a reading
    // that should show a change.
    const auto gap = [&] { return control->textTimePicker()->frame().x - control->textDatePicker()->frame().maxX(); };
    EXPECT_EQ(control->pixelsBetweenDateAndTime(), 6);
    EXPECT_EQ(gap(), 0);
    // The spacing is already 6 but the fields still touch; showing the elements again is what puts
    // it into the layout.
    control->showElements(VqDatePickerElements::DateAndTime);
    window->layoutIfNeeded();
    EXPECT_EQ(gap(), 6);
}

TEST_F(DateTimeControl, TheOwnersOffsetRaisesTheMonth)
{
    // Set before the month opens so that it counts in placing the panel. As screen y grows
    // upwards, adding 20 to the field's top edge means 20 higher.
    owner->offset = 20;
    openMonth();
    const auto field = control->textDatePicker()->convertRectToScreen(control->textDatePicker()->bounds());
    EXPECT_EQ(control->vozPanel()->frame().maxY(), field.maxY() + 20);
}

// The control passes its own next key view to the last field it shows. With the time hidden that
// is the date field; once both are shown, the date field leads to the time field again without a
// further call to setNextKeyView.
TEST_F(DateTimeControl, ShowingOnlyTheDateLeavesTheLoopToTheDateField)
{
    control->showElements(VqDatePickerElements::Date);
    EXPECT_TRUE(control->textTimePicker()->isHidden());
    control->setNextKeyView(after);
    EXPECT_EQ(control->textDatePicker()->nextKeyView(), after);

    control->showElements(VqDatePickerElements::DateAndTime);
    EXPECT_EQ(control->textDatePicker()->nextKeyView(), control->textTimePicker());
}

// The panel's content is one shape: the field's copy as a tab at the top and the month directly
// beneath, where y again grows upwards.
TEST_F(DateTimeControl, TheTabHugsTheFieldAndWidensToTheMonth)
{
    openMonth();
    const auto& content = control->vozPanelContentView();
    const auto field = control->textDatePickerForPanel()->frame();
    const auto month = control->vozDatePicker()->frame();
    EXPECT_EQ(field.maxY(), content->bounds().maxY());
    EXPECT_EQ(month.maxY(), field.y);
    const auto outline = content->outline();
    // Guards the index below. Element 4 is the point where the outline, having curved out from the
    // tab, meets the month's top edge one corner radius to the right of the tab.
    ASSERT_EQ(outline.elements().size(), 14u);
    EXPECT_EQ(
        outline.elements()[4].point, UxPoint(field.maxX() + VqDatePickerPanelContentView::cornerRadius, month.maxY()));
}

// Mirrors the placement: the tab and the month share their right edges, and the outline's point
// moves to one corner radius left of the tab.
TEST_F(DateTimeControl, RightToLeftTheMonthHangsFromTheFieldsRightEndAndStaysOnTheScreen)
{
    UxApplication::setRightToLeft(true);
    // The constructor has already laid the window out from left to right, so a new pass must be
    // forced after the direction changes.
    window->contentView()->setNeedsLayout(true);
    window->layoutIfNeeded();
    openMonth();
    const auto field = control->textDatePicker()->convertRectToScreen(control->textDatePicker()->bounds());
    const auto copy =
        control->textDatePickerForPanel()->convertRectToScreen(control->textDatePickerForPanel()->bounds());
    EXPECT_EQ(copy.maxX(), field.maxX());
    EXPECT_EQ(copy.maxY(), field.maxY());
    const auto& content = control->vozPanelContentView();
    const auto tab = control->textDatePickerForPanel()->frame();
    const auto month = control->vozDatePicker()->frame();
    EXPECT_EQ(month.maxX(), content->bounds().maxX());
    EXPECT_EQ(tab.maxX(), content->bounds().maxX());
    EXPECT_EQ(content->outline().elements()[4].point,
        UxPoint(tab.x - VqDatePickerPanelContentView::cornerRadius, month.maxY()));
    user.press(Key::Escape);

    // A field near the left edge of the screen opens a month that reaches no further than that edge.
    const auto area = UxScreen::mainScreen()->visibleFrame;
    // Hanging from the field's right end, the month extends to the left. With the window 20 beyond
    // the left edge of the usable area, that could carry it off the screen, so the panel has to
    // stay within both sides.
    window->setFrameOrigin({area.x - 20, window->frame().y});
    openMonth();
    EXPECT_GE(control->vozPanel()->frame().x, area.x);
    EXPECT_LE(control->vozPanel()->frame().maxX(), area.maxX());
}

}
}
