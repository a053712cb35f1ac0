/*
 * Builds real table cells for reminders and checks the due text, the tick box and the layout they
 * end up with. The fixture joins an event store, a window and a stopped clock, so day names and
 * times come out the same on each run. A cell is made with a reminder, a host that records clicks,
 * and a number. Later changes reach it through updateWithReminder. Tests that click or measure
 * first put the cell in a window and lay it out, because frames are read from that pass.
 */
#include "Dayloom/recurrence-alerts/ZrtTableCellView.h"
#include "Dayloom/recurrence-alerts/ZrtTextField.h"
#include "basework/UxClock.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/drawing/UxImage.h"
#include "pendra/PnAlarm.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

// Stands in for the table's controller and keeps the clicked cells in order. The pointers do not
// own the cells, so compare them only while the cell is alive.
struct ClickCounter : ZrtTableCellViewController {
    void cellWasClicked(ZrtTableCellView& cell) override { clicked.push_back(&cell); }
    std::vector<ZrtTableCellView*> clicked;
};

class ReminderCell : public testing::Test, public StoreFixture, public WindowFixture {
protected:
    // The due texts hang on this moment: 15:00 on 10 June is still today and shows as a time,
    // while 11 June shows as a day name.
    void SetUp() override { UxClock::stopAt(dateAt("2026-06-10 09:00")); }

    Ref<PnReminder> reminder(const std::string& title, std::string_view due = {}) const
    {
        const auto made = PnReminder::reminderWithEventStore(store);
        made->setCalendar(list);
        made->setTitle(title);
        // Without a due text the reminder has no due date at all, which the alarm-only and
        // "Nothing" cases rely on.
        if (!due.empty())
            made->setDueDate(dateAt(due));
        return made;
    }

    Ref<ClickCounter> host = std::make_shared<ClickCounter>();
};

TEST_F(ReminderCell, TheDueTextIsATimeTodayAndANamedOrShortDayOtherwise)
{
    const auto withAlarm = reminder("Alarm only");
    withAlarm->addAlarm(PnAlarm::alarmWithAbsoluteDate(dateAt("2026-06-20 08:00")));
    const std::pair<Ref<PnReminder>, std::string> cases[] = {
        {reminder("Today", "2026-06-10 15:00"), "3:00\u202fPM"},
        {reminder("Tomorrow", "2026-06-11 15:00"), "Tomorrow"},
        {reminder("Later", "2026-06-19 15:00"), "6/19/26"},
        {withAlarm, "6/20/26"},
        {reminder("Nothing"), ""},
    };
    for (const auto& [shown, due] : cases) {
        const auto cell = make<ZrtTableCellView>(shown, host, 12);
        auto text = cell->dueField()->stringValue();
        // Time formatters may put a plain or a narrow no-break space before PM. Turning the plain
        // one into U+202F lets either pass.
        text = replacingOccurrences(text, " ", "\u202f");
        EXPECT_EQ(text, due) << shown->title().value_or("");
        EXPECT_EQ(cell->title()->stringValue(), shown->title());
    }
}

TEST_F(ReminderCell, ClickingTheBoxOnlyTellsTheHostAndARefreshDrawsItOffAgain)
{
    const auto shown = reminder("Bins", "2026-06-10 18:00");
    const auto cell = make<ZrtTableCellView>(shown, host, 12);
    showLoose(cell, {300, 60});
    cell->setFrame({0, 0, 300, 24});
    window->layoutIfNeeded();

    user.click(cell->checkBox());
    ASSERT_EQ(host->clicked.size(), 1u);
    EXPECT_EQ(host->clicked.front(), cell.get());
    // The click itself must not complete the reminder; that is left to the host.
    EXPECT_FALSE(shown->isCompleted());

    shown->setCompleted(true);
    cell->updateWithReminder(shown);
    // The reminder is completed by now, yet the refresh draws the box off, so the box does not
    // mirror the completed state.
    EXPECT_FALSE(cell->checkBox()->isOn());
}

TEST_F(ReminderCell, AnotherListTintsTheBoxAnewAndTheSameListKeepsItsImages)
{
    const auto cell = make<ZrtTableCellView>(reminder("One"), host, 12);
    const auto image = cell->checkBox()->image();
    cell->updateWithReminder(reminder("Two"));
    // Both reminders are in the fixture's list, so the refresh has to keep the very image it had.
    EXPECT_EQ(cell->checkBox()->image(), image);

    const auto other = storedCalendar("Home", nullptr, PnEntityType::Reminder);
    other->setColor(RwColor::fromHex(0x2f8f4e));
    const auto moved = reminder("Three");
    moved->setCalendar(other);
    cell->updateWithReminder(moved);
    EXPECT_NE(cell->checkBox()->image(), image);
}

TEST_F(ReminderCell, ALongTitleWrapsBesideTheDueTextWhichKeepsItsWidth)
{
    const auto cell = make<ZrtTableCellView>(
        reminder("Take the recycling and the garden waste out before the lorry comes round", "2026-06-11 07:00"), host,
        12);
    // As wide as the table's column.
    cell->addConstraint(cell->widthAnchor().constraintEqualToConstant(260));
    showLoose(cell, {260, 200});
    window->layoutIfNeeded();

    const auto title = cell->title()->frame();
    const auto due = cell->dueField()->frame();
    EXPECT_GT(title.height, 30);
    EXPECT_LE(title.x + title.width, due.x);
    // The title is the one that gives way: the due text gets at least its natural width and the
    // title wraps in what remains.
    EXPECT_GE(due.width, cell->dueField()->intrinsicContentSize().width);
    EXPECT_LE(title.width, cell->title()->preferredMaxLayoutWidth() + 1);
    EXPECT_EQ(title.height, cell->title()->intrinsicContentSize().height);
}

}
}
