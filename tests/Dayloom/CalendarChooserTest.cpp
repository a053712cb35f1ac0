/*
 * Tests the pop-up button that chooses an item's calendar. Giving it an item starts a round: a
 * placeholder menu with just the item's own calendar goes up, and the full list replaces it later,
 * through the run loop. The tests therefore call settle before they read a finished menu, and skip
 * it where they look at the placeholder. The fixture puts an event on the calendar "Work" and adds
 * a second calendar, "Home"; a counting gadget shows how many rounds a change has caused.
 */
#include "Dayloom/Pendraview/PnUIGadget.h"
#include "Dayloom/PnUICalendarPopUpButton.h"
#include "basework/UxRunLoop.h"
#include "pendra/PnCalendarPreferences.h"
#include "support/StoreFixture.h"
#include "support/ui/Menus.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// Counts the times the chooser asks for new constraints, which it does once a round begins and once it ends.
struct CountingGadget : PnUIGadget {
    void updateConstraints() override
    {
        ++updates;
        // The callback is taken out before it is called, so it runs for the first update alone,
        // even if it causes further ones.
        if (onUpdate)
            std::exchange(onUpdate, nullptr)();
    }

    int updates = 0;
    std::function<void()> onUpdate;
};

class CalendarChooser : public testing::Test, public StoreFixture, public WindowFixture {
protected:
    CalendarChooser()
    {
        chooser->setGadget(gadget);
        chooser->setShowCalendarName(true);
        chooser->setShowCalendarSwatch(true);
        chooser->setFrameSize({160, 22});
        showLoose(chooser);
        // Delivers what storing the event and "Home" has queued, so that a test starts from rest.
        UxRunLoop::runPending();
    }

    void show(const Ref<PnCalendarItem>& item)
    {
        chooser->setItem(item);
        settle();
    }

    /// Lets the store announce its changes, and the chooser finish the list that they cause.
    void settle() const
    {
        // The pending notifications must go first: until they arrive, isPopulating may still be
        // false and the wait below would end before the round had begun.
        UxRunLoop::runPending();
        // A failed ASSERT leaves this helper, not the test that called it, so the test's later
        // expectations still run.
        ASSERT_TRUE(UxRunLoop::runUntil([&] { return !chooser->isPopulating(); }, 10));
    }

    std::vector<std::string> menu() const { return titlesOf(chooser->menu()); }
    std::string selected() const { return chooser->selectedCalendar()->title().value_or(""); }

    Ref<PnUICalendarPopUpButton> chooser = make<PnUICalendarPopUpButton>(nullptr);
    Ref<CountingGadget> gadget = make<CountingGadget>(nullptr);
    Ref<PnEvent> event = storedEvent("Lunch");
    Ref<PnCalendar> home = storedCalendar("Home");
};

TEST_F(CalendarChooser, ShowsItsOwnCalendarUntilTheListIsReadyAndOpensThenForAnEarlierClick)
{
    // Set without settling, to catch the chooser between the placeholder and the finished list.
    chooser->setItem(event);
    EXPECT_TRUE(chooser->isPopulating());
    EXPECT_THAT(menu(), ElementsAre("Work"));
    EXPECT_EQ(selected(), "Work");

    // The click arrives while the list is still being made, so the menu must not open with the
    // placeholder in it. It is held, and the extra run of the loop after settle gives its replay a
    // turn.
    user.click(chooser);
    settle();
    UxRunLoop::runPending();
    ASSERT_TRUE(chooser->menu()->isOpen()) << "the held click is replayed";
    EXPECT_THAT(menu(), ElementsAre("Home", "Work"));
    EXPECT_EQ(chooser->menu()->itemAtIndex(0)->indentationLevel(), 1);
    EXPECT_EQ(as<ZebMenuItem>(chooser->selectedItem())->image(), as<ZebMenuItem>(chooser->selectedItem())->smallIcon());
    chooseFromOpenMenu("Home");
    EXPECT_EQ(selected(), "Home");
}

