/*
 * Runs the alert rows of the event inspector through simulated input and checks two sides of each
 * edit: the titles that the pop-ups show and the alarms and travel advisory setting left in the
 * event. A test builds and stores an event, opens the inspector on it and then reaches the rows
 * through the inspector kept in the fixture, so the inspector must be open before a row is looked
 * up. Account defaults and settings are set before it opens. Edits come either from the pop-ups or
 * from a second store connection, whose changes arrive through the run loop.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/recurrence-alerts/DlmAlarmUtilities.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmButton.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmCompositeGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmContainerView.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmSummaryGadget.h"
#include "basework/UxRunLoop.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxWindow.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnStructuredLocation.h"
#include "support/library/InspectorFixture.h"
#include "support/ui/Menus.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using Trigger = PnUIAlarmTrigger;

// Offsets are seconds from the start of the event, negative before it: -600 reads "10 minutes
// before" and -3600 "1 hour before". The flag alone marks the alarm as default, so tests that
// expect "(default)" also set the account's default offset to the same value.
Ref<PnAlarm> offsetAlarm(UxTimeInterval offset, bool isDefault = false)
{
    auto alarm = PnAlarm::alarmWithRelativeOffset(offset);
    alarm->setDefaultAlarm(isDefault);
    return alarm;
}

struct AlertRows : testing::Test, InspectorFixture {
    // The alarms are added before the event is stored, so the inspector finds them in place when
    // it opens. Their order here is the order of event->alarms(), which can differ from the order
    // of the rows.
    Ref<PnEvent> eventWithAlarms(std::initializer_list<Ref<PnAlarm>> alarms)
    {
        auto event = newEvent("Lunch");
        for (const auto& alarm : alarms)
            event->addAlarm(alarm);
        return stored(event);
    }

    // Fills the inspector member that composite(), rows() and shownTitles() read, so it has to run
    // before them. The wait comes after the expansion so that the rows are read once it has
    // settled.
    void showExpanded(const Ref<PnEvent>& event)
    {
        inspector = showInspector<PnEventViewController>(event);
        inspector->dateTimeContainer()->setExpanded(true);
        user.wait(1);
    }

    // Searches the container anew at each call and gives null if no composite is among its items.
    // rows() dereferences the result, so it needs a container that holds one.
    Ref<PnUIAlarmCompositeGadget> composite() const
    {
        for (const auto& item : inspector->dateTimeContainer()->subItems()) {
            if (auto found = as<PnUIAlarmCompositeGadget>(item))
                return found;
        }
        return nullptr;
    }

    // Fetched again for each use, because an edit may rebuild the rows and leave a row held from
    // earlier out of date.
    const std::vector<Ref<PnUIAlarmGadget>>& rows() const { return composite()->alarmGadgets(); }

    std::vector<std::string> shownTitles() const
    {
        std::vector<std::string> titles;
        for (const auto& row : rows())
            titles.push_back(row->alarmPicker()->selectedItem()->title());
        return titles;
    }

    // Keeps the order in which the event holds its alarms, not the sorted order of the rows, so a
    // test can tell where a new alarm was put.
    std::vector<UxTimeInterval> storedOffsets(const Ref<PnEvent>& event) const
    {
        std::vector<UxTimeInterval> offsets;
        for (const auto& alarm : event->alarms())
            offsets.push_back(alarm->relativeOffset());
        return offsets;
    }

    /// Holds the place that makes an event eligible for time-to-leave alerts.
    void giveAPlace(const Ref<PnEvent>& event)
    {
        const auto place = PnStructuredLocation::locationWithTitle("Office");
        place->setGeoLocation(PnCoordinate{52.5, 13.4});
        event->setStructuredLocation(place);
    }

    /// Saves an edit of the shown event through another connection, so that the inspector hears of it with the keys
    /// that it touched, not as a refresh of everything.
    void changeElsewhere(const Ref<PnEvent>& event, const std::function<void(PnEvent&, PnEventStore&)>& edit)
    {
        const auto other = anotherConnection();
        const auto copy = other->eventWithIdentifier(event->occurrenceIdentifier());
        // A failed ASSERT ends this helper but not the test that called it. The callers therefore
        // assert on inspector->event() afterwards, before they judge the rows.
        ASSERT_TRUE(copy);
        edit(*copy, *other);
        ASSERT_TRUE(other->saveObject(copy));
        // The inspector hears of the save through the run loop. Without this the caller would look
        // at rows from before the change.
        UxRunLoop::runUntilIdle();
    }

    Ref<PnEventViewController> inspector;
};

TEST_F(AlertRows, AnEventWithoutAlarmsShowsOneEmptyRowWithoutPlus)
{
    const auto event = eventWithAlarms({});
    showExpanded(event);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_THAT(shownTitles(), ElementsAre("None"));
    EXPECT_FALSE(rows()[0]->addButtonAvailible());
    EXPECT_THAT(titlesOf(rows()[0]->alarmPicker()->menu()),
        ElementsAre("None", "At time of event", "5 minutes before", "10 minutes before", "15 minutes before",
            "30 minutes before", "1 hour before", "2 hours before", "1 day before", "2 days before", "-", "Custom..."));
    // The item with tag 2 exists in the menu but is hidden, since this row has no alarm that the
    // listed titles fail to name. The test with an alarm at 15 hours sees it shown.
    EXPECT_TRUE(rows()[0]->alarmPicker()->menu()->itemWithTag(2)->isHidden());
}

TEST_F(AlertRows, RowsShowTheDefaultAlarmFirstThenTimeToLeaveThenNearestFirst)
{
    // Matches the offset of the alarm flagged as default below, which is why that row reads "15
    // minutes before (default)".
    account->setDefaultAlarmOffset(-900);
    // Added in the order -3600, -600, -900 to show that the rows are sorted: the default at -900
    // comes first, and of the others -600 comes before -3600, as it is nearer to the start.
    const auto event = eventWithAlarms({offsetAlarm(-3600), offsetAlarm(-600), offsetAlarm(-900, true)});
    giveAPlace(event);
    // Gives the fourth row although the event has three alarms: "Time to Leave" stands for this
    // setting, and the place set above makes it available.
    event->setTravelAdvisoryBehavior(PnTravelAdvisoryBehavior::Enabled);
    showExpanded(event);
    EXPECT_THAT(shownTitles(),
        ElementsAre("15 minutes before (default)", "Time to Leave", "10 minutes before", "1 hour before"));
    // The default item describes the calendar's default and is offered only on the row of the default alarm.
    EXPECT_EQ(rows()[0]->alarmPicker()->selectedItem()->tag(), 0);
    EXPECT_EQ(rows()[2]->alarmPicker()->menu()->itemWithTag(0), nullptr);
    // This row still offers "Time to Leave" although another row already shows it, because the
    // offer depends on the event and its place.
    EXPECT_THAT(titlesOf(rows()[2]->alarmPicker()->menu()), testing::IsSupersetOf({"-", "Time to Leave"}));
}

TEST_F(AlertRows, ChoosingAnItemEditsTheAlarmsAndSavesOnce)
{
    const auto five = offsetAlarm(-300);
    const auto event = eventWithAlarms({five});
    showExpanded(event);
    choose(user, rows()[0]->alarmPicker(), "15 minutes before");
    ASSERT_EQ(event->alarms().size(), 1u);
    EXPECT_EQ(event->alarms()[0]->relativeOffset(), -900);
    // The offset went from -300 to -900 on the same alarm. A new alarm in its place would pass the
    // offset check too, so the identifier is what tells an edit from a replacement.
    EXPECT_EQ(event->alarms()[0]->uniqueIdentifier(), five->uniqueIdentifier());
    EXPECT_THAT(host->calls, testing::Contains("didSaveItem"));

    // "None" leaves an empty row in its place, and "+" stays off until the row gets a trigger.
    choose(user, rows()[0]->alarmPicker(), "None");
    EXPECT_TRUE(event->alarms().empty());
    EXPECT_THAT(shownTitles(), ElementsAre("None"));
    choose(user, rows()[0]->alarmPicker(), "1 hour before");
    EXPECT_THAT(storedOffsets(event), ElementsAre(-3600));
    // The empty row has turned into the row of the -3600 alarm. If the composite still counted it
    // as new, a second, empty row would stay beside it.
    EXPECT_FALSE(composite()->showingNewAlarm());
    EXPECT_THAT(shownTitles(), ElementsAre("1 hour before"));
}

TEST_F(AlertRows, PlusAddsOneEmptyRowAtTheEndUntilItGetsATrigger)
{
    const auto event = eventWithAlarms({offsetAlarm(-600)});
    showExpanded(event);
    ASSERT_TRUE(rows()[0]->addButtonAvailible());
    // addButtonAvailible() says that the row may offer the button, not that it is visible. The
    // pointer over the row reveals it, and the click needs it visible.
    user.moveMouse(rows()[0]->alarmPicker());
    ASSERT_FALSE(rows()[0]->addButton()->isHidden());
    user.click(rows()[0]->addButton());
    EXPECT_THAT(shownTitles(), ElementsAre("10 minutes before", "None"));
    // While an empty row waits for a trigger, neither row offers the button, so a second empty row
    // can't be added.
    EXPECT_FALSE(rows()[0]->addButtonAvailible());
    EXPECT_FALSE(rows()[1]->addButtonAvailible());

    choose(user, rows()[1]->alarmPicker(), "2 days before");
    // The new alarm goes to the end of the event's list: two days are 2 * 86400 = 172800 seconds,
    // negative because they lie before the start.
    EXPECT_THAT(storedOffsets(event), ElementsAre(-600, -172800));
    EXPECT_THAT(shownTitles(), ElementsAre("10 minutes before", "2 days before"));
    EXPECT_TRUE(rows()[1]->addButtonAvailible());
}

TEST_F(AlertRows, TimeToLeaveIsTheBehaviourAndNoAlarm)
{
    const auto event = eventWithAlarms({});
    giveAPlace(event);
    showExpanded(event);
    choose(user, rows()[0]->alarmPicker(), "Time to Leave");
    EXPECT_EQ(event->travelAdvisoryBehavior(), PnTravelAdvisoryBehavior::Enabled);
    EXPECT_TRUE(event->alarms().empty());
    EXPECT_THAT(shownTitles(), ElementsAre("Time to Leave"));

    // Leaving "Time to Leave" takes two changes at once: the advisory is switched off and an alarm
    // of -1800 is added. With just the second, the event would show two rows.
    choose(user, rows()[0]->alarmPicker(), "30 minutes before");
    EXPECT_EQ(event->travelAdvisoryBehavior(), PnTravelAdvisoryBehavior::Disabled);
    EXPECT_THAT(storedOffsets(event), ElementsAre(-1800));
    EXPECT_THAT(shownTitles(), ElementsAre("30 minutes before"));
}

TEST_F(AlertRows, AnAlarmThatNoItemNamesShowsItsOwnDescription)
{
    const auto mail = offsetAlarm(-900);
    mail->setEmailAddress("me@example.org");
    // 54000 seconds are 15 hours, which no item of the timed menu names. The mail alarm sits at
    // -900, which an item does name, yet it shows a description so that its kind stays visible. It
    // is added second but shown first, being nearer to the start.
    const auto event = eventWithAlarms({offsetAlarm(-54000), mail});
    showExpanded(event);
    EXPECT_THAT(shownTitles(), ElementsAre("Email (15 minutes before)", "15 hours before"));
    EXPECT_FALSE(rows()[1]->alarmPicker()->menu()->itemWithTag(2)->isHidden());

    // The same offset on an all-day event is an item of its menu, and ticking all-day rebuilds the rows.
    changeElsewhere(event, [](PnEvent& shown, PnEventStore&) { shown.setAllDay(true); });
    ASSERT_TRUE(inspector->event()->isAllDay());
    // An all-day event counts from midnight. -900 becomes 11:45 PM on the day before, and -54000,
    // 15 hours before midnight, becomes 9 AM on the day before, which this menu has as an item.
    EXPECT_THAT(shownTitles(), ElementsAre("Email (1 day before at 11:45 PM)", "1 day before (9 AM)"));
    EXPECT_THAT(titlesOf(rows()[1]->alarmPicker()->menu()),
        ElementsAre("None", "On day of event (9 AM)", "1 day before (9 AM)", "2 days before (9 AM)", "1 week before",
            "-", "Custom..."));
    choose(user, rows()[1]->alarmPicker(), "1 week before");
    // One week before at 9 AM is -7 * 86400 + 9 * 3600 = -604800 + 32400 = -572400. Row 1 edits
    // alarm 0, because the event keeps its own order while the rows put the mail alarm first.
    EXPECT_EQ(inspector->event()->alarms()[0]->relativeOffset(), -572400);
}

TEST_F(AlertRows, CustomIsOfferedOnlyWhereTheSettingsAllowIt)
{
    // Set before the inspector opens, so that the row's menu is built with it in force.
    settings->allowsCustomPickers = false;
    showExpanded(eventWithAlarms({}));
    // The item is left out of the menu altogether, unlike the one with tag 2, which stays in it
    // and is hidden.
    EXPECT_EQ(rows()[0]->alarmPicker()->menu()->itemWithTag(17), nullptr);
}

TEST_F(AlertRows, TitlesFollowTravelTimeAndShortenPastTheirWidth)
{
    const auto event = eventWithAlarms({offsetAlarm(-1800)});
    showExpanded(event);
    EXPECT_THAT(shownTitles(), ElementsAre("30 minutes before"));
    event->setTravelTime(900);
    // The travel time was set on the event directly. The save by the inspector comes before the
    // rows are read again.
    inspector->saveCompleteChange();
    EXPECT_THAT(shownTitles(), ElementsAre("30 minutes before travel time"));
    const auto& picker = rows()[0]->alarmPicker();
    // The short forms are keyed by the full title, so a title whose wording changes, here by the
    // travel time, needs an entry of its own. at() throws if there is none.
    EXPECT_EQ(picker->abbreviatedTitles().at("30 minutes before travel time"), "30 min. before travel");
    EXPECT_EQ(picker->targetWidth(), 118);
}

TEST_F(AlertRows, ACalendarChangeRebuildsTheRowsForTheNewAccount)
{
    const auto event = eventWithAlarms({offsetAlarm(-600)});
    showExpanded(event);
    EXPECT_TRUE(rows()[0]->addButtonAvailible());

    // An account like the first but for its one alarm: nothing else of the inspector changes and refreshes the rows.
    const auto office = storedSource("Office", PnSourceType::VozDAV);
    // Clears one capability bit and keeps the others, so that the two accounts differ in nothing
    // else that could refresh the rows.
    office->setCapabilities(office->capabilities() & ~PnSourceCapability::MultipleAlarms);
    const auto single = storedCalendar("Team", stored(office));
    changeElsewhere(event, [&](PnEvent& shown, PnEventStore& other) {
        // The calendar is looked up in the other connection's store, since the event being edited
        // belongs to that store as well.
        shown.setCalendar(other.calendarWithIdentifier(single->calendarIdentifier()));
    });
    // Proves that the change has arrived. Otherwise a failure below could mean either a late
    // notice or rows that were not rebuilt.
    ASSERT_EQ(inspector->event()->calendar()->calendarIdentifier(), single->calendarIdentifier());
    EXPECT_FALSE(rows()[0]->addButtonAvailible());
}

TEST_F(AlertRows, PlusNeverShowsReadOnlyInAnInactiveWindowOrForASingleAlarm)
{
    settings->isReadOnly = true;
    const auto event = eventWithAlarms({offsetAlarm(-600)});
    showExpanded(event);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_FALSE(rows()[0]->alarmPicker()->isEnabled());
    EXPECT_FALSE(rows()[0]->showAddAlarmView());
    // The button must also stay out of the keyboard's path, because Tab can reach it while it is
    // hidden on an editable row.
    EXPECT_FALSE(rows()[0]->addButton()->canBecomeKeyView());

    // Without alarms a read-only inspector shows no empty row, nor the composite.
    inspector->setObject(eventWithAlarms({}));
    inspector->dateTimeContainer()->setExpanded(true);
    user.wait(1);
    // The composite is still among the container's items and can be found. shouldDisplay() is what
    // keeps it off the screen.
    EXPECT_FALSE(composite()->shouldDisplay());
}

TEST_F(AlertRows, PlusIsShownInAnActiveWindowOnly)
{
    const auto event = eventWithAlarms({offsetAlarm(-600)});
    showExpanded(event);
    const auto other = make<UxWindow>(UxRect{600, 100, 100, 100});
    // Making the other window key takes that state from the inspector's window, which then refuses
    // to show the button.
    other->makeKeyAndOrderFront();
    EXPECT_FALSE(rows()[0]->showAddAlarmView());
    EXPECT_TRUE(rows()[0]->addButton()->isHidden());
    window->makeKeyAndOrderFront();
    EXPECT_TRUE(rows()[0]->showAddAlarmView());
    EXPECT_TRUE(rows()[0]->hideAddAlarmView());
}

TEST_F(AlertRows, TabAndTheScreenReaderReachTheHiddenPlus)
{
    const auto event = eventWithAlarms({offsetAlarm(-600)});
    showExpanded(event);
    const auto row = rows()[0];
    // Starting from the pop-up, one Tab must land on the button although it is hidden at that
    // moment. Receiving the focus reveals it, and Space then works like a click.
    window->makeFirstResponder(row->alarmPicker());
    user.press(Key::Tab);
    EXPECT_EQ(window->firstResponder(), row->addButton());
    EXPECT_FALSE(row->addButton()->isHidden());
    user.press(Key::Space);
    EXPECT_EQ(rows().size(), 2u);

    const auto first = rows()[0];
    const auto container = first->container();
    EXPECT_EQ(container->accessibilityRole(), UxAccessibilityRole::Group);
    // The button is unavailable while the second row is empty, so the group has no alternate
    // controls to offer. Once that row gets a trigger, the action appears.
    EXPECT_THAT(container->accessibilityActionNames(), testing::IsEmpty());
    choose(user, rows()[1]->alarmPicker(), "5 minutes before");
    const auto reread = rows()[0]->container();
    EXPECT_THAT(reread->accessibilityActionNames(), ElementsAre(UxAccessibilityAction::ShowAlternateUI));
    EXPECT_TRUE(reread->accessibilityPerformAction(UxAccessibilityAction::ShowAlternateUI));
    EXPECT_TRUE(reread->isAccessibilityAlternateUIVisible());
    // Once the button is revealed, the action offered is its opposite, so a screen reader can
    // switch back and forth.
    EXPECT_THAT(reread->accessibilityActionNames(), ElementsAre(UxAccessibilityAction::ShowDefaultUI));
}

TEST_F(AlertRows, TheSummaryListsEachAlertAndDimsTheDefaultMarker)
{
    account->setDefaultAlarmOffset(-900);
    const auto event = eventWithAlarms({offsetAlarm(-900, true), offsetAlarm(-3600)});
    // Opened without expanding, because the summary stands in for the rows while the section is
    // collapsed.
    inspector = showInspector<PnEventViewController>(event);
    const auto summary = findView<PnUISummaryTextButton>(inspector->view());
    const auto texts = visibleTextsIn(inspector->view());
    EXPECT_THAT(texts, testing::Contains("Alert 15 minutes before (default)\nAlert 1 hour before"));

    // A plain pointer, used across the expansion and two changes of object below. It relies on the
    // container to keep the same gadget alive through them.
    PnUIAlarmSummaryGadget* gadget = nullptr;
    for (const auto& item : inspector->dateTimeContainer()->subItems()) {
        if (const auto found = as<PnUIAlarmSummaryGadget>(item))
            gadget = found.get();
    }
    ASSERT_NE(gadget, nullptr);
    const auto text = *gadget->attributedSummaryString();
    // Colours are compared at two positions of one string: at the marker the dimmer placeholder
    // colour, at index 0 the normal text colour.
    const auto marker = text.string().find("(default)");
    EXPECT_EQ(text.attributesAtIndex(marker).foregroundColor, inspector->placeholderTextAttributes().foregroundColor);
    EXPECT_EQ(text.attributesAtIndex(0).foregroundColor, inspector->contentParagraphAttributes().foregroundColor);

    inspector->dateTimeContainer()->setExpanded(true);
    user.wait(1);
    EXPECT_FALSE(gadget->shouldDisplay());
    inspector->setObject(eventWithAlarms({}));
    EXPECT_FALSE(gadget->shouldDisplay());

    // Has no alarms at all, so the summary must come from the advisory setting alone.
    const auto leaving = eventWithAlarms({});
    giveAPlace(leaving);
    leaving->setTravelAdvisoryBehavior(PnTravelAdvisoryBehavior::Enabled);
    inspector->setObject(leaving);
    EXPECT_TRUE(gadget->shouldDisplay());
    EXPECT_EQ(gadget->attributedSummaryString()->string(), "Alert when I need to leave");
}

}
}
