/*
 * Checks the complete event inspector in a window, driven by clicks, keys and drops as well as by
 * direct calls. An edit passes through three stages that the tests keep apart: the event object
 * that is shown, a draft that another connection can find, and the committed event. A test
 * prepares the settings, account and event, shows the inspector, acts, and then reads the stage it
 * is about. Settings are changed before the inspector is shown, and a test that needs other
 * settings shows a new inspector. Changes made through another connection need a turn of the run
 * loop to arrive.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnUIFlexibleLayoutItem.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIResizingTextField.h"
#include "Dayloom/gadgets/PnUIAttachmentGadget.h"
#include "Dayloom/gadgets/PnUINoteGadget.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxPasteboard.h"
#include "pendra/PnAttachment.h"
#include "support/Surroundings.h"
#include "support/library/InspectorFixture.h"
#include "zebstore/ZebRecordStore.h"

#include <fstream>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A row that writes the event's location only once its editing ends, as some fields do.
struct LateLocationRow : PnUISingleViewGadget, DlmResizingTextFieldDelegate {
    void init(const Ref<PnViewController>& controller)
    {
        PnUISingleViewGadget::init(controller);
        field = make<PnUIResizingTextField>(controller);
        // The row hears of the end of editing as the field's delegate. Without this the location
        // would never be written.
        field->setUnownedZebDelegate(refTo(this));
        // The row has one field, which is therefore both its first and its last stop for Tab.
        setFirstKeyView(field);
        setLastKeyView(field);
    }

    Ref<UxView> control() const override { return field; }
    bool shouldDisplay() const override { return item() != nullptr; }
    void updateWithChanges(const PnChangeSummary*) override { field->setStringValue(item()->location().value_or("")); }
    void controlTextDidEndEditing(const UxTextNotification&) override
    {
        // The event has to take the text before the save, or the save would find nothing changed.
        // Until this runs, the typed text exists in the field alone.
        item()->setLocation(field->stringValue());
        saveCompleteChange();
    }

    Ref<PnUIResizingTextField> field;
};

// The real event inspector with the late row added at the end of its header.
struct InspectorWithLateRow : PnEventViewController {
    void init(Ref<PnViewControllerSettings> settings)
    {
        PnEventViewController::init(std::move(settings));
        row = make<LateLocationRow>(refTo(this));
        headerContainer()->addSubitem(row);
        // The row joins after the base class has finished its own set-up, so the containers are
        // updated once more to show it.
        updateAllContainers();
    }

    Ref<LateLocationRow> row;
};

struct EventInspector : testing::Test, InspectorFixture {
    // Replaces the inspector of an earlier call, and lays the window out at once so that the
    // fields have their frames before anything is clicked.
    void show(const Ref<PnEvent>& event)
    {
        inspector = showInspector<PnEventViewController>(event);
        window->layoutIfNeeded();
    }

    // Looked up on each call, because the inspector may have been replaced since the last one.
    Ref<DlmSuggestionsField> titleField() const { return inspector->titleGadget()->titleGadget()->textField(); }
    // Typing goes behind the existing text, wherever the click put the caret. With an empty text
    // this just places the caret at the end.
    void typeAtTheEndOfTheTitle(std::string_view text)
    {
        user.click(titleField());
        user.press(Key::End);
        user.type(text);
    }

    // Reads through a separate connection, so it finds what has reached the store and not what
    // merely sits in the shown event.
    Ref<PnEvent> draftElsewhere(const Ref<PnEvent>& event) const
    {
        return anotherConnection()->draftOfEventWithOccurrenceID(event->occurrenceIdentifier());
    }

    // Writes a real file into the scratch folder and puts its URL, not its content, on the
    // pasteboard.
    Ref<UxPasteboard> fileLoad(const std::string& name) const
    {
        const auto path = scratchFolder() / name;
        std::ofstream(path) << "text\n";
        const auto load = make<UxPasteboard>();
        load->writeURLs({UxURL::fileURLWithPath(path.native())});
        return load;
    }

    std::vector<std::string> attachmentNames(const Ref<PnEvent>& event) const
    {
        std::vector<std::string> names;
        for (const auto& attachment : event->attachments())
            names.push_back(attachment->filename());
        return names;
    }

    Ref<PnEventViewController> inspector;
};

TEST_F(EventInspector, TextStillInAFieldAtQuitIsADraftThatANewConnectionFinds)
{
    const auto event = storedEvent("Lunch");
    show(event);
    typeAtTheEndOfTheTitle(" at noon");
    // The field must still be in editing here, or the test would show no more than an ordinary end
    // of editing.
    ASSERT_TRUE(titleField()->currentEditor());

    // The run loop is not run before the checks, so ending the edit and writing the draft must
    // both be done by the time the post returns.
    UxNotificationCenter::defaultCenter().post(UxApplicationWillTerminateNotification);
    EXPECT_FALSE(titleField()->currentEditor()) << "editing ends before the inspector decides";
    EXPECT_EQ(committed(event)->title(), "Lunch");
    const auto draft = draftElsewhere(event);
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->title(), "Lunch at noon");
}

TEST_F(EventInspector, AnEditThatIsWrittenOnlyWhenEditingEndsIsADraftAtQuitToo)
{
    const auto event = storedEvent("Lunch");
    const auto withRow = showInspector<InspectorWithLateRow>(event);
    window->layoutIfNeeded();
    user.click(withRow->row->field);
    user.type("Rosa's");
    // The event knows nothing of the typed text yet. If the inspector compared it with the stored
    // one before ending the edit, it would see no change and the text would be lost.
    ASSERT_FALSE(event->isDifferentFromCommitted());

    UxNotificationCenter::defaultCenter().post(UxApplicationWillTerminateNotification);
    EXPECT_EQ(committed(event)->location(), std::nullopt) << "nothing is committed, let alone sent";
    const auto draft = draftElsewhere(event);
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->location(), "Rosa's");
}

TEST_F(EventInspector, AQuitWithoutEditsCommitsAndLeavesNoDraft)
{
    const auto event = storedEvent("Lunch");
    show(event);
    UxNotificationCenter::defaultCenter().post(UxApplicationWillTerminateNotification);
    // An unchanged event must not leave a draft behind, which would otherwise pass for unsaved
    // work later.
    EXPECT_FALSE(draftElsewhere(event));
    EXPECT_EQ(committed(event)->title(), "Lunch");
}

TEST_F(EventInspector, ADraftFollowsEveryCompleteSaveAndGoesOnceTheEventIsBackAsCommitted)
{
    const auto event = storedEvent("Lunch");
    show(event);
    typeAtTheEndOfTheTitle("!");
    // Taking the focus away ends the editing, and with it comes the complete save that writes the
    // draft.
    window->makeFirstResponder(nullptr);
    ASSERT_TRUE(draftElsewhere(event));
    EXPECT_EQ(draftElsewhere(event)->title(), "Lunch!");

    // Typing nothing leaves the caret behind "Lunch!", so the Backspace removes the "!" and the
    // title is the committed one again.
    typeAtTheEndOfTheTitle("");
    user.press(Key::Backspace);
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(event->title(), "Lunch");
    EXPECT_FALSE(draftElsewhere(event));

    typeAtTheEndOfTheTitle("?");
    // The commit comes while the field still has the focus, so it must bring in the typed text by
    // itself and also clear the draft.
    inspector->commitObject();
    EXPECT_EQ(committed(event)->title(), "Lunch?");
    EXPECT_FALSE(draftElsewhere(event));
}

TEST_F(EventInspector, SuddenTerminationIsHeldOffExactlyWhileAnEventIsShown)
{
    // The count belongs to the class and not to this inspector, so the test compares with the
    // value it starts from and not with 0.
    const int before = ZebRecordStore::suddenTerminationDisabledCount();
    show(storedEvent("Lunch"));
    EXPECT_EQ(ZebRecordStore::suddenTerminationDisabledCount(), before + 1);
    // Going from one event straight to another must not add a second hold, since clearing the
    // event gives back just one.
    inspector->setEvent(storedEvent("Dinner"));
    EXPECT_EQ(ZebRecordStore::suddenTerminationDisabledCount(), before + 1) << "once for the whole period";

    inspector->setEvent(nullptr);
    EXPECT_EQ(ZebRecordStore::suddenTerminationDisabledCount(), before);
    inspector->setEvent(storedEvent("Breakfast"));
    // The inspector goes away while it still shows an event, so the hold must be given back
    // without the event being cleared first. The run loop is emptied before the count is read, so
    // that work still waiting there is done.
    inspector.reset();
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(ZebRecordStore::suddenTerminationDisabledCount(), before) << "released with an event";
}

TEST_F(EventInspector, OnlyAChangeOfTheSpanFromElsewhereIsReportedToTheHost)
{
    const auto event = storedEvent("Lunch");
    show(event);
    const auto other = anotherConnection();
    // Edits and saves a copy of the event through the other connection, lets the news reach the
    // inspector, and returns how often the host was told of a new span. The host's calls are
    // cleared first, so each edit is counted on its own.
    const auto change = [&](const std::function<void(PnEvent&)>& edit) {
        host->calls.clear();
        const auto copy = other->eventWithIdentifier(event->occurrenceIdentifier());
        edit(*copy);
        EXPECT_TRUE(other->saveObject(copy));
        UxRunLoop::runUntilIdle();
        return std::ranges::count(host->calls, "eventSpanHasChanged");
    };
    EXPECT_EQ(change([](PnEvent& copy) { copy.setTitle("Brunch"); }), 0);
    // The new title did arrive, so the 0 above means that no report was due and not that the
    // change was missed.
    EXPECT_EQ(inspector->event()->title(), "Brunch");
    // A new time zone alone counts as a change of the span, though the edit sets neither start nor
    // end.
    EXPECT_EQ(change([](PnEvent& copy) { copy.setTimeZone(UxTimeZone::withName("Asia/Tokyo")); }), 1);
}

TEST_F(EventInspector, DropsGoToTheRowOfTheirKindAndAreRoutedOnlyOnce)
{
    show(storedEvent("Lunch"));
    const auto target = inspector->view();
    // The drops all land on this one point near the corner, so what they carry has to decide which
    // row gets them.
    const UxPoint margin{4, 4};

    EXPECT_TRUE(user.drop(target, fileLoad("Agenda.txt"), margin));
    EXPECT_THAT(attachmentNames(inspector->event()), ElementsAre("Agenda.txt"));

    const auto text = make<UxPasteboard>();
    text->setString("Bring the slides");
    EXPECT_TRUE(user.drop(target, text, margin));
    EXPECT_EQ(inspector->event()->notes(), "Bring the slides");

    // Nobody claims a card; the routing ends in a refusal and leaves the next drop its way.
    const auto card = make<UxPasteboard>();
    card->setData("BEGIN:VCARD\nEND:VCARD\n", UxVCardPboardType);
    EXPECT_FALSE(user.drop(target, card, margin));
    EXPECT_TRUE(user.drop(target, fileLoad("Minutes.txt"), margin));
    // The second file is added behind the first, even though a refused drop came in between.
    EXPECT_THAT(attachmentNames(inspector->event()), ElementsAre("Agenda.txt", "Minutes.txt"));
}

TEST_F(EventInspector, AFileThatTheAttachmentRowHandsBackGoesOnToTheLinkRow)
{
    // Clears this one capability and keeps the others. The account is stored before the inspector
    // is shown, so the attachment row starts out not editable.
    account->setCapabilities(account->capabilities() & ~PnSourceCapability::Attachments);
    stored(account);
    show(storedEvent("Lunch"));
    ASSERT_FALSE(inspector->attachmentGadget()->isEditable());
    const auto load = fileLoad("Agenda.txt");
    // The drop still counts as taken, because another row finds a use for it: the file becomes the
    // event's URL and no attachment is made.
    EXPECT_TRUE(user.drop(inspector->view(), load, UxPoint{4, 4}));
    EXPECT_THAT(attachmentNames(inspector->event()), IsEmpty());
    ASSERT_TRUE(inspector->event()->URL());
    EXPECT_EQ(inspector->event()->URL()->absoluteString(), load->URLs().at(0).absoluteString());
}

TEST_F(EventInspector, FilesAreRefusedWhileAttachmentsAreOffAndEveryDropWhileReadOnly)
{
    // Each round switches on exactly one of the two restrictions: first attachments are off in an
    // editable inspector, then they are on in a read-only one.
    for (const bool isReadOnly : {false, true}) {
        SCOPED_TRACE(isReadOnly ? "read-only" : "attachments off");
        settings->disableAttachments = !isReadOnly;
        settings->isReadOnly = isReadOnly;
        const auto event = storedEvent("Lunch");
        show(event);
        // The drop must be refused as a whole. A row for text or links must not pick the file up
        // in place of the attachment row.
        EXPECT_FALSE(user.drop(inspector->view(), fileLoad("Agenda.txt"), UxPoint{4, 4}));
        EXPECT_THAT(attachmentNames(event), IsEmpty());
        EXPECT_EQ(event->notes(), std::nullopt) << "nor does the file's name land in the notes";
        // Text is tried in the read-only round alone, where the notes have to refuse it as well.
        if (isReadOnly) {
            const auto text = make<UxPasteboard>();
            text->setString("Bring the slides");
            EXPECT_FALSE(user.drop(inspector->view(), text, UxPoint{4, 4}));
            EXPECT_EQ(event->notes(), std::nullopt);
        }
    }
}

TEST_F(EventInspector, AReadOnlyInspectorNeitherRepliesNorMovesNorDeletesThroughTheStrip)
{
    settings->isReadOnly = true;
    const auto invitation = storedInvitation("Review");
    show(invitation);
    const auto other = storedCalendar("Home");

    // These are called directly and not through buttons, so hiding or disabling a button would not
    // be enough: each method has to respect the read-only setting itself.
    inspector->respondWithStatus(PnParticipantStatus::Accepted);
    inspector->moveToCalendar(other);
    inspector->reportJunk();
    inspector->deleteEvent();
    inspector->nopeButtonPressed();
    // A deletion or a cancel would have cleared the shown event, so it must still be the same one.
    EXPECT_EQ(inspector->event(), invitation);
    EXPECT_EQ(invitation->selfAttendee()->participantStatus(), PnParticipantStatus::Pending);
    EXPECT_EQ(invitation->calendar(), calendar);
    EXPECT_NE(invitation->junkStatus(), PnJunkStatus::Junk);
    // Checked first because a deleted event would give null here, and the next line reads through
    // it.
    ASSERT_TRUE(committed(invitation));
    EXPECT_EQ(committed(invitation)->selfAttendee()->participantStatus(), PnParticipantStatus::Pending);
}

TEST_F(EventInspector, ARepliedStatusIsSavedWithTheImpliedDecisionAndNotCommitted)
{
    const auto invitation = storedInvitation("Review");
    show(invitation);
    // The reply goes into the shown event at once. The stored one stays pending until a commit,
    // which this test never makes.
    inspector->respondWithStatus(PnParticipantStatus::Declined);
    EXPECT_EQ(invitation->selfAttendee()->participantStatus(), PnParticipantStatus::Declined)
        << "the decline is not questioned";
    EXPECT_EQ(committed(invitation)->selfAttendee()->participantStatus(), PnParticipantStatus::Pending);
}

TEST_F(EventInspector, ChangesFromAnotherInstanceAreTakenOnlyForTheShownOccurrence)
{
    const auto event = storedEvent("Lunch");
    show(event);
    const auto elsewhere = anotherConnection()->eventWithIdentifier(event->occurrenceIdentifier());
    // Neither this title nor the stranger's is saved, so the inspector can learn of them just
    // through the calls below.
    elsewhere->setTitle("Brunch");
    const auto stranger = storedEvent("Dinner");
    stranger->setTitle("Supper");

    // A different occurrence is ignored, even though it is an event from the same store.
    inspector->updateWithChangesFromEvent(stranger);
    EXPECT_EQ(event->title(), "Lunch");
    inspector->updateWithChangesFromEvent(elsewhere);
    EXPECT_EQ(event->title(), "Brunch");
    // The open field has to follow too, or it would go on showing the old title over the changed
    // event.
    EXPECT_EQ(titleField()->stringValue(), "Brunch");
}

/// The strip's two buttons, as titles and as what pressing them did.
struct StripCase {
    std::string name;
    // Gets the fixture passed in, so the event is made when its case runs and not when the table
    // is built.
    std::function<Ref<PnEvent>(EventInspector&)> event;
    // May be empty, and then the event is shown without an edit.
    std::function<void(PnEventViewController&)> edit;
    // No value means that the button has no title in this case.
    std::optional<std::string> yup;
    std::optional<std::string> nope;
};

TEST_F(EventInspector, TheStripsButtonsFollowTheFooterRows)
{
    // The calendar gets its purpose and is stored again before the event is, so the event arrives
    // in a calendar already marked for suggestions.
    const auto suggested = [](EventInspector& test) {
        const auto found = test.newEvent("Found in mail");
        found->setCalendar(test.storedCalendar("Found"));
        found->calendar()->setPurpose(PnCalendarPurpose::SuggestedEvents);
        test.stored(found->calendar());
        return test.stored(found);
    };
    // Changes the event directly and reports a complete change, as a row would at the end of its
    // editing.
    const auto retitle = [](PnEventViewController& inspector) {
        inspector.event()->setTitle("Retitled");
        inspector.saveCompleteChange();
    };
    // "Done" stands alone where nothing waits to be saved, which includes an invitation without a
    // reply. An edit brings "Revert", and for a meeting "Update" beside it. A new event has
    // "Cancel" alone until something is done with it.
    const StripCase cases[] = {
        {"unchanged", [](EventInspector& test) { return test.storedEvent("Lunch"); }, {}, "Done", std::nullopt},
        {"new", [](EventInspector& test) { return test.newEvent("Lunch"); }, {}, std::nullopt, "Cancel"},
        {"edited", [](EventInspector& test) { return test.storedEvent("Lunch"); }, retitle, std::nullopt, "Revert"},
        {"edited meeting", [](EventInspector& test) { return test.storedMeeting("Plan"); }, retitle, "Update",
            "Revert"},
        {"pending invitation", [](EventInspector& test) { return test.storedInvitation("Plan"); }, {}, "Done",
            std::nullopt},
        {"suggested", suggested, {}, "Add to Calendar", "Ignore"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        show(entry.event(*this));
        if (entry.edit)
            entry.edit(*inspector);
        // The titles follow the footer's rows, so these have to be brought up to date before the
        // titles are read.
        inspector->updateAllContainers();
        EXPECT_EQ(inspector->yupButtonTitle(), entry.yup);
        EXPECT_EQ(inspector->nopeButtonTitle(), entry.nope);
    }
}

TEST_F(EventInspector, TheStripsButtonsActAsTheirTitlesSay)
{
    const auto lunch = storedEvent("Lunch");
    show(lunch);
    typeAtTheEndOfTheTitle("!");
    window->makeFirstResponder(nullptr);
    // The edit is complete, so this button stands for "Revert" and must restore the title in the
    // same event object that is shown.
    inspector->nopeButtonPressed();
    EXPECT_EQ(lunch->title(), "Lunch") << "Revert";

    // After the revert nothing is left to save, so the other button is back to "Done". Pressing it
    // tells the host that the item is finished.
    ASSERT_EQ(inspector->yupButtonTitle(), "Done");
    inspector->yupButtonPressed();
    EXPECT_THAT(host->calls, testing::Contains("didCommitItem"));

    // Made but not stored, so this is the "new" case of the table above, in which the yup button
    // has no title.
    const auto fresh = newEvent("Sketch");
    show(fresh);
    // Pressing a button without a title must be harmless: the event stays shown and is not
    // committed.
    inspector->yupButtonPressed();
    EXPECT_EQ(inspector->event(), fresh) << "nothing to do without a title";
    inspector->nopeButtonPressed();
    EXPECT_EQ(inspector->event(), nullptr) << "Cancel deletes the new event";
    EXPECT_FALSE(committed(fresh));
}

TEST_F(EventInspector, AMiniInspectorHasOnlyItsHeader)
{
    // Set before the inspector is made, since the sections are left out while it is built.
    settings->miniInspector = true;
    show(storedEvent("Call"));
    // Left-out sections and rows come back as null, so callers have to check for them in a mini
    // inspector.
    EXPECT_FALSE(inspector->dateTimeContainer());
    EXPECT_FALSE(inspector->bodyContainer());
    EXPECT_FALSE(inspector->footerContainer());
    EXPECT_FALSE(inspector->sendRevertGadget() || inspector->addIgnoreGadget() || inspector->notesGadget());
    EXPECT_TRUE(inspector->headerContainer()->shouldDrawBottomDivider());
    EXPECT_EQ(inspector->titleLocationContainer()->getSpacingForKey(PnUIGadgetContainerBottomSpacing), 10);
    EXPECT_FALSE(inspector->shouldShowInspectorFields());
    // Both calls are made while the date section and the body do not exist. They must simply
    // return and leave the event as it was.
    inspector->selectInspectorDateTime();
    inspector->selectInspectorInvitees();
    EXPECT_EQ(committed(inspector->event())->title(), "Call");
}

TEST_F(EventInspector, TheWindowModeDecidesTheFlexibleItemAndTheDividersOfTheLowerSections)
{
    // The flexible item appears in the two cases whose window cannot be resized. The divider above
    // the date section is the opposite and appears in the resizable case alone.
    const struct {
        std::string name;
        bool canResize, hideButtons, useWideSpacing;
        bool hasFlexibleItem, groupedDividerCollapsed, groupedDividerExpanded, dateDivider;
    } cases[] = {
        {"resizable", true, false, true, false, false, false, true},
        {"fixed", false, false, true, true, true, true, false},
        {"fixed without buttons", false, true, false, true, false, true, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        settings->canResizeWindow = entry.canResize;
        settings->hideButtons = entry.hideButtons;
        settings->useWideSpacing = entry.useWideSpacing;
        show(storedEvent("Lunch"));
        const auto items = inspector->bodyContainer()->subItems();
        const auto flexible =
            std::ranges::find_if(items, [](const auto& item) { return as<PnUIFlexibleLayoutItem>(item) != nullptr; });
        EXPECT_EQ(flexible != items.end(), entry.hasFlexibleItem);
        // Spacing is overridden only with a flexible item and wide spacing together. That is true
        // of "fixed" alone: "resizable" lacks the item and "fixed without buttons" lacks the wide
        // spacing.
        EXPECT_EQ(
            inspector->bodyContainer()->spacingOverrides().empty(), !(entry.hasFlexibleItem && entry.useWideSpacing))
            << "the pair below the flexible item";
        EXPECT_EQ(inspector->dateTimeContainer()->shouldDrawTopDivider(), entry.dateDivider);

        const auto grouped = inspector->gadgetContainerForAccessibilityDescription("Notes, Attachment and URL section");
        EXPECT_EQ(grouped->shouldDrawBottomDivider(), entry.groupedDividerCollapsed);
        grouped->setExpanded(true);
        // Gives the expansion time to finish, since the divider may depend on its end state. In
        // "fixed without buttons" the divider is absent while collapsed and present once expanded.
        user.wait(1);
        EXPECT_EQ(grouped->shouldDrawBottomDivider(), entry.groupedDividerExpanded);
    }
}

TEST_F(EventInspector, TabFromTheRootViewEntersTheTitle)
{
    show(storedEvent("Lunch"));
    // Puts the focus on the root view and on no field, so the first Tab has to find the start of
    // the key order by itself.
    inspector->makeFirstResponder();
    user.press(Key::Tab);
    EXPECT_TRUE(titleField()->currentEditor());
    // Entering the field by Tab must not replace or clear its text.
    EXPECT_EQ(titleField()->stringValue(), "Lunch");
}

TEST_F(EventInspector, TheTitleSectionKeepsItsHeightFromTheFirstShowThroughTheFirstSave)
{
    for (const bool applyButton : {false, true}) {
        SCOPED_TRACE(applyButton ? "with an apply button" : "without one");
        // Set on the host before the inspector is shown, so that the first layout already takes it
        // into account.
        host->showsApplyButton = applyButton;
        show(storedEvent("Lunch"));
        const auto section = inspector->titleLocationContainer();
        // The distance from the lower edge of the section's last displayed row to the lower edge
        // of the section. Layout is forced first, as the frames would otherwise still be those
        // from before the last change.
        const auto bottomGap = [&] {
            window->layoutIfNeeded();
            return section->view()->frame().height - section->currentlyDisplayedItems().back()->view()->frame().maxY();
        };
        // Taken before any typing, as the height that the header must have again after the save.
        const double firstHeight = inspector->headerContainer()->view()->frame().height;
        EXPECT_EQ(bottomGap(), section->metric(PnUIGadgetContainerBottomSpacing))
            << "the title is not the inspector's last row, so it keeps its own bottom spacing";

        typeAtTheEndOfTheTitle(" at noon");
        // Return ends the editing and causes the first save. Rows that come or go because of it
        // must not move the title section.
        user.press(Key::Return);
        EXPECT_EQ(bottomGap(), section->metric(PnUIGadgetContainerBottomSpacing));
        EXPECT_EQ(inspector->headerContainer()->view()->frame().height, firstHeight);
    }
}

TEST_F(EventInspector, HostsFindTheSectionsByTheirNames)
{
    show(storedEvent("Lunch"));
    // Hosts look sections up by these exact strings, so rewording one breaks the lookup.
    EXPECT_EQ(inspector->gadgetContainerForAccessibilityDescription("Title and location section"),
        inspector->titleLocationContainer());
    EXPECT_EQ(
        inspector->gadgetContainerForAccessibilityDescription("Date and time section"), inspector->dateTimeContainer());
    const auto buttons = inspector->gadgetContainerForAccessibilityDescription("Button section");
    ASSERT_TRUE(buttons);
    // Reached once by name and once through a row that lives in it. Both ways have to lead to the
    // same section.
    EXPECT_EQ(buttons, inspector->sendRevertGadget()->enclosingGadgetContainer());
    const auto notes = inspector->gadgetContainerForAccessibilityDescription("Notes section");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes, inspector->notesGadget()->enclosingGadgetContainer());
    EXPECT_TRUE(inspector->gadgetContainerForAccessibilityDescription("Conference call link section"));
}

TEST_F(EventInspector, NotesLeaveTheirGroupForASectionOfTheirOwnAndTheURLSectionTakesTheDivider)
{
    const auto event = storedEvent("Lunch");
    show(event);
    // The notes have this section from the start, and it merely stays hidden while they are empty.
    // The group shows in its place.
    const auto notesSection = inspector->notesGadget()->enclosingGadgetContainer();
    const auto urlSection = inspector->urlGadget()->enclosingGadgetContainer();
    const auto grouped = inspector->gadgetContainerForAccessibilityDescription("Notes, Attachment and URL section");
    ASSERT_TRUE(notesSection && urlSection && grouped);
    EXPECT_FALSE(notesSection->shouldDisplay());
    EXPECT_TRUE(grouped->shouldDisplay());
    EXPECT_EQ(urlSection->getSpacingForKey(PnUIGadgetContainerTopSpacing), 9);

    event->setNotes("Bring the slides");
    // The notes were set on the event behind the inspector's back, so it has to be told of the
    // change, and the containers have to work out again what they show.
    inspector->saveCompleteChange();
    inspector->updateAllContainers();
    EXPECT_TRUE(notesSection->shouldDisplay());
    EXPECT_TRUE(notesSection->shouldDrawTopDivider());
    EXPECT_EQ(as<PnUINoteGadget>(inspector->notesGadget())->textField()->stringValue(), "Bring the slides");
    // Once the notes have their own section, the space above the URL section shrinks from 9 to 5.
    EXPECT_EQ(urlSection->getSpacingForKey(PnUIGadgetContainerTopSpacing), 5);
}

TEST_F(EventInspector, LinksAndAttachmentsShowAsTheSettingsAndTheAccountAllow)
{
    const auto event = newEvent("Lunch");
    event->setURL(UxURL::withString("inkpost:message/1234"));
    stored(event);
    for (const bool asText : {false, true}) {
        settings->showLinksAsText = asText;
        // A new inspector in each round, so that it is built with the setting just made.
        show(event);
        EXPECT_EQ(inspector->shouldDisplayURLS(), !asText);
    }

    // Added to the event in memory and not stored again, which is enough because the inspector
    // shows this very object.
    event->addAttachment(PnAttachment::attachmentWithFilepath(UxURL::fileURLWithPath("/tmp/a.txt")));
    for (const bool disabled : {false, true}) {
        settings->disableAttachments = disabled;
        show(event);
        EXPECT_EQ(inspector->shouldDisplayAttachments(), !disabled);
        // The row itself must agree with the inspector's answer, or it would stay visible with
        // attachments switched off.
        EXPECT_EQ(inspector->attachmentGadget()->shouldDisplay(), !disabled);
    }
}

}
}
