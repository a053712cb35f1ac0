/*
 * Drives the row that sets when, where and with whom a reminder alerts, and compares what it shows
 * with what the model holds. Most tests store a reminder, show it in an inspector and then click,
 * type or call the row as its field and map would. Changes go from the row to the reminder or
 * list, and changes made on the model reach the row through a save or an update. The clock stands
 * still at a fixed time and moves when a test advances it or waits. Some tests repeat the steps
 * with a read-only inspector, or with a list in place of a reminder.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/locations/DlmLocationSuggestionResult.h"
#include "Dayloom/recurrence-alerts/PnCalendarAlertable.h"
#include "Dayloom/recurrence-alerts/PnReminderAlertable.h"
#include "Dayloom/recurrence-alerts/PnReminderUtilities.h"
#include "Dayloom/recurrence-alerts/PnUIRemindGadget.h"
#include "Dayloom/recurrence-alerts/RemindMeCheckbox.h"
#include "basework/UxClock.h"
#include "basework/UxRunLoop.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/WqDivivuvOdor.h"
#include "jvkit/JvkSkyvaultKVStore.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/views/UxStackView.h"
#include "pendra/PnRecurrenceRule.h"
#include "places/ZebLocationManager.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

class RemindMeRow : public testing::Test, public InspectorFixture {
protected:
    // At 14:20 the next full hour is 15:00, the time that a newly checked day is expected to get.
    void SetUp() override { UxClock::stopAt(dateAt("2026-06-10 14:20")); }

    // The inspector stays in the fixture so that a test can still save through it or make it
    // read-only. Layout runs before the row is returned, so its controls have their frames when
    // they are clicked.
    Ref<PnUIRemindGadget> showReminder(const Ref<PnReminder>& reminder)
    {
        inspector = showInspector<PnReminderViewController>(reminder, {320, 420});
        window->layoutIfNeeded();
        return inspector->remindGadget();
    }

    // Sub-rows are judged by their priority in the stack view, and any value other than MustHold
    // counts as not shown.
    static bool isShown(const Ref<PnUIRemindGadget>& row, const Ref<UxView>& subRow)
    {
        return row->stackView()->visibilityPriorityForView(subRow) == UxStackViewVisibilityPriorityMustHold;
    }

    /// Each key view of the row, from its first along the loop to its last.
    static std::vector<Ref<UxView>> keyLoop(const Ref<PnUIRemindGadget>& row)
    {
        std::vector<Ref<UxView>> views{row->firstKeyView()};
        // The limit of ten views ends the walk if the links never reach the last key view.
        while (views.back() != row->lastKeyView() && views.size() < 10)
            views.push_back(views.back()->nextKeyView());
        return views;
    }

    // This reminder has a proximity but is given no place, since the car itself sets off the
    // alert.
    Ref<PnReminder> carReminder() const
    {
        const auto reminder = storedReminder("Fuel");
        setProximity(*reminder, PnAlarmProximity::ConnectingToCar);
        return stored(reminder);
    }

    static Ref<DlmLocationSuggestionResult> suggestion(DlmLocationSuggestionType type, const std::string& title)
    {
        const auto result = make<DlmLocationSuggestionResult>();
        result->setType(type);
        result->setDisplayString(title);
        if (type == DlmLocationSuggestionType::Car) {
            // Proximity 3 is getting into the car, and any other car title gets 4. A car
            // suggestion carries no address or coordinate, unlike the other types.
            result->setProximity(title == "Getting in Car" ? 3 : 4);
        } else {
            result->setAddressStrings(std::vector<std::string>{"12 Quay Street", "Hull"});
            result->setLocation(GvLocation{.coordinate = {53.74, -0.33}});
        }
        return result;
    }

    // Searches two levels, the sections of the body and then their items, and returns the first
    // match or null. The cast is unchecked, so each section of the body must be a gadget
    // container.
    Ref<PnUIRemindGadget> remindRowOf(const Ref<PnViewController>& shown) const
    {
        for (const auto& section : shown->bodyContainer()->subItems()) {
            for (const auto& item : static_cast<PnUIGadgetContainer&>(*section).subItems()) {
                if (auto remind = as<PnUIRemindGadget>(item))
                    return remind;
            }
        }
        return nullptr;
    }

    Ref<PnReminderViewController> inspector;
};

/// Answers with a fixed place at once.
struct FixedPlace : GvLocationSource {
    // The completion runs inside the request, so an answer never depends on a real location
    // service.
    void requestLocation(Completion completion) override
    {
        completion(GvLocation{.coordinate = {53.74, -0.33}, .horizontalAccuracy = 10}, std::nullopt);
    }
};

TEST_F(RemindMeRow, ACheckedDayIsTheNextHourAndAClickKeepsTheMonthClosed)
{
    const auto reminder = storedReminder("Call the bank");
    const auto row = showReminder(reminder);
    EXPECT_FALSE(isShown(row, row->datePickerView()));

    user.click(row->onADay()->checkbox());

    // Checking the day at 14:20 sets both the alarm and the due date to 15:00.
    EXPECT_EQ(clockText(*alarmTime(*reminder)), "2026-06-10 15:00");
    EXPECT_EQ(clockText(*reminder->dueDate()), "2026-06-10 15:00");
    EXPECT_TRUE(isShown(row, row->datePickerView()));
    // The padding below the checkbox is 0 while the date picker follows it, and 7 once the day is
    // unchecked.
    EXPECT_EQ(row->onADay()->bottomPadding()->constant(), 0);
    EXPECT_EQ(window->firstResponder(), row->datePicker()->textDatePicker());
    // The calendar could also open with a delay, so the test waits before checking that it is
    // neither open nor opening.
    user.wait(1);
    EXPECT_FALSE(row->datePicker()->calendarDatePickerShown() || row->datePicker()->openingCalendarPicker());
    EXPECT_TRUE(row->datePickerShouldDisplayMiniVoz(*row->datePicker()));
}

TEST_F(RemindMeRow, CheckingTheDayFromTheKeyboardLetsTheMonthOpen)
{
    const auto row = showReminder(storedReminder("Call the bank"));
    // Space toggles the same checkbox as a click does, but here the calendar may open. The two
    // tests together show that the way of checking decides.
    window->makeFirstResponder(row->onADay()->checkbox());
    user.press(Key::Space);
    EXPECT_TRUE(row->onADay()->checkbox()->isOn());
    user.wait(1);
    EXPECT_TRUE(row->datePicker()->calendarDatePickerShown() || row->datePicker()->openingCalendarPicker());
}

TEST_F(RemindMeRow, UncheckingTheDayKeepsAPlaceAlertAndDropsTheRepeat)
{
    const auto reminder = storedReminder("Ferry");
    // The reminder has a place alert and a time alert at once, so the test can tell whether
    // removing one touches the other.
    setLocation(*reminder, GvLocation{.coordinate = {53.5, -0.1}}, "Harbour", "", 400);
    setAlarmTime(*reminder, dateAt("2026-06-11 09:00"));
    reminder->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Daily, 1));
    const auto row = showReminder(stored(reminder));
    ASSERT_TRUE(row->onADay()->checkbox()->isOn());
    EXPECT_TRUE(row->atALocation()->checkbox()->isOn());

    user.click(row->onADay()->checkbox());

    EXPECT_EQ(alarmTime(*reminder), std::nullopt);
    ASSERT_NE(structuredLocation(*reminder), nullptr);
    // The repeat goes along with the date, although only the checkbox of the day was clicked.
    EXPECT_FALSE(reminder->hasRecurrenceRules());
    EXPECT_EQ(row->onADay()->bottomPadding()->constant(), 7);
}

TEST_F(RemindMeRow, ACarAlertShowsWhatDetectsItUntilTheLocationIsUnchecked)
{
    const auto reminder = carReminder();
    const auto row = showReminder(reminder);
    EXPECT_TRUE(row->atALocation()->checkbox()->isOn());
    EXPECT_TRUE(isShown(row, row->carLocationView()));

    user.click(row->atALocation()->checkbox());

    // With no place stored, the proximity is all there is to the car alert, so unchecking has to
    // set it back to None.
    EXPECT_EQ(proximity(*reminder), PnAlarmProximity::None);
    EXPECT_FALSE(isShown(row, row->carLocationView()));
    EXPECT_FALSE(row->atALocation()->checkbox()->isOn());
}

TEST_F(RemindMeRow, TheKeyLoopRunsThroughTheVisibleSubRowsOnly)
{
    const auto reminder = storedReminder("Call the bank");
    const auto row = showReminder(reminder);
    // With both sub-rows hidden, Tab must go straight from one checkbox to the other and not stop
    // at a view that cannot be seen.
    EXPECT_EQ(keyLoop(row), (std::vector<Ref<UxView>>{row->onADay()->checkbox(), row->atALocation()->checkbox()}));

    setAlarmTime(*reminder, dateAt("2026-06-11 09:00"));
    // The alarm was set on the model behind the row's back, and this save is what brings the row
    // up to date.
    inspector->saveCompleteChange();
    const auto loop = keyLoop(row);
    // Stops the test before the indexes below could run past the end. The time picker is looked up
    // from the back, so the number of views between it and the date picker does not matter.
    ASSERT_GE(loop.size(), 4u);
    EXPECT_EQ(loop[1], row->datePicker()->textDatePicker());
    EXPECT_EQ(loop[loop.size() - 2], row->datePicker()->textTimePicker());
    EXPECT_EQ(loop.back(), row->atALocation()->checkbox());
}

TEST_F(RemindMeRow, AReadOnlyInspectorChangesNothingFromTheRowOrTheStrip)
{
    const auto reminder = carReminder();
    setAlarmTime(*reminder, dateAt("2026-06-11 09:00"));
    reminder->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrenceFrequency::Daily, 1));
    stored(reminder);
    // Built by hand because the inspector has to be read-only before it is shown, which
    // showReminder does not offer.
    inspector = make<PnReminderViewController>(settings);
    inspector->setIsReadOnly(true);
    showInspector(inspector, reminder, {320, 420});
    const auto row = inspector->remindGadget();
    EXPECT_FALSE(row->onADay()->checkbox()->isEnabled());

    user.click(row->onADay()->checkbox());
    // These calls go past the disabled checkbox, so the inspector itself must refuse them. Date,
    // repeat and proximity all have to survive.
    inspector->removeInspectorDateTime();
    inspector->removeInspectorLocation();

    EXPECT_EQ(clockText(*alarmTime(*reminder)), "2026-06-11 09:00");
    EXPECT_TRUE(reminder->hasRecurrenceRules());
    EXPECT_EQ(proximity(*reminder), PnAlarmProximity::ConnectingToCar);
    EXPECT_TRUE(row->onADay()->checkbox()->isOn());
}

TEST_F(RemindMeRow, AListTakesATimeAlertOfItsOwn)
{
    const auto lists = showInspector<PnReminderListViewController>(list, {320, 500});
    const auto row = remindRowOf(lists);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->onADay()->checkbox()->isEnabled());
    user.click(row->onADay()->checkbox());
    EXPECT_TRUE(row->onADay()->checkbox()->isOn());
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(list->alarms().size(), 1u);
    EXPECT_EQ(list->alarms().front()->absoluteDate(), dateAt("2026-06-10 15:00"));
}

TEST_F(RemindMeRow, CheckingTheLocationShowsOnlyTheFieldAndAChosenPlaceSetsItsProximity)
{
    const auto reminder = storedReminder("Post the parcel");
    const auto row = showReminder(reminder);
    user.click(row->atALocation()->checkbox());
    EXPECT_TRUE(row->enteringLocation());
    EXPECT_TRUE(isShown(row, row->locationView()));
    EXPECT_FALSE(isShown(row, row->carLocationView()));
    // While a field is being edited, the focus is on its editor and not on the field itself.
    EXPECT_EQ(window->firstResponder(), row->locationField()->currentEditor());

    row->suggestionSelected(DlmSuggestion(suggestion(DlmLocationSuggestionType::CurrentLocation, "Here")));
    ASSERT_NE(structuredLocation(*reminder), nullptr);
    // The current location starts with a radius of 400 and alerts on leaving, without a further
    // choice by the user.
    EXPECT_EQ(structuredLocation(*reminder)->radius(), 400);
    EXPECT_EQ(proximity(*reminder), PnAlarmProximity::Leaving);
    // The place is shown in full once the change comes back: its name, then its address.
    EXPECT_EQ(row->locationField()->stringValue(), "Here\n12 Quay Street Hull");

    EXPECT_TRUE(isShown(row, row->mapLocationView()));
    EXPECT_TRUE(row->departButton()->isOn());

    // The map and its buttons have just appeared, so they need a layout before the click can hit
    // one.
    window->layoutIfNeeded();
    user.click(row->arriveButton());
    EXPECT_EQ(proximity(*reminder), PnAlarmProximity::Arriving);
    EXPECT_FALSE(row->departButton()->isOn());

    // The click has already left the proximity at Arriving, so the check after the pin would prove
    // little on its own. The current location is therefore chosen again in between.
    row->suggestionSelected(DlmSuggestion(suggestion(DlmLocationSuggestionType::CurrentLocation, "Here")));
    row->suggestionSelected(DlmSuggestion(suggestion(DlmLocationSuggestionType::Pin, "Post office")));
    EXPECT_EQ(proximity(*reminder), PnAlarmProximity::Arriving);
    EXPECT_EQ(preferredLocationString(*reminder), "Post office");
}

TEST_F(RemindMeRow, TheMapShowsThePlaceAndItsDraggedRadiusIsSaved)
{
    const auto reminder = storedReminder("Ferry");
    setLocation(*reminder, GvLocation{.coordinate = {53.74, -0.33}}, "Harbour", "", 400);
    setProximity(*reminder, PnAlarmProximity::Leaving);
    const auto row = showReminder(stored(reminder));
    EXPECT_EQ(row->mapController()->structuredLocation(), structuredLocation(*reminder));
    // The map takes the proximity as a number, and 2 is Leaving.
    EXPECT_EQ(row->mapController()->proximity(), 2);
    EXPECT_TRUE(isShown(row, row->mapLocationView()));
    window->layoutIfNeeded();
    EXPECT_EQ(row->mapController()->view()->frame().height, 144);
    EXPECT_EQ(row->mapController()->view()->frame().width, row->mapLocationView()->frame().width);

    // Called directly, as the map would at the end of a drag. The second call shows that switching
    // an inspector already on screen to read-only is enough: 900 is dropped and 250 stays.
    row->radiusDidChange(250);
    EXPECT_EQ(structuredLocation(*reminder)->radius(), 250);

    inspector->setIsReadOnly(true);
    row->radiusDidChange(900);
    EXPECT_EQ(structuredLocation(*reminder)->radius(), 250);
}

TEST_F(RemindMeRow, DraggingTheRadiusOfAReminderThatCannotChangeLeavesItsPlaceAndHandleAlone)
{
    // Two separate reasons forbid the change: the inspector is read-only, or the inspector can
    // edit but the list takes no changes. Each needs its own pass with a fresh reminder and
    // inspector.
    for (const bool isInspectorReadOnly : {true, false}) {
        SCOPED_TRACE(isInspectorReadOnly ? "read-only inspector" : "list that takes no changes");
        const auto reminder = storedReminder("Ferry");
        setLocation(*reminder, GvLocation{.coordinate = {53.74, -0.33}}, "Harbour", "", 400);
        stored(reminder);
        if (!isInspectorReadOnly) {
            list->setAllowsContentModifications(false);
            stored(list);
        }
        inspector = make<PnReminderViewController>(settings);
        inspector->setIsReadOnly(isInspectorReadOnly);
        showInspector(inspector, reminder, {320, 420});
        window->layoutIfNeeded();
        // Pending work and timed changes must be over before the handle is measured, since its
        // position is compared again after the drag.
        UxRunLoop::runUntilIdle();
        UxClock::advance(2);
        const auto drag = inspector->remindGadget()->mapController()->dragView();
        const auto handle = drag->handleImageView();
        ASSERT_TRUE(handle->superview());
        const double edge = handle->frame().midX();
        // The handle sits on the rim of the circle, to the right of the centre by the radius in
        // pixels. At 10 metres per pixel, 400 metres would put it 40 pixels out.
        EXPECT_NEAR(edge, drag->center().x + 400 / drag->metersPerPixel(), 1);

        user.mouseDown(handle);
        // Moves 40 pixels outwards at the height of the centre, which would enlarge the radius if
        // the change were allowed.
        user.moveMouse(drag, UxPoint{edge + 40, drag->center().y});
        user.mouseUp();
        UxClock::advance(1);

        EXPECT_EQ(structuredLocation(*reminder)->radius(), 400);
        // The drag view has a radius of its own, so the model keeping 400 is not enough: the
        // circle and the handle must also be back where they were.
        EXPECT_EQ(drag->radius(), 400);
        ASSERT_TRUE(handle->superview());
        EXPECT_NEAR(handle->frame().midX(), edge, 0.5);
    }
}

TEST_F(RemindMeRow, TheCarIsForRemindersOnlyAndAListKeepsItsPlaceAlert)
{
    const auto reminder = storedReminder("Fuel");
    const auto row = showReminder(reminder);
    row->suggestionSelected(DlmSuggestion(suggestion(DlmLocationSuggestionType::Car, "Getting in Car")));
    EXPECT_EQ(proximity(*reminder), PnAlarmProximity::ConnectingToCar);
    // The car replaces a place and does not add one, so the proximity is set and the location
    // stays null.
    EXPECT_EQ(structuredLocation(*reminder), nullptr);
    EXPECT_EQ(row->locationField()->stringValue(), "Getting in Car");
    EXPECT_TRUE(isShown(row, row->carLocationView()));

    setLocation(*list, GvLocation{.coordinate = {53.74, -0.33}}, "Home", "", 400);
    const auto lists = showInspector<PnReminderListViewController>(list, {320, 500});
    const auto listRow = remindRowOf(lists);
    // The same suggestion must do nothing to a list: it still has its one place alert, on
    // arriving.
    listRow->suggestionSelected(DlmSuggestion(suggestion(DlmLocationSuggestionType::Car, "Getting in Car")));
    ASSERT_EQ(list->alarms().size(), 1u);
    EXPECT_EQ(proximity(*list), PnAlarmProximity::Arriving);

    // Nor does a list's field offer the car, though the car is there to offer.
    ZebLocationManager::setLocationSource(std::make_shared<FixedPlace>());
    HjRecentContactsLibrary::setDefaultInstance(make<HjRecentContactsLibrary>(""));
    // The car has to be available here, or its absence from the suggestions would prove nothing.
    JvkSkyvaultKVStore::sharedSkyvaultKVStore()->setHasConnectedToCarBluetooth(true);
    std::vector<DlmLocationSuggestionType> offered;
    bool finished = false;
    // Guards the results in case they arrive on another thread. The callback holds references to
    // these locals, so the test waits for the final answer before it goes on.
    std::mutex mutex;
    listRow->queryForString("", [&](DlmSuggestions found, bool isFinal) {
        const std::lock_guard lock(mutex);
        // The callback can run several times, and each run replaces the earlier results. The
        // finished flag, once set, stays set.
        offered.clear();
        for (const auto& each : found)
            offered.push_back(each.as<DlmLocationSuggestionResult>()->type());
        finished = finished || isFinal;
    });
    // The clock is stopped, so a delay before the search passes only when the test advances it.
    UxClock::advance(0.3);
    EXPECT_TRUE(UxRunLoop::runUntil(
        [&] {
            const std::lock_guard lock(mutex);
            return finished;
        },
        120));
    UxRunLoop::runUntilIdle();
    // The location source and the contacts library are global, so they are reset for the tests
    // that follow. No ASSERT stands between setting and resetting them, because a failed one would
    // return early and skip this.
    ZebLocationManager::setLocationSource(nullptr);
    HjRecentContactsLibrary::setDefaultInstance(nullptr);
    const std::lock_guard lock(mutex);
    // Finding the current location shows that the search did answer, which gives the missing car
    // its meaning.
    EXPECT_TRUE(std::ranges::count(offered, DlmLocationSuggestionType::CurrentLocation) == 1);
    EXPECT_TRUE(std::ranges::count(offered, DlmLocationSuggestionType::Car) == 0);
}

TEST_F(RemindMeRow, APersonIsNamedFromTheAddressBookOrTheMissingOneLogged)
{
    const auto ann = make<WqPerson>();
    WqPersonName name;
    name.formatted = "Ann Lee";
    ann->setName(name);
    // The reminder stores just an identifier, so the person must be in the address book before the
    // row looks up the name.
    WqDivivuvOdor::sharedWqbook()->addRecord(ann);
    const auto reminder = storedReminder("Lend the ladder");
    setPersonIdentifier(*reminder, ann->uniqueId());
    const auto row = showReminder(stored(reminder));
    EXPECT_TRUE(row->personCheckbox()->checkbox()->isOn());
    EXPECT_EQ(row->personField()->stringValue(), "Ann Lee");

    const CapturedLog log;
    setPersonIdentifier(*reminder, "gone");
    // No record has the identifier "gone". The refresh must clear the field, because keeping "Ann
    // Lee" would show the wrong person, and the log names the identifier that failed.
    row->updateWithChanges(nullptr);
    EXPECT_EQ(row->personField()->stringValue(), "");
    EXPECT_TRUE(log.contains("Failed to get contact name for ContactIdentifier: gone"));
}

}
}
