/*
 * Drives the reminder, calendar, share sheet and calendar popover controllers with a simulated
 * user and compares three places: the item in memory, what the store holds, and the calls that the
 * host or listener heard. Typing changes the item in memory at once, while the store follows only
 * on a commit, so many tests check both. The settings are filled in before an inspector is built
 * from them. Controls are found by walking the containers for the rows that are on show. The
 * popover tests also replace the alert presenter, which is shared state that their fixture resets.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUISummaryGadget.h"
#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"
#include "Dayloom/Pendraview/inspectors/DlmCalendarInfoViewController.h"
#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/Pendraview/inspectors/PnShareSheetViewControllers.h"
#include "Dayloom/Pendraview/inspectors/PnUIShareSheetGadgets.h"
#include "Dayloom/PnUIButton.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxAlert.h"
#include "support/WriteLock.h"
#include "support/library/InspectorFixture.h"
#include "support/ui/Menus.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The rows that the container shows, of every level below it.
template<class Row>
std::vector<Ref<Row>> shownRows(const Ref<PnUIGadgetContainer>& container)
{
    std::vector<Ref<Row>> rows;
    // A missing container counts as one without rows, so callers can pass the result of a getter
    // without a check.
    if (!container)
        return rows;
    for (const auto& item : container->subItems()) {
        // A hidden container is passed over with everything in it, even where a row inside would
        // answer that it wants to show.
        if (!item->shouldDisplay())
            continue;
        // Containers are opened and never returned themselves, so asking for PnUIGadgetContainer
        // as the Row would give an empty list.
        if (const auto inner = as<PnUIGadgetContainer>(item)) {
            for (auto& row : shownRows<Row>(inner))
                rows.push_back(std::move(row));
        } else if (auto row = as<Row>(item)) {
            rows.push_back(std::move(row));
        }
    }
    // The order is that of the screen items, depth first: for a row A, a container with B and C,
    // and a row D, the result is A, B, C, D.
    return rows;
}

// Takes the third button of the first three-button row shown in the footer. Null means that no
// such row is on show, which the tests use as the sign that the buttons are left out.
Ref<PnUIButton> doneButton(const PnViewController& inspector)
{
    const auto rows = shownRows<PnUIThreeButtonGadget>(inspector.footerContainer());
    return rows.empty() ? nullptr : rows.front()->thirdButton();
}

struct ReminderInspector : testing::Test, InspectorFixture {
    Ref<PnReminderViewController> show(const Ref<PnReminder>& reminder)
    {
        return showInspector<PnReminderViewController>(reminder);
    }
};

TEST_F(ReminderInspector, TheSettingsLeaveOutTheTitleTheNotesOrTheDoneButton)
{
    // Each case after the first hides exactly one part, so a failure shows which setting reached
    // too far.
    const struct {
        std::string name;
        bool hideTitle, hideNotes, hideButtons;
    } cases[] = {{"all", false, false, false}, {"no title", true, false, false}, {"no notes", false, true, false},
        {"no buttons", false, false, true}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The settings object is shared by all passes. Each flag is therefore written every time,
        // or the hidden title of the second case would carry over into the third.
        settings->hideTitle = entry.hideTitle;
        settings->hideNotes = entry.hideNotes;
        settings->hideButtons = entry.hideButtons;
        const auto inspector = show(storedReminder("Renew passport"));
        const auto texts = visibleTextsIn(inspector->view());
        EXPECT_EQ(inspector->titleGadget() == nullptr, entry.hideTitle);
        EXPECT_EQ(std::ranges::count(texts, "Renew passport"), entry.hideTitle ? 0 : 1);
        // The divider under the header goes away together with the title.
        EXPECT_EQ(inspector->headerContainer()->shouldDrawBottomDivider(), !entry.hideTitle);
        EXPECT_EQ(std::ranges::count(texts, "note"), entry.hideNotes ? 0 : 1);
        // No setting touches the priority row, so it is there in all four cases.
        EXPECT_EQ(std::ranges::count(texts, "priority"), 1);
        EXPECT_EQ(doneButton(*inspector) == nullptr, entry.hideButtons);
    }
}

TEST_F(ReminderInspector, TheRemindMeRowAlwaysStandsBetweenTheTitleAndThePriorityWithDividersAround)
{
    const auto reminder = storedReminder("Renew passport");
    const auto inspector = show(reminder);
    const auto body = inspector->bodyContainer()->subItems();
    // The checks below take the first and the last item as two different rows, and the cast relies
    // on the last one being a container, so the test stops here on any other count.
    ASSERT_EQ(body.size(), 2u);
    const auto& priorityAndNotes = static_cast<PnUIGadgetContainer&>(*body.back());
    EXPECT_TRUE(inspector->headerContainer()->shouldDrawBottomDivider());
    EXPECT_TRUE(body.front()->shouldDisplay());
    EXPECT_TRUE(priorityAndNotes.shouldDrawTopDivider());
}

TEST_F(ReminderInspector, DoneCommitsAndTheStripTogglesCompletionAtOnce)
{
    const auto reminder = storedReminder("Renew passport");
    const auto inspector = show(reminder);
    user.click(inspector->titleGadget()->textField());
    // End puts the caret behind the existing text, so that the typing appends to the title instead
    // of landing where the click fell.
    user.press(Key::End);
    user.type(" today");
    user.click(doneButton(*inspector));
    EXPECT_EQ(committed(reminder)->title(), "Renew passport today");
    EXPECT_THAT(host->calls, testing::Contains("didCommitItem"));

    // The toggle changes the reminder in memory without a commit. The store catches up only with
    // toggleReminderInspector below.
    inspector->toggleReminderCompletion();
    EXPECT_TRUE(reminder->isCompleted());
    EXPECT_FALSE(committed(reminder)->isCompleted()) << "saved, not committed";
    inspector->toggleReminderInspector();
    EXPECT_TRUE(committed(reminder)->isCompleted());
}

TEST_F(ReminderInspector, ACommitThatClosesLeavesNoContextUntilTheNextEdit)
{
    host->closesOnCommit = true;
    const auto reminder = storedReminder("Renew passport");
    const auto inspector = show(reminder);
    // The priority picker is found by the choice it shows, which is "None" as long as no priority
    // is set.
    const auto picker = as<PnUIPopUpButton>(viewWithText(inspector->view(), "None"));
    ASSERT_NE(picker, nullptr);
    choose(user, picker, "High");
    user.click(doneButton(*inspector));
    // The choice "High" is stored as the number 1.
    EXPECT_EQ(committed(reminder)->priority(), 1);
    // The commit has let go of the editing context, and nothing has been edited since to call for
    // a new one.
    EXPECT_EQ(inspector->editingContext(), nullptr);

    // Still on show, the reminder can be edited again, and the next commit stores that edit.
    user.click(inspector->titleGadget()->textField());
    user.press(Key::End);
    user.type(" today");
    // Typing alone has brought a context back; no new inspector was shown.
    ASSERT_NE(inspector->editingContext(), nullptr);
    EXPECT_EQ(inspector->titleGadget()->textField()->stringValue(), "Renew passport today");
    // Without this, a call noted during the first commit could satisfy the last check of the test.
    host->calls.clear();
    user.click(doneButton(*inspector));
    EXPECT_EQ(committed(reminder)->title(), "Renew passport today");
    // The second commit stores the title and leaves the priority from the first one in place.
    EXPECT_EQ(committed(reminder)->priority(), 1);
    EXPECT_EQ(inspector->editingContext(), nullptr);
    EXPECT_THAT(host->calls, testing::Contains("didCommitItem"));
}

TEST_F(ReminderInspector, TheStripsFixedAnswers)
{
    const auto inspector = show(storedReminder("Renew passport"));
    EXPECT_FALSE(inspector->isReminderNew());
    EXPECT_TRUE(inspector->isReminderSelected() && inspector->isInspectorOpen());
    EXPECT_FALSE(inspector->canCreateNewReminder());
    EXPECT_EQ(inspector->defaultLabelWidth(), 0);
    EXPECT_FALSE(inspector->labelWithColons());
    EXPECT_EQ(inspector->newPlaceholderTitleString(), "New Reminder");
    EXPECT_EQ(inspector->emptyPlaceholderTitleString(), "Reminder Title");
}

struct CalendarInspector : testing::Test, InspectorFixture {};

TEST_F(CalendarInspector, ItAnswersTheSharingAndPublishingQuestionsOfItsRows)
{
    const auto local = storedSource("On my computer", PnSourceType::Local);
    const auto link = UxURL::withString("https://cal.example.org/pub/home");
    // One link gives different answers by source. With a publish URL, the local calendar counts as
    // published and not as publicly shared, and the cloud calendar the other way round. A
    // subscribed calendar still reports its link although it can't be published, and a family
    // calendar reports none even though it has a publish URL.
    const struct {
        std::string name;
        Ref<PnSource> source;
        PnCalendarPurpose purpose;
        bool hasPublishURL;
        bool hasSubscriptionURL;
        bool supportsPublishing, isPublished, isPublic;
        std::optional<std::string> publicURL;
    } cases[] = {
        {"local", local, PnCalendarPurpose::Ordinary, false, false, true, false, false, std::nullopt},
        {"local, published", local, PnCalendarPurpose::Ordinary, true, false, true, true, false,
            link->absoluteString()},
        {"cloud, published", nullptr, PnCalendarPurpose::Ordinary, true, false, true, false, true,
            link->absoluteString()},
        {"cloud, subscribed", nullptr, PnCalendarPurpose::Ordinary, false, true, false, false, false,
            link->absoluteString()},
        {"cloud, plain", nullptr, PnCalendarPurpose::Ordinary, false, false, false, false, false, std::nullopt},
        {"family", nullptr, PnCalendarPurpose::Family, true, false, false, false, false, std::nullopt},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const auto shown = storedCalendar(entry.name, entry.source);
        shown->setPurpose(entry.purpose);
        if (entry.hasPublishURL)
            shown->setPublishURL(link);
        if (entry.hasSubscriptionURL)
            shown->setSubscriptionURL(link);
        // The calendar is stored again because its purpose and links were set after storedCalendar
        // had made it.
        stored(shown);
        const auto inspector = showInspector<PnCalendarViewController>(shown);
        EXPECT_EQ(inspector->calendarSupportsPublishing(), entry.supportsPublishing);
        EXPECT_EQ(inspector->isCalendarPublished(), entry.isPublished);
        EXPECT_EQ(inspector->isCalendarPublicallyShared(), entry.isPublic);
        EXPECT_EQ(inspector->infoViewPublicURLString(), entry.publicURL);
        const bool isFamily = entry.purpose == PnCalendarPurpose::Family;
        EXPECT_EQ(inspector->isCalendarFamilyCalendar(), isFamily);
        // The hint must appear exactly once for a family calendar and not at all for the others.
        EXPECT_EQ(std::ranges::count(
                      visibleTextsIn(inspector->view()), "Add family members in the Skyvault pane of Controldeck."),
            isFamily ? 1 : 0);
    }
}

TEST_F(CalendarInspector, DoneCommitsTheNameAndStaysWhenButtonsAreHidden)
{
    // Unlike in the reminder inspector, this setting does not take the Done button away here.
    settings->hideButtons = true;
    const auto home = storedCalendar("Home");
    const auto inspector = showInspector<PnCalendarViewController>(home);
    // With no title row on show, at() throws and the test fails here, where an index would read
    // past the end of the vector.
    const auto title = shownRows<PnUITitleGadget>(inspector->headerContainer()).at(0)->textField();
    user.click(title);
    user.press(Key::End);
    user.type(" and garden");
    ASSERT_TRUE(doneButton(*inspector));
    user.click(doneButton(*inspector));
    EXPECT_EQ(committed(home)->title(), "Home and garden");
    EXPECT_EQ(inspector->defaultLabelWidth(), 23);
    EXPECT_EQ(inspector->newPlaceholderTitleString(), "New Calendar");
}

TEST_F(CalendarInspector, AReminderListAddsItsAlertSectionBelowTheCalendarsRows)
{
    const auto inspector = showInspector<PnReminderListViewController>(list);
    const auto sections = inspector->bodyContainer()->subItems();
    // The size is checked first because the next lines count back from the end: with five sections
    // they read index 3 for the family row and index 4 for the alert section.
    ASSERT_GE(sections.size(), 5u);
    EXPECT_TRUE(as<PnUIFamilySummaryGadget>(sections.at(sections.size() - 2)));
    const auto remind = as<PnUIGadgetContainer>(sections.back());
    ASSERT_TRUE(remind);
    EXPECT_TRUE(remind->ignoresMouseEvents() && remind->doNotPassdownExpandedState());
    EXPECT_EQ(remind->getSpacingForKey(PnUIGadgetContainerTopSpacing), 10);
    EXPECT_TRUE(inspector->bodyContainer()->shouldDrawBottomDivider());
    EXPECT_EQ(inspector->emptyPlaceholderTitleString(), "Reminder List Title");
}

struct ShareSheet : testing::Test, InspectorFixture {
    // The reminder is given the fixture's list but is not passed to the store here, so the tests
    // look at the object itself and not at a committed copy.
    Ref<PnReminder> unsavedReminder(std::optional<std::string> title, std::optional<std::string> notes = {}) const
    {
        const auto reminder = PnReminder::reminderWithEventStore(store);
        reminder->setCalendar(list);
        reminder->setTitle(title);
        reminder->setNotes(notes);
        return reminder;
    }
};

TEST_F(ShareSheet, EachSheetIsOneRowThatSavesAsItIsTyped)
{
    const auto reminder = unsavedReminder("Lemon tart", "Rest the pastry overnight.");
    const auto titleSheet = showInspector<PnShareSheetReminderTitleViewController>(reminder);
    const auto titleRow = shownRows<PnUIShareSheetTitleGadget>(titleSheet->bodyContainer());
    ASSERT_EQ(titleRow.size(), 1u);
    EXPECT_EQ(titleRow[0]->titleField()->stringValue(), "Lemon tart");
    EXPECT_GE(titleRow[0]->titleField()->frame().width, 100);
    EXPECT_FALSE(titleSheet->headerContainer()->shouldDrawBottomDivider());
    EXPECT_FALSE(titleSheet->bodyContainer()->shouldDrawBottomDivider());
    user.click(titleRow[0]->titleField());
    user.press(Key::End);
    user.type(" for Sunday");
    // No button was clicked and the field still has the focus, so the keystrokes alone have
    // written the title.
    EXPECT_EQ(reminder->title(), "Lemon tart for Sunday");

    // The second sheet shows the same reminder, but only its notes, which the edit of the title
    // has left alone.
    const auto notesSheet = showInspector<PnShareSheetReminderNotesViewController>(reminder);
    const auto notesRow = shownRows<PnUIShareSheetNotesGadget>(notesSheet->bodyContainer());
    ASSERT_EQ(notesRow.size(), 1u);
    EXPECT_EQ(notesRow[0]->notesField()->stringValue(), "Rest the pastry overnight.");
    EXPECT_GE(notesRow[0]->notesField()->frame().height, 119);
}

TEST_F(ShareSheet, ATitleRowWithoutATitleStaysEmptyAndWritesNothing)
{
    const auto reminder = unsavedReminder(std::nullopt);
    const auto sheet = showInspector<PnShareSheetReminderTitleViewController>(reminder);
    const auto row = shownRows<PnUIShareSheetTitleGadget>(sheet->bodyContainer()).at(0);
    EXPECT_EQ(row->titleField()->stringValue(), "");
    // An update, taking the focus and losing it are the moments at which an untouched row might
    // write its empty text back.
    sheet->updateAllContainers();
    window->makeFirstResponder(row->titleField());
    window->makeFirstResponder(nullptr);
    // No title and an empty title are different values: had the row written "", this comparison
    // would fail.
    EXPECT_EQ(reminder->title(), std::nullopt);
}

/// A host of the popover that writes down what it hears.
struct PopoverListener : UxObject, DlmCalendarInfoViewDelegate {
    void calendarInfoViewControllerWillClosePopover(DlmCalendarInfoViewController&) override
    {
        calls.push_back("will close");
    }
    void calendarInfoViewControllerDidClosePopover(DlmCalendarInfoViewController& info) override
    {
        // Notes whether the calendar was still set at the time of the call. The tests expect the
        // plain "did close", so the inspector has to be emptied before the listener is told.
        calls.push_back(info.calendarViewController()->calendar() ? "did close, still showing" : "did close");
    }

    std::vector<std::string> calls;
};

struct CalendarPopover : testing::Test, InspectorFixture {
    CalendarPopover()
    {
        // The anchor has to be in a window before open() can place the popover against it.
        anchor = make<UxView>();
        showInWindow(anchor, {500, 400});
        info = make<DlmCalendarInfoViewController>();
        info->setDelegate(listener);
    }
    // The presenter is static, and the tests install lambdas that refer to their local variables.
    // Left in place, it would be called by a later test after those variables are gone.
    ~CalendarPopover() override { UxAlert::setPresenter({}); }

    void open(const Ref<PnCalendar>& shown)
    {
        info->setCalendar(shown);
        info->showPopoverRelativeToRect({200, 200, 20, 20}, anchor, UxRectEdge::MaxY);
        // Pending work runs first and the layout follows, so that the frames a test reads
        // afterwards are current. The popover has a window of its own, reached through its view
        // and not through the fixture's window.
        UxRunLoop::runUntilIdle();
        info->view()->window()->layoutIfNeeded();
    }
    // Looks the field up anew on each call, so no test holds on to one from an earlier opening.
    Ref<DlmSuggestionsField> titleField() const
    {
        return shownRows<PnUITitleGadget>(info->calendarViewController()->headerContainer()).at(0)->textField();
    }

    Ref<UxView> anchor;
    Ref<DlmCalendarInfoViewController> info;
    // Made before the body of the constructor runs, so setDelegate there is handed an existing
    // listener.
    Ref<PopoverListener> listener = make<PopoverListener>();
};

TEST_F(CalendarPopover, DoneCommitsClosesAndEmptiesTheInspector)
{
    const auto home = storedCalendar("Home");
    open(home);
    ASSERT_TRUE(info->popover()->isShown());
    EXPECT_FALSE(titleField()->currentEditor()) << "no field starts in editing";
    EXPECT_EQ(info->title(), "Info");

    user.click(titleField());
    user.press(Key::End);
    user.type(" and garden");
    user.click(doneButton(*info->calendarViewController()));
    // Closing goes on after the click, so the run loop has to finish it before the state is read.
    UxRunLoop::runUntilIdle();
    EXPECT_FALSE(info->popover()->isShown());
    EXPECT_EQ(committed(home)->title(), "Home and garden");
    EXPECT_THAT(listener->calls, ElementsAre("will close", "did close"));
    EXPECT_EQ(info->calendarViewController()->calendar(), nullptr);

    // The exact list at the end would otherwise also hold the two calls of the first closing.
    listener->calls.clear();
    open(storedCalendar("Sport"));
    EXPECT_TRUE(info->popover()->isShown()) << "it can show another";
    info->dismissPopover();
    user.wait(1);
    EXPECT_THAT(listener->calls, ElementsAre("will close", "did close"));
}

TEST_F(CalendarPopover, ItsWidthStaysBetweenTheTwoBounds)
{
    // Pairs of wanted and resulting width: 100 is raised to 250, 320 lies within the bounds and
    // stays, and 600 is cut to 400.
    for (const auto& [wanted, width] : {std::pair{100.0, 250.0}, std::pair{320.0, 320.0}, std::pair{600.0, 400.0}}) {
        SCOPED_TRACE(wanted);
        const auto content = info->view();
        // The wish has less than the required priority, so the bounds can override it without a
        // conflict.
        const auto wish = content->widthAnchor().constraintEqualToConstant(wanted, UxLayoutPriorityDefaultHigh);
        content->addConstraint(wish);
        open(storedCalendar("Home"));
        EXPECT_NEAR(content->frame().width, width, 0.5);
        info->dismissPopover();
        user.wait(1);
        // The same view serves every pass. A wish for 100 left behind would compete with the next
        // one for 320.
        content->removeConstraint(wish);
    }
}

TEST_F(CalendarPopover, AFailedSaveIsToldInAnAlertAndThenThePopoverCloses)
{
    std::vector<std::string> alerts;
    UxAlert::setPresenter([&](const UxAlert& alert) {
        alerts.push_back(alert.messageText + " | " + alert.informativeText);
        // Checked inside the presenter, since only there can it be seen that the popover is still
        // open while the alert is up.
        EXPECT_TRUE(info->popover()->isShown()) << "the alert comes first";
        return std::size_t(0);
    });
    const auto home = storedCalendar("Home");
    open(home);
    user.click(titleField());
    // Selecting everything and deleting it leaves an empty name, which is what can't be saved
    // here.
    user.press('a', Ctrl);
    user.press(Key::Backspace);
    window->makeFirstResponder(nullptr);
    // The popover's window keeps its own first responder, so giving up the focus in the fixture's
    // window is not enough to end the edit in this one.
    info->view()->window()->makeFirstResponder(nullptr);
    UxRunLoop::runUntilIdle();
    EXPECT_THAT(alerts,
        ElementsAre("Daywise was unable to save changes | There was an internal error attempting to "
                    "save this calendar. The changes made were not saved."));
    EXPECT_FALSE(info->popover()->isShown());
    // The empty name never reached the store.
    EXPECT_EQ(committed(home)->title(), "Home");
}

TEST_F(CalendarPopover, AClosingCommitThatTheStoreRefusesIsToldAndKeepsWhatWasTyped)
{
    std::vector<std::string> alerts;
    UxAlert::setPresenter([&](const UxAlert& alert) {
        alerts.push_back(alert.messageText);
        return std::size_t(0);
    });
    // Keeps the wait for the lock short, so that a commit is refused almost at once while the
    // other writer holds it.
    store->setLockTimeout(0.01);
    const auto home = storedCalendar("Home");
    const auto rename = [&](std::string_view addition) {
        user.click(titleField());
        user.press(Key::End);
        user.type(addition);
    };

    // Once the other writer is done, closing again stores the name.
    open(home);
    rename(" and garden");
    // Taken only after the typing, so the closing commit is the first step of this part to meet
    // the lock. The pointer allows the lock to be released in the middle of the test.
    auto lock = std::make_unique<WriteLock>(store->path());
    info->dismissPopover();
    user.wait(1);
    EXPECT_THAT(alerts, ElementsAre("Daywise was unable to save changes"));
    EXPECT_TRUE(info->popover()->isShown());
    // Not even "will close" is sent when the commit is refused, so a listener never hears of a
    // closing that doesn't happen.
    EXPECT_THAT(listener->calls, IsEmpty());
    // The field and the store now differ: the typed name is kept for another try, while the store
    // still has "Home".
    EXPECT_EQ(titleField()->stringValue(), "Home and garden");
    EXPECT_EQ(committed(home)->title(), "Home");
    lock.reset();
    info->dismissPopover();
    user.wait(1);
    EXPECT_FALSE(info->popover()->isShown());
    EXPECT_EQ(committed(home)->title(), "Home and garden");
    EXPECT_THAT(listener->calls, ElementsAre("will close", "did close"));

    // Told, the user may close it all the same; an edit in between earns another warning.
    alerts.clear();
    listener->calls.clear();
    open(home);
    lock = std::make_unique<WriteLock>(store->path());
    rename(" shed");
    // The first refusal warns and leaves the popover open. The added "s" makes the edit a new one,
    // so the next dismissal warns again.
    info->dismissPopover();
    rename("s");
    info->dismissPopover();
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_TRUE(info->popover()->isShown());
    // Nothing was typed since the second warning, so this closes without a third alert, although
    // the lock is still held.
    info->dismissPopover();
    user.wait(1);
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_FALSE(info->popover()->isShown());
    EXPECT_THAT(listener->calls, ElementsAre("will close", "did close"));
    // Closing after the warning gives up the typed " sheds", and the store keeps the name from the
    // first part.
    EXPECT_EQ(committed(home)->title(), "Home and garden");
}

}
}
