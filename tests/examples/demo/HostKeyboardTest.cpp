/*
 * Drives a whole host window from the keyboard and checks where focus lands. The fixture stores
 * one event and one reminder, shows the window and lets the run loop go idle. focus() then turns
 * the first responder into a name, and loop() presses Tab until the name it began with comes round
 * again. The tests compare these names, so two stops are told apart by their text and not by the
 * identity of their views.
 */
#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxRunLoop.h"
#include "host/HostWindow.h"
#include "host/WeekGrid.h"
#include "paneforge/text/UxTextView.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom::demo {
namespace {

using testing::ElementsAre;

struct HostKeyboard : testing::Test, WindowFixture, StoreFixture {
    HostKeyboard()
    {
        storedEvent("Lunch", "2026-06-10 12:00", "2026-06-10 13:00");
        storedReminder("Renew passport");
        host = make<HostWindow>(store);
        host->window()->makeKeyAndOrderFront();
        UxRunLoop::runUntilIdle();
    }

    Ref<UxView> focusedView() const
    {
        auto view = as<UxView>(host->window()->firstResponder());
        // While a field is being edited, the first responder is the field editor inside it. The
        // view to name is two levels further up.
        if (const auto editor = as<UxTextView>(view); editor && editor->isFieldEditor())
            view = editor->superview()->superview();
        return view;
    }

    /// What has the keyboard, as a person would name it; the inspector is one stop however many it holds.
    std::string focus() const
    {
        const auto view = focusedView();
        if (!view)
            return "nothing";
        // Just the first key view answers "inspector". The other views in there share one name,
        // which lets loop() fold them into a single stop.
        if (view->isDescendantOf(host->inspector()->view()))
            return view == host->inspector()->firstKeyView() ? "inspector" : "inside the inspector";
        if (view == host->grid())
            return "week";
        auto name = view->accessibilityText(UxAccessibilityAttribute::Description);
        if (name.empty())
            name = view->accessibilityText(UxAccessibilityAttribute::Title);
        // A reminder's check box and its title carry the same text, so the prefix keeps "done:
        // Renew passport" apart from "Renew passport".
        return view->accessibilityRole() == UxAccessibilityRole::CheckBox ? "done: " + name : name;
    }

    /// The stops of Tab, or of Shift+Tab, from where the keyboard is until it comes back.
    std::vector<std::string> loop(UxEventModifierFlags modifiers = {})
    {
        std::vector<std::string> stops{focus()};
        // The bound ends the walk if Tab never returns to the first stop. That stop needs a name
        // no other stop has, or the walk would end early.
        for (int step = 0; step < 60; ++step) {
            user.press(Key::Tab, modifiers);
            if (focus() == stops.front())
                break;
            // Compares with the last stop alone: neighbours of one name merge, while a name that
            // turns up again later is listed again.
            if (focus() != stops.back())
                stops.push_back(focus());
        }
        return stops;
    }

    Ref<HostWindow> host;
};

TEST_F(HostKeyboard, TabRunsOneLoopThroughTheToolbarTheMiniMonthTheSidebarTheWeekAndTheInspector)
{
    ASSERT_TRUE(host->inspector());
    host->window()->makeFirstResponder(viewWithText(host->window()->contentView(), "Today"));
    EXPECT_THAT(loop(),
        ElementsAre("Today", "Previous Week", "Next Week", "New Event", "Delete", "Dayloom", "previous month",
            "next month", "Work", "done: Renew passport", "Renew passport", "week", "inspector",
            "inside the inspector"));
    // The first walk ended back on "Today", so this one starts there too. It expects the same list
    // with "Today" in front and the rest reversed.
    EXPECT_THAT(loop(Shift),
        ElementsAre("Today", "inside the inspector", "inspector", "week", "Renew passport", "done: Renew passport",
            "Work", "next month", "previous month", "Dayloom", "Delete", "New Event", "Next Week", "Previous Week"));
}

TEST_F(HostKeyboard, ReturnInTheWeekOpensTheInspectorAndCtrlTabComesBack)
{
    host->window()->makeFirstResponder(host->grid());
    // Lunch is the one stored event, so Down selects it and Return has something to open.
    user.press(Key::Down);
    user.press(Key::Return);
    EXPECT_EQ(focus(), "inspector");
    EXPECT_EQ(as<PnEvent>(host->inspector()->object())->title(), "Lunch");
    user.press(Key::Tab);
    EXPECT_EQ(focus(), "inside the inspector");
    // Ctrl+Tab leaves the inspector in one press and comes round to the toolbar. Backwards it
    // enters at "inside the inspector", and the next press goes straight to the week without a
    // stop at "inspector".
    user.press(Key::Tab, Ctrl);
    EXPECT_EQ(focus(), "Today");
    user.press(Key::Tab, Ctrl | Shift);
    EXPECT_EQ(focus(), "inside the inspector");
    user.press(Key::Tab, Ctrl | Shift);
    EXPECT_EQ(focus(), "week");
}

}
}
