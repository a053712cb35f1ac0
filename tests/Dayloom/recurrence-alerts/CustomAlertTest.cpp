/*
 * Tests the editor behind a row's "Custom..." item: which trigger it opens with, how its controls
 * rewrite its alarm, and what OK or Cancel does to the event. Some tests build the editor view
 * straight on a row and call its handlers, others open it from the pop-up and act inside the modal
 * run. The editor works on an alarm of its own, so the event changes only when OK hands that alarm
 * back to the row. Sounds, the main bundle and the shared address book are state of the whole
 * process, which the tests prepare first or put back at the end.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmCompositeGadget.h"
#include "Dayloom/recurrence-alerts/PnUIAlarmGadget.h"
#include "Dayloom/recurrence-alerts/PnUICountField.h"
#include "Dayloom/recurrence-alerts/PnUICustomAlarmView.h"
#include "Dayloom/recurrence-alerts/PnUICustomAlarmViewController.h"
#include "Dayloom/recurrence-alerts/PnUIFileItem.h"
#include "Dayloom/recurrence-alerts/ZEBSoundFileManager.h"
#include "basework/UxBundle.h"
#include "basework/UxFiles.h"
#include "contacts/WqDivivuvOdor.h"
#include "contacts/WqPerson.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnStructuredLocation.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"
#include "support/ui/Menus.h"

#include <fstream>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using Timing = PnUICustomAlarmTiming;

/// The shared sound list is read once, so its folder is filled before anyone asks for it.
void installSounds()
{
    // The static makes this run once per process. The count of 2 shows that the shared list was
    // first read after the files were written, since an earlier reader would have fixed it without
    // them. The check sits in a void function because ASSERT can't be used in a constructor.
    static const bool installed = [] {
        const auto folder = std::filesystem::path(directoryPathForZEBSoundType(ZEBSoundType::System));
        std::filesystem::create_directories(folder);
        for (const auto* name : {"Basso.aiff", "Glass.oga"})
            std::ofstream(folder / name) << "sound";
        return ZEBSoundFileManager::sharedZEBSoundFileManager()->count() == 2;
    }();
    ASSERT_TRUE(installed);
}

struct CustomAlert : testing::Test, InspectorFixture {
    CustomAlert()
    {
        installSounds();
        // Must hold before an inspector opens, or the rows have no "Custom..." item for inEditor()
        // to choose.
        settings->allowsCustomPickers = true;
    }

    // Stores the event, opens and expands the inspector and gives the first row. An event without
    // alarms still has one, the empty row, so front() has something to return. Tests go on to read
    // their own reference to the event and see the edits there.
    Ref<PnUIAlarmGadget> firstRow(const Ref<PnEvent>& event)
    {
        inspector = showInspector<PnEventViewController>(stored(event));
        inspector->dateTimeContainer()->setExpanded(true);
        user.wait(1);
        for (const auto& item : inspector->dateTimeContainer()->subItems()) {
            if (const auto rows = as<PnUIAlarmCompositeGadget>(item))
                return rows->alarmGadgets().front();
        }
        return nullptr;
    }

    // The event is not stored yet; firstRow() does that. A test can still set a calendar or a
    // place in between.
    Ref<PnEvent> eventWith(std::initializer_list<Ref<PnAlarm>> alarms, bool allDay = false)
    {
        auto event = newEvent("Review");
        event->setAllDay(allDay);
        for (const auto& alarm : alarms)
            event->addAlarm(alarm);
        return event;
    }

    // Builds the view without a popup or modal run. That is enough to read the controls and
    // alarm(), but OK, Cancel and typing need inEditor().
    Ref<PnUICustomAlarmView> editorFor(const Ref<PnEvent>& event) { return make<PnUICustomAlarmView>(firstRow(event)); }

    static std::string selectedTitle(const Ref<UxPopUpButton>& button)
    {
        const auto item = button->selectedItem();
        return item ? item->title() : "<none>";
    }

    // Each timing item carries its enumeration value as its tag, and tests select items by the
    // same cast in the other direction.
    static Timing selectedTiming(const PnUICustomAlarmView& editor)
    {
        return static_cast<Timing>(editor.timingButton()->selectedItem()->tag());
    }

    /// Opens the editor through the row's "Custom..." and works it inside its run.
    void inEditor(const Ref<PnUIAlarmGadget>& row, const std::function<void(PnUICustomAlarmView&)>& acts)
    {
        // Registered before the item is chosen, because choose() opens the modal run and returns
        // only when that has ended. The acts must end it themselves, with OK, Cancel or
        // abortModal().
        user.duringModalRun([&](const Ref<UxWindow>& popup) {
            const auto editor = findView<PnUICustomAlarmView>(popup->contentView());
            ASSERT_NE(editor, nullptr);
            acts(*editor);
        });
        choose(user, row->alarmPicker(), "Custom...");
    }

    static void press(const Ref<UxWindow>& popup, const std::string& title)
    {
        as<UxButton>(viewWithText(popup->contentView(), title))->performClick();
    }

    Ref<PnEventViewController> inspector;
};

TEST_F(CustomAlert, OpensWithTheRowsTriggerOrAQuarterOfAnHourBefore)
{
    const auto empty = editorFor(eventWith({}));
    EXPECT_EQ(selectedTitle(empty->alarmTypeButton()), "Message");
    EXPECT_TRUE(empty->auxButton()->isHidden());
    EXPECT_EQ(empty->countField()->stringValue(), "15");
    EXPECT_EQ(selectedTiming(*empty), Timing::MinutesBefore);

    const auto allDay = editorFor(eventWith({}, true));
    // For an all-day event the start value is 9 AM on the day before: -86400 + 32400 = -54000. The
    // picker below shows this as 09:00 on 9 June, as the test event falls on 10 June.
    EXPECT_EQ(allDay->alarm()->relativeOffset(), -54000);
    EXPECT_EQ(selectedTiming(*allDay), Timing::DaysBeforeAtNine);
    EXPECT_EQ(allDay->countField()->stringValue(), "1");
    EXPECT_FALSE(allDay->atField()->isHidden());
    EXPECT_EQ(clockText(*allDay->datePicker()->dateValue()), "2026-06-09 09:00");
}

TEST_F(CustomAlert, ShowsEachTriggerWithItsUnitAndCount)
{
    struct Case {
        UxTimeInterval offset;
        bool allDay;
        Timing timing;
        const char* count;
        bool countShown;
    };
    // The largest unit that divides the offset evenly is shown: -7200 is 2 hours, but 5400 stays
    // 90 minutes. -90 is cut down to 1 minute. All-day offsets are taken from 9 AM: -140400 is
    // -172800 + 32400, two days before, and 86400 + 32400 is one day after. At zero units the
    // count is hidden.
    const Case cases[] = {
        {-900, false, Timing::MinutesBefore, "15", true},
        {-7200, false, Timing::HoursBefore, "2", true},
        {-172800, false, Timing::DaysBefore, "2", true},
        {5400, false, Timing::MinutesAfter, "90", true},
        {-90, false, Timing::MinutesBefore, "1", true},
        {0, false, Timing::AtStart, "0", false},
        {32400, true, Timing::OnDayOfEvent, "0", false},
        {-140400, true, Timing::DaysBeforeAtNine, "2", true},
        {86400 + 32400, true, Timing::DaysAfterAtNine, "1", true},
    };
    for (const auto& test : cases) {
        const auto editor = editorFor(eventWith({PnAlarm::alarmWithRelativeOffset(test.offset)}, test.allDay));
        EXPECT_EQ(selectedTiming(*editor), test.timing) << test.offset;
        EXPECT_EQ(editor->countField()->stringValue(), test.count) << test.offset;
        EXPECT_EQ(editor->countField()->isHidden(), !test.countShown) << test.offset;
        // All-day triggers have a clock time to choose, so their date box is shown. For these
        // timed events it is not.
        EXPECT_EQ(editor->dateBox()->isHidden(), !test.allDay) << test.offset;
    }

    // A single unit reads in the singular from the moment the editor opens.
    const std::tuple<UxTimeInterval, bool, const char*> units[] = {
        {-3600, false, "hour before"}, {-7200, false, "hours before"}, {-54000, true, "day before"}};
    for (const auto& [offset, allDay, title] : units) {
        const auto editor = editorFor(eventWith({PnAlarm::alarmWithRelativeOffset(offset)}, allDay));
        EXPECT_EQ(selectedTitle(editor->timingButton()), title) << offset;
    }

    // An alarm with a fixed date has no count. The picker shows its full date and time instead.
    const auto dated = editorFor(eventWith({PnAlarm::alarmWithAbsoluteDate(dateAt("2026-06-09 18:30"))}));
    EXPECT_EQ(selectedTiming(*dated), Timing::OnDate);
    EXPECT_TRUE(dated->countField()->isHidden());
    EXPECT_EQ(clockText(*dated->datePicker()->dateValue()), "2026-06-09 18:30");
}

TEST_F(CustomAlert, AScreenReaderReadsTheCountWithItsUnitAndThePopUpAsItShows)
{
    const auto name = [](UxAccessibilityElement& element) {
        return element.accessibilityText(UxAccessibilityAttribute::Description);
    };
    const std::pair<UxTimeInterval, bool> triggers[] = {{-900, false}, {-7200, false}, {-140400, true}};
    for (const auto& [offset, allDay] : triggers) {
        const auto editor = editorFor(eventWith({PnAlarm::alarmWithRelativeOffset(offset)}, allDay));
        // The field holds a bare number, so its spoken name is the title chosen beside it, such as
        // "minutes before".
        EXPECT_EQ(name(*editor->countField()), selectedTitle(editor->timingButton())) << offset;
        // With no label of its own the pop-up is called what it shows, not after the "at" before the time.
        EXPECT_EQ(name(*editor->timingButton()), "") << offset;
    }
    const auto editor = editorFor(eventWith({}));
    EXPECT_EQ(name(*editor->countField()), "minutes before");
    // The item is selected in code and its handler then called by hand. Several tests below use
    // this pair in place of a click.
    editor->timingButton()->selectItemWithTag(static_cast<long>(Timing::HoursBefore));
    editor->chooseTiming(*editor->timingButton()->selectedItem());
    EXPECT_EQ(name(*editor->countField()), "hours before");
}

TEST_F(CustomAlert, AnExchangeCalendarOffersNeitherLaterAlertsNorADate)
{
    const auto exchange = storedCalendar("Team", storedSource("Office", PnSourceType::Exchange));
    const auto event = eventWith({});
    // Set before editorFor() opens the row, because the editor builds its timing menu from the
    // calendar the event has then.
    event->setCalendar(exchange);
    EXPECT_THAT(titlesOf(editorFor(event)->timingButton()->menu()),
        ElementsAre("At time of event", "minutes before", "hours before", "days before"));
}

TEST_F(CustomAlert, ChoosingTimingsAndCountsRewritesTheTrigger)
{
    const auto editor = editorFor(eventWith({}));
    // An emptied count must not turn into 0. The editor keeps the former 15, so changing to hours
    // gives 15 * 3600 = 54000 seconds before.
    editor->countField()->setStringValue("");
    editor->timingButton()->selectItemWithTag(static_cast<long>(Timing::HoursBefore));
    editor->chooseTiming(*editor->timingButton()->selectedItem());
    EXPECT_EQ(editor->alarm()->relativeOffset(), -54000);

    // A count of 0 before the start is the start itself, so the trigger changes to the kind that
    // has no count.
    editor->countField()->setStringValue("0");
    editor->countChanged();
    EXPECT_EQ(editor->alarm()->relativeOffset(), 0);
    EXPECT_TRUE(editor->countField()->isHidden());

    const auto allDay = editorFor(eventWith({}, true));
    allDay->countField()->setStringValue("0");
    allDay->countChanged();
    // For an all-day event 0 days before means 9 AM on the day itself: 9 * 3600 = 32400.
    EXPECT_EQ(allDay->alarm()->relativeOffset(), 32400);

    // The picker moves an all-day alert within its day, and a dated alert to another date.
    allDay->datePicker()->setDateValue(dateAt("2026-06-10 07:30"));
    allDay->datePickerWithMiniVozChanged(*allDay->datePicker());
    // 07:30 on the day of the event is 7.5 * 3600 = 27000 seconds after midnight. The date stays
    // the event's own, so only the clock time counts.
    EXPECT_EQ(allDay->alarm()->relativeOffset(), 27000);
}

TEST_F(CustomAlert, TypingACountWritesOnlyTheOffsetUntilEditingEnds)
{
    const auto row = firstRow(eventWith({}));
    inEditor(row, [&](PnUICustomAlarmView& editor) {
        user.click(editor.countField());
        // The cursor goes to the end first, so that the two Backspaces remove the "15" with which
        // the editor opens.
        user.press(Key::End);
        for (int index = 0; index < 2; ++index)
            user.press(Key::Backspace);
        user.type("60");
        // 60 minutes are a whole hour, yet the field keeps "60" while typing goes on. Changing it
        // to "1" hour now would make the next digit mean something else.
        EXPECT_EQ(editor.countField()->stringValue(), "60");
        EXPECT_EQ(editor.alarm()->relativeOffset(), -3600);
        user.type("5");
        EXPECT_EQ(editor.countField()->stringValue(), "605");
        // The field holds 605 minutes: 605 * 60 = 36300 seconds.
        EXPECT_EQ(editor.alarm()->relativeOffset(), -36300);
        // Each digit taken away counts too, but an emptied field changes nothing, and a sign is refused.
        for (int index = 0; index < 3; ++index)
            user.press(Key::Backspace);
        user.type("-");
        EXPECT_EQ(editor.countField()->stringValue(), "");
        // Deleting went from 605 to 60 to 6 to empty. The 6 was the last valid count, so 6 * 60 =
        // 360 seconds remain.
        EXPECT_EQ(editor.alarm()->relativeOffset(), -360);
        user.type("120");
        // Return ends the editing, and now the unit is chosen again: 120 minutes are shown as 2
        // hours.
        user.press(Key::Return);
        EXPECT_EQ(editor.countField()->stringValue(), "2");
        EXPECT_EQ(selectedTiming(editor), Timing::HoursBefore);
        // Ends the modal run without OK. Otherwise the call that opened the editor would not
        // return.
        UxApplication::abortModal();
    });
}

TEST_F(CustomAlert, OkPutsTheEditedAlarmInPlaceOfTheRowsAndCancelLeavesTheEvent)
{
    const auto event = eventWith({PnAlarm::alarmWithRelativeOffset(-600)});
    auto row = firstRow(event);
    // Leaving the run in this way must not touch the event, so the same row can open the editor
    // again below.
    inEditor(row, [&](PnUICustomAlarmView&) { UxApplication::abortModal(); });
    ASSERT_EQ(event->alarms().size(), 1u);
    EXPECT_EQ(event->alarms()[0]->relativeOffset(), -600);

    inEditor(row, [&](PnUICustomAlarmView& editor) {
        editor.countField()->setStringValue("3");
        editor.countChanged();
        press(editor.window(), "OK");
    });
    ASSERT_EQ(event->alarms().size(), 1u);
    // The count alone was changed, so the unit is still minutes: 3 * 60 = 180 seconds before.
    EXPECT_EQ(event->alarms()[0]->relativeOffset(), -180);
    // Counts over both runs: the abandoned one saved nothing and OK saved once.
    EXPECT_EQ(std::ranges::count(host->calls, "didSaveItem"), 1);
}

TEST_F(CustomAlert, OkOnTheTimeToLeaveRowTurnsTheAdvisoriesOff)
{
    const auto event = eventWith({});
    const auto place = PnStructuredLocation::locationWithTitle("Office");
    place->setGeoLocation(PnCoordinate{52.5, 13.4});
    event->setStructuredLocation(place);
    event->setTravelAdvisoryBehavior(PnTravelAdvisoryBehavior::Enabled);
    const auto row = firstRow(event);
    // Makes sure that the row under test shows the advisory and not an alarm of the event, which
    // has none.
    ASSERT_TRUE(row->alarm()->isTimeToLeaveAlarm());
    inEditor(row, [&](PnUICustomAlarmView& editor) {
        // "Time to Leave" has no offset to edit, so the editor starts from the usual quarter of an
        // hour.
        EXPECT_EQ(editor.alarm()->relativeOffset(), -900);
        press(editor.window(), "OK");
    });
    EXPECT_EQ(event->travelAdvisoryBehavior(), PnTravelAdvisoryBehavior::Disabled);
    ASSERT_EQ(event->alarms().size(), 1u);
    EXPECT_EQ(event->alarms()[0]->relativeOffset(), -900);
}

TEST_F(CustomAlert, OkFromTheEmptyRowAfterPlusLeavesNoFurtherEmptyRow)
{
    const auto event = eventWith({PnAlarm::alarmWithRelativeOffset(-600)});
    const auto first = firstRow(event);
    // Adds the empty row directly, without the pointer and click that the button would need. Being
    // the newest, it is the last one, which back() picks below.
    first->alarmsContainer()->addNewAlarmGadget();
    const auto rows = first->alarmsContainer();
    inEditor(rows->alarmGadgets().back(), [&](PnUICustomAlarmView& editor) { press(editor.window(), "OK"); });
    EXPECT_EQ(event->alarms().size(), 2u);
    EXPECT_EQ(rows->alarmGadgets().size(), 2u);
    // An empty row has no alarm. Two rows that both have one show that the empty row was taken
    // over by the new alarm and not left beside it.
    EXPECT_TRUE(std::ranges::all_of(rows->alarmGadgets(), [](const auto& row) { return row->alarm() != nullptr; }));
}

TEST_F(CustomAlert, SoundsComeFromTheListAndAnUnknownOneKeepsItsName)
{
    const auto editor = editorFor(eventWith({}));
    editor->alarmTypeButton()->selectItemWithTag(1);
    editor->chooseAlarmType(*editor->alarmTypeButton()->selectedItem());
    // Changing the kind to sound takes the first entry of the list at once, so the alarm is never
    // a sound alert without a sound. The trigger is untouched, as the next check shows.
    EXPECT_EQ(editor->alarm()->soundName(), "Basso");
    EXPECT_EQ(editor->alarm()->relativeOffset(), -900);
    EXPECT_THAT(titlesOf(editor->auxButton()->menu()), ElementsAre("Basso", "Glass"));

    // No file of this name is in the folder, so the editor has to add an entry for it beside the
    // listed sounds.
    const auto vanished = PnAlarm::alarmWithRelativeOffset(-600);
    vanished->setSoundName("Sosumi");
    const auto other = editorFor(eventWith({vanished}));
    EXPECT_EQ(selectedTitle(other->auxButton()), "Sosumi");
    other->chooseSound(*other->auxButton()->selectedItem());
    // Choosing a sound also plays it. This one has no file to play, so a beep is heard and the
    // alarm keeps the name.
    EXPECT_EQ(workspace->beeps, 1);
    EXPECT_EQ(other->alarm()->soundName(), "Sosumi");
    EXPECT_EQ(selectedTitle(other->auxButton()), "Sosumi");
}

TEST_F(CustomAlert, ThePopupGrowsAndShrinksWithTheRowsOfTheKind)
{
    inEditor(firstRow(eventWith({})), [&](PnUICustomAlarmView& editor) {
        const auto popup = editor.window();
        const auto cancel = viewWithText(popup->contentView(), "Cancel");
        // Where a control lies in the popup, and whether all of it shows there.
        const auto place = [&](const Ref<UxView>& view) {
            popup->layoutIfNeeded();
            // Converting to no view gives window coordinates, so frames from different parents can
            // be compared.
            return view->convertRectToView(view->bounds(), nullptr);
        };
        const auto inside = [&](const Ref<UxView>& view) {
            const auto frame = place(view);
            const auto bounds = popup->contentView()->bounds();
            return frame.x >= 0 && frame.y >= 0 && frame.maxX() <= bounds.width && frame.maxY() <= bounds.height;
        };
        const double plain = popup->frame().height;
        // Sound comes first and adds a row, then the message kind takes it away again. Ending with
        // the first kind lets the height be compared with the one at the start.
        for (const long kind : {1, 0}) {
            editor.alarmTypeButton()->selectItemWithTag(kind);
            editor.chooseAlarmType(*editor.alarmTypeButton()->selectedItem());
            EXPECT_TRUE(inside(cancel) && inside(editor.timeBox())) << "kind " << kind;
            // The timing pop-up's border is not cut by the box it shares with the count.
            const auto& timing = editor.timingButton();
            const auto border =
                editor.timeBox()->convertRectToView(timing->alignmentRectForFrame(timing->frame()), nullptr);
            // The intersection equals the border only if the box contains all of it. A cut edge
            // would make it smaller.
            EXPECT_EQ(place(editor.timeBox()).intersection(border), border) << "kind " << kind;
            EXPECT_FALSE(place(editor.timeBox()).intersects(place(cancel))) << "kind " << kind;
        }
        EXPECT_EQ(popup->frame().height, plain);
        editor.alarmTypeButton()->selectItemWithTag(1);
        editor.chooseAlarmType(*editor.alarmTypeButton()->selectedItem());
        // The margin of 10 asks for the space of a real row and rules out a small shift of the
        // layout.
        EXPECT_GT(popup->frame().height, plain + 10);
        EXPECT_FALSE(place(editor.auxButton()).intersects(place(editor.timeBox())));
        press(popup, "Cancel");
    });
}

TEST_F(CustomAlert, MailAlertsNeedTheUsersOwnCardWithAnAddress)
{
    RecordedAlerts alerts;
    const auto editor = editorFor(eventWith({}));
    editor->alarmTypeButton()->selectItemWithTag(3);
    editor->chooseAlarmType(*editor->alarmTypeButton()->selectedItem());
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_THAT(alerts.shown[0].buttonTitles, ElementsAre("Open Rolodeck", "Cancel"));
    // With no application registered for the "wqbook" scheme, the folder of the address book is
    // opened instead.
    EXPECT_THAT(workspace->openedURLs,
        ElementsAre(UxURL::fileURLWithPath(WqDivivuvOdor::sharedWqbook()->folder()).absoluteString()));
    // With a handler registered, the scheme's own URL is opened. The handler is taken away right
    // after, so that later tests don't inherit it.
    UxWorkspace::setHandlerForScheme("wqbook", [](const UxURL&) { return true; });
    editor->chooseAlarmType(*editor->alarmTypeButton()->menu()->itemWithTag(3));
    editor->alarmTypeButton()->selectItemWithTag(3);
    editor->chooseAlarmType(*editor->alarmTypeButton()->selectedItem());
    UxWorkspace::setHandlerForScheme("wqbook", nullptr);
    EXPECT_EQ(workspace->openedURLs.back(), "wqbook://");
    // The kind falls back to "Message", since no address can be stored without a card.
    EXPECT_EQ(selectedTitle(editor->alarmTypeButton()), "Message");

    const auto book = make<WqDivivuvOdor>((scratchFolder() / "book").string());
    // The preferred address stands second, so that choosing it can't be confused with choosing the
    // first.
    writeToFileAtomically("BEGIN:VCARD\nUID:me\nFN:Me\nEMAIL;TYPE=home:me@home.org\nEMAIL;TYPE=work,pref:me@work.org\n"
                          "END:VCARD\n",
        (scratchFolder() / "book" / "me.vcf").string());
    WqDivivuvOdor::setSharedWqbook(book);
    ASSERT_TRUE(book->setMe(as<WqPerson>(book->recordForUniqueId("me"))));
    editor->chooseAlarmType(*editor->alarmTypeButton()->menu()->itemWithTag(3));
    editor->alarmTypeButton()->selectItemWithTag(3);
    editor->chooseAlarmType(*editor->alarmTypeButton()->selectedItem());
    // Still the two alerts from before: with the user's own card and an address in it, none is
    // shown.
    EXPECT_EQ(alerts.shown.size(), 2u);
    EXPECT_THAT(titlesOf(editor->auxButton()->menu()), ElementsAre("me@home.org (home)", "me@work.org (work)"));
    // The menu keeps the order of the card, but the alarm starts with the address marked as
    // preferred.
    EXPECT_EQ(editor->alarm()->emailAddress(), "me@work.org");
    // The shared book outlives this test, so it is put back to null.
    WqDivivuvOdor::setSharedWqbook(nullptr);
}

TEST_F(CustomAlert, FileAlertsOpenTheApplicationOrAFileThatMayBeMissing)
{
    // The application's own entry is taken from the main bundle, so the bundle must be set before
    // the editor is built. The last line of the test clears it again.
    UxBundle::setMainBundleURL(UxURL::fileURLWithPath("/usr/share/applications/daywise.desktop"));
    const auto editor = editorFor(eventWith({}));
    editor->alarmTypeButton()->selectItemWithTag(2);
    editor->chooseAlarmType(*editor->alarmTypeButton()->selectedItem());
    EXPECT_EQ(UxURL::URLByResolvingBookmarkData(*editor->alarm()->bookmark()), UxBundle::mainBundleURL());
    EXPECT_THAT(titlesOf(editor->auxButton()->menu()), ElementsAre("Daywise", "-", "Other…"));
    EXPECT_EQ(selectedTitle(editor->auxButton()), "Daywise");

    const auto missing = PnAlarm::alarmWithRelativeOffset(-600);
    // The file need not exist for a bookmark to be made. The path inside it still gives the entry
    // its title, while the red colour and the tool tip tell that the file wasn't found.
    missing->setBookmark(UxURL::fileURLWithPath("/nowhere/Agenda.txt").bookmarkData());
    const auto gone = editorFor(eventWith({missing}));
    const auto entry = gone->auxButton()->selectedItem();
    EXPECT_EQ(entry->title(), "Agenda.txt");
    EXPECT_EQ(entry->attributedTitle()->attributesAtIndex(0).foregroundColor, UxColor::systemRedColor());
    EXPECT_EQ(entry->toolTip(), "Unable to find file \u201cfile:///nowhere/Agenda.txt\u201d");

    // Data of another format: no file entry, the alarm as it was, and one line in the log.
    const CapturedLog log;
    const auto foreign = PnAlarm::alarmWithRelativeOffset(-600);
    foreign->setBookmark("book\0mark");
    const auto strange = editorFor(eventWith({foreign}));
    EXPECT_EQ(selectedTitle(strange->auxButton()), "Daywise");
    EXPECT_EQ(strange->alarm()->bookmark(), foreign->bookmark());
    // Each update reads the bookmark again. The single log entry checked below shows that the
    // failure is reported once and not at each pass.
    strange->update();
    strange->update();
    EXPECT_EQ(std::ranges::count_if(
                  log.entries, [](const auto& entry) { return entry.message.find("bookmark") != std::string::npos; }),
        1);
    UxBundle::setMainBundleURL(std::nullopt);
}

TEST(FileItems, FindTheirFileAgainAndTravelAsPropertyLists)
{
    const auto bookmark = UxURL::fileURLWithPath("/tmp/Agenda.txt").bookmarkData();
    const auto item = make<PnUIFileItem>(bookmark);
    EXPECT_EQ(item->title(), "Agenda.txt");
    EXPECT_EQ(item->description(), "/tmp/Agenda.txt");

    const auto renamed = make<PnUIFileItem>(bookmark);
    renamed->setDisplayName("Notes");
    // Two items are equal if their bookmarks are, whatever name they display. Equal items must
    // also have equal hashes, or a hashed collection would hold both.
    EXPECT_TRUE(item->isEqual(*renamed));
    EXPECT_EQ(item->hash(), renamed->hash());

    const auto back = PnUIFileItem::itemFromPlistRepresentation(renamed->plistRepresentation());
    EXPECT_EQ(back->bookmark(), bookmark);
    EXPECT_EQ(back->displayName(), "Notes");
    // A property list without a name is enough: the display name is then derived from the file.
    // Without a bookmark, as in the empty list below, no item is made.
    UxPropertyList::Dictionary bare{{"bookmark", UxData{*bookmark}}};
    EXPECT_EQ(PnUIFileItem::itemFromPlistRepresentation(bare)->displayName(), "Agenda.txt");
    EXPECT_EQ(PnUIFileItem::itemFromPlistRepresentation(UxPropertyList::Dictionary{}), nullptr);

    // An item may exist without a bookmark. It has neither URL nor display name, but title() still
    // gives an empty string that a menu can show.
    const auto none = make<PnUIFileItem>(std::nullopt);
    EXPECT_EQ(none->url(), std::nullopt);
    EXPECT_EQ(none->displayName(), std::nullopt);
    EXPECT_EQ(none->title(), "");
    // Only file URLs can be turned into bookmark data. A web address gives nothing.
    EXPECT_EQ(UxURL::withString("https://example.org/a")->bookmarkData(), std::nullopt);
}

}
}