TEST_F(CalendarChooser, AccountsGetHeadersAndSeparatorsOnlyWhenThereAreSeveral)
{
    show(event);
    EXPECT_THAT(menu(), ElementsAre("Home", "Work"));

    // A second account with a usable calendar brings out the headers. "Unseen" stays out because
    // its account is switched off for events, and "Holidays" because it cannot be modified. No
    // item is set again here: the store's changes alone must renew the list.
    const auto local = storedSource("On this computer", PnSourceType::Local);
    storedCalendar("Garden", local);
    const auto hidden = storedSource("Switched off", PnSourceType::Exchange);
    hidden->setEnabledForEntityType(PnEntityType::Event, false);
    stored(hidden);
    storedCalendar("Unseen", hidden);
    const auto readOnly = storedCalendar("Holidays");
    readOnly->setAllowsContentModifications(false);
    stored(readOnly);
    settle();

    EXPECT_THAT(menu(), ElementsAre("On this computer", "Garden", "-", "Cloud", "Home", "Work"));
    // A header names an account and cannot be chosen.
    EXPECT_FALSE(chooser->menu()->itemAtIndex(0)->isEnabled());
    EXPECT_EQ(selected(), "Work");
}

TEST_F(CalendarChooser, ChangesDuringARoundCauseExactlyOneMore)
{
    // The notifications come while the placeholder is up, so before the list can be ready.
    gadget->onUpdate = [&] {
        // Two changes, since a single one could not show that they are merged into one further
        // round.
        for (int change = 0; change < 2; ++change)
            UxNotificationCenter::defaultCenter().post(PnCalendarModifiedNotification, store.get());
    };
    show(event);
    EXPECT_EQ(gadget->updates, 3) << "two placeholders and one finished list";
    EXPECT_THAT(menu(), ElementsAre("Home", "Work"));

    show(event);
    EXPECT_EQ(gadget->updates, 3) << "the same item on the same calendar changes nothing";
    event->setCalendar(home);
    show(event);
    // The new calendar costs one full round, a placeholder and a finished list: 3 + 2 = 5.
    EXPECT_EQ(gadget->updates, 5);
    EXPECT_EQ(selected(), "Home");
}

TEST_F(CalendarChooser, EditingTheItemWhileTheListIsMadeLeavesTheListToTheNextRound)
{
    event->addAttendee(person("Ben"));
    chooser->setItem(event);
    // The background works from what the item was when the round began, so these edits share nothing with it.
    for (int edit = 0; edit < 50 && chooser->isPopulating(); ++edit) {
        // Even edits move the event to "Home" and odd ones back to "Work". The loop stops early
        // once the list is done, so the move after it fixes the final calendar whatever the number
        // of edits.
        event->setCalendar(edit % 2 ? calendar : home);
        event->setTitle("Lunch " + std::to_string(edit));
        event->addAttendee(person("Guest " + std::to_string(edit)));
    }
    event->setCalendar(home);
    settle();
    EXPECT_THAT(menu(), ElementsAre("Home", "Work"));

    // The running round may have used the earlier calendar, so the selection is checked after a
    // fresh round.
    chooser->reloadPopup();
    settle();
    EXPECT_EQ(selected(), "Home");
}

TEST_F(CalendarChooser, AReadOnlyChooserListsOnlyTheCurrentCalendarAndIgnoresClicks)
{
    chooser->setIsReadOnly(true);
    show(event);
    EXPECT_THAT(menu(), ElementsAre("Work"));
    user.click(chooser);
    UxRunLoop::runPending();
    EXPECT_FALSE(chooser->menu()->isOpen());
    EXPECT_FALSE(chooser->canBecomeKeyView());

    // Leaving read-only mode must start a round by itself, as no item is set again.
    chooser->setIsReadOnly(false);
    settle();
    EXPECT_THAT(menu(), ElementsAre("Home", "Work"));
    EXPECT_TRUE(chooser->canBecomeKeyView());
}

TEST_F(CalendarChooser, ASuggestionCountsAsBeingOnTheDefaultCalendar)
{
    const auto suggestions = storedCalendar("Found in mail");
    suggestions->setPurpose(PnCalendarPurpose::SuggestedEvents);
    stored(suggestions);
    // The default is set to "Work" explicitly, so that the selection below can be told from a mere
    // fall to the first entry, "Home".
    PnCalendarPreferences::calendarPreferences(store)->setDefaultCalendarIdentifier(
        PnEntityType::Event, calendar->calendarIdentifier());
    event->setCalendar(suggestions);
    show(event);
    EXPECT_THAT(menu(), ElementsAre("Home", "Work"));
    EXPECT_EQ(selected(), "Work");
}

TEST_F(CalendarChooser, WithoutACalendarTheMenuStaysAsItWas)
{
    show(event);
    const auto floating = newEvent("Nowhere");
    floating->setCalendar(nullptr);
    // An item without a calendar starts no round, so the earlier list is still there at once,
    // without settling.
    chooser->setItem(floating);
    EXPECT_FALSE(chooser->isPopulating());
    EXPECT_THAT(menu(), ElementsAre("Home", "Work"));
}

}
}
